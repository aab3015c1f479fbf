#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qiv {

/// A file's bytes in memory as they lie on disk, read only: a page is read when it is first touched, without those
/// around it, and the system may drop it again, so a large file of which little is used costs little.
class MappedFile {
public:
    MappedFile() = default;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile other) noexcept;
    ~MappedFile();

    std::string_view bytes() const { return {static_cast<const char*>(data_), size_}; }
    bool empty() const { return size_ == 0; }

private:
    friend class Files;
    MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}

    void* data_ = nullptr;
    std::size_t size_ = 0;
};

/// A file's identity, size and last change, which tell a file written anew from the one that was read: what is kept of
/// a file across purges is kept with its stamp.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    /// Nanoseconds since the epoch of the last change to the contents, and to the file itself, which a file made anew
    /// where another was has of its own.
    std::int64_t modified = 0;
    std::int64_t changed = 0;
    bool operator==(const FileStamp&) const = default;

    /// Null when there is no such file.
    static std::optional<FileStamp> of(const std::filesystem::path& path);
};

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
    /// The whole file, mapped; empty when it is missing, empty or cannot be mapped. Absence is not logged.
    MappedFile map(std::string_view name) const;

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
