/*
 * Packs map pictures into a zip archive that is built wholly in memory. The constructor settles
 * once which pictures exist and where they lie. Each call of zip then reads them afresh into a
 * ZipWriter of its own, so calls share nothing but the unchanging list of files.
 */
#include "devserver/features/ResourcePack.h"

#include <fmt/format.h>
#include <minizip/zip.h>
#include <sys/mman.h>
#include <unistd.h>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "configs/ConfigCenter.h"
#include "engine/Files.h"

namespace qiv::devserver {
namespace {

constexpr int kPackLevel = 30;
constexpr int kMostPicturesOfAMap = 3;

// A file that is empty or cannot be opened yields an empty string, not an exception.
std::string contentsOf(const std::filesystem::path& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(contents).str();
}

/// A zip archive in memory. The library wants a path, so the memory is given one.
class ZipWriter {
public:
    ZipWriter() = default;
    ZipWriter(const ZipWriter&) = delete;
    ~ZipWriter() {
        // Still open only when finish was not reached, as after an exception. The status is
        // dropped because a destructor must not throw.
        if (archive_) zipClose(archive_, nullptr);
        ::close(descriptor_);
    }

    /// The game creates only the folders that have entries of their own, so these are added first.
    void addFile(const std::string& name, std::string_view contents) {
        // For "images/map/a/01.jpg" this adds "images/", "images/map/" and "images/map/a/", each
        // once per archive.
        for (auto slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
            const auto [folder, isNew] = folders_.insert(name.substr(0, slash + 1));
            if (isNew) addEntry(*folder, "");
        }
        addEntry(name, contents);
    }

    std::string finish() {
        // Closing writes the central directory, so the bytes are read back only afterwards. The
        // null left behind keeps the destructor from closing again.
        check(zipClose(std::exchange(archive_, nullptr), nullptr));
        return contentsOf(path_);
    }

private:
    static void check(int status) {
        if (status != ZIP_OK) throw std::runtime_error("cannot write the resource pack");
    }

    void addEntry(const std::string& name, std::string_view contents) {
        check(zipOpenNewFileInZip(archive_, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_BEST_SPEED));
        check(zipWriteInFileInZip(archive_, contents.data(), static_cast<unsigned>(contents.size())));
        check(zipCloseFileInZip(archive_));
    }

    // Initialised in this order: the path needs the descriptor, and the archive needs the path.
    int descriptor_ = ::memfd_create("resource pack", MFD_CLOEXEC);
    std::string path_ = fmt::format("/proc/self/fd/{}", descriptor_);
    zipFile archive_ = zipOpen(path_.c_str(), APPEND_STATUS_CREATE);
    std::set<std::string> folders_;
};

}  // namespace

ResourcePack::ResourcePack() {
    for (const auto& [id, map] : tables().map.rows()) {
        if (map.levelLimit < kPackLevel) continue;
        for (int number = 1; number <= kMostPicturesOfAMap; ++number) {
            const std::string name = fmt::format("images/map/{}/{:02}.jpg", map.imageFolder, number);
            // A picture that is not found is left out.
            if (const auto path = files().fullPath(name)) files_[name] = *path;
        }
    }
}

std::string ResourcePack::zip() const {
    ZipWriter archive;
    archive.addFile("packs/level_30.txt", "The resource pack of the development server.\n");
    for (const auto& [name, path] : files_) archive.addFile(name, contentsOf(path));
    return archive.finish();
}

}  // namespace qiv::devserver
