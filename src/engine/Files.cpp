/*
 * Looks names up in the search paths in order, where the first folder that holds a regular file of
 * that name wins, and hands out the contents as a copy or as a mapping. Both ways go through
 * `fullPath`, and a missing file gives an empty result. Writing takes a plain path instead and
 * fills a draft, which replaces the target only when it is complete.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/Singleton.h"

namespace qiv {
namespace fs = std::filesystem;
namespace {

auto openFile(const fs::path& path, const char* mode) {
    // A `unique_ptr` skips its deleter when it holds null, so a failed `fopen` needs no care
    // beyond the caller's test.
    return std::unique_ptr<std::FILE, int (*)(std::FILE*)>(std::fopen(path.c_str(), mode), &std::fclose);
}

bool isFile(const fs::path& path) {
    // Passing an error code makes a path that cannot be examined count as no file, where the other
    // overload would throw.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

std::optional<FileStamp> FileStamp::of(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    const auto nanoseconds = [](const timespec& time) {
        return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    };
    return FileStamp{status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim),
                     nanoseconds(status.st_ctim)};
}

void Files::prependSearchPath(const fs::path& folder) {
    // Erasing first keeps the folder from being listed twice: prepending b to {a, b} gives {b, a}.
    std::erase(searchPaths_, folder);
    searchPaths_.insert(searchPaths_.begin(), folder);
}

void Files::setWritablePath(fs::path folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) logError("cannot create {}: {}", folder.string(), error.message());
    writablePath_ = std::move(folder);
}

std::optional<fs::path> Files::fullPath(std::string_view name) const {
    const fs::path path(name);
    if (path.is_absolute()) return isFile(path) ? std::optional(path) : std::nullopt;
    for (const fs::path& folder : searchPaths_) {
        if (fs::path candidate = folder / path; isFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = fullPath(name);
    if (!path) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(*path, error);
    const auto file = openFile(*path, "rb");
    if (error || !file) return std::nullopt;
    std::string contents(size, '\0');
    // A file that shrank after its size was taken fails here, rather than coming back padded with
    // zeros.
    if (std::fread(contents.data(), 1, size, file.get()) != size) return std::nullopt;
    return contents;
}

MappedFile Files::map(std::string_view name) const {
    const auto path = fullPath(name);
    const int file = path ? open(path->c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (file < 0) return {};
    std::error_code error;
    const auto size = fs::file_size(*path, error);
    // `mmap` refuses a length of zero, so an empty file takes the same path as a failure.
    void* data = error || size == 0 ? MAP_FAILED : mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    // The mapping outlives the descriptor, which can therefore be closed whether or not mapping
    // worked.
    close(file);
    // Such a file is read here and there, a typeface by its glyphs: without read-ahead only the pages touched stay.
    if (data != MAP_FAILED) madvise(data, size, MADV_RANDOM);
    return data == MAP_FAILED ? MappedFile() : MappedFile(data, size);
}

// The source is left null, so its destructor unmaps nothing and the pages have one owner.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

// Taking `other` by value means the swap leaves it the old mapping, which its destructor then
// unmaps.
MappedFile& MappedFile::operator=(MappedFile other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    return *this;
}

MappedFile::~MappedFile() {
    if (data_) munmap(data_, size_);
}

Files& files() {
    return singleton<Files>();
}

std::string pathBeside(std::string_view file, std::string_view neighbour) {
    // "a.png" beside "ui/menu.txt" gives "ui/a.png"; an absolute `file` replaces the folder and
    // comes back as it is.
    return (fs::path(neighbour).parent_path() / file).string();
}

fs::path programFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

bool writeFileAtomically(const fs::path& path, std::string_view contents) {
    // The draft lies in the target's folder, as `rename` cannot cross file systems, and the
    // process id keeps two programs off each other's draft.
    const fs::path draft = fmt::format("{}.{}.new", path.string(), getpid());
    const auto file = openFile(draft, "wb");
    // The order matters: the bytes must reach the disk before the rename makes them visible, and
    // the first failure stops the chain with the target untouched.
    const bool written = file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                         std::rename(draft.c_str(), path.c_str()) == 0;
    if (!written) {
        std::remove(draft.c_str());
        logError("cannot write {}", path.string());
    }
    return written;
}

}  // namespace qiv
