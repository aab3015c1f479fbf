#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qiv {

/// Finds content by name through the search paths, and knows where the user's own files go.
class Files {
public:
    const std::vector<std::filesystem::path>& searchPaths() const { return searchPaths_; }
    void setSearchPaths(std::vector<std::filesystem::path> paths) { searchPaths_ = std::move(paths); }
    /// Puts `folder` before all others, so that its files replace theirs.
    void prependSearchPath(const std::filesystem::path& folder);

    const std::filesystem::path& writablePath() const { return writablePath_; }
    /// Creates the folder if need be.
    void setWritablePath(std::filesystem::path folder);

    /// Where the file lies; an absolute name stands for itself.
    std::optional<std::filesystem::path> fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return fullPath(name).has_value(); }
    /// The whole file. Absence is not logged: the caller knows whether it matters.
    std::optional<std::string> read(std::string_view name) const;

private:
    std::vector<std::filesystem::path> searchPaths_;
    std::filesystem::path writablePath_;
};

Files& files();

/// The name of `file` in the folder of `neighbour`.
std::string pathBeside(std::string_view file, std::string_view neighbour);

/// The folder of the running program, where the build puts the content too.
std::filesystem::path programFolder();

/// Replaces the file in one step, so that a crash leaves either the old contents or the new.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace qiv
