#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace qiv {

/// The game cannot start; the message tells the user why.
struct LaunchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the command line says. An empty value stands for the default.
struct LaunchOptions {
    /// One line for each option.
    static const std::string_view kHelp;

    std::string server;
    std::string account;
    std::filesystem::path userDir;
    std::filesystem::path content;
    Size size{1280, 720};
    /// Ends as soon as the login screen has been shown, which is how the launch is timed.
    bool untilDrawn = false;
    bool help = false;

    /// `arguments` do not include the program's name. Throws `LaunchError`.
    static LaunchOptions parse(std::span<const std::string> arguments);

    /// Points `files()` at the content and the user's folder. Throws `LaunchError` when either is unusable.
    void useFolders() const;
};

}  // namespace qiv
