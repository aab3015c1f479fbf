#pragma once

#include <fmt/core.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace qiv {

/// Noon on 1 June 2027, UTC: where the stepped clock starts, so that the same commands always give the same result.
constexpr double kSteppedStart = 1811851200;

/// An empty folder, removed with all that it then holds.
struct ScratchFolder {
    std::filesystem::path path;

    /// Named `prefix` and a unique ending, so that nothing an earlier process of the same name left is taken over.
    explicit ScratchFolder(std::string_view prefix = "qiv-drive") {
        std::string name = std::filesystem::temp_directory_path() / fmt::format("{}-XXXXXX", prefix);
        if (!mkdtemp(name.data())) throw std::runtime_error(fmt::format("cannot make {}", name));
        path = name;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

}  // namespace qiv
