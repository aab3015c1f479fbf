#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/RendererChoice.h"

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
    /// How long the login screen and then the town stand still before the game ends, which is how their cost is
    /// measured; nothing for a game that the player plays.
    std::optional<float> standSeconds;
    /// What --renderer says; without it the environment's kRendererVariable is asked.
    std::optional<RendererForcing> renderer;
    bool help = false;

    static constexpr const char* kRendererVariable = "QIV_RENDERER";

    /// `arguments` do not include the program's name. Throws `LaunchError`.
    static LaunchOptions parse(std::span<const std::string> arguments);

    /// The option, or else `variable`, the value of the environment's kRendererVariable (null when unset). Throws
    /// `LaunchError` for a value that names no choice.
    RendererForcing rendererForcing(const char* variable) const;

    /// Points `files()` at the content and the user's folder. Throws `LaunchError` when either is unusable.
    void useFolders() const;
};

}  // namespace qiv
