/*
 * Downloads a zip archive into a folder and unpacks it there, all on the calling thread. fetch
 * runs the two stages in order; the helpers log what went wrong and hand a plain false upwards,
 * which fetch turns into a code. Progress leaves through the message channel, and the stop token
 * is passed to the transfer and asked between entries. Files unpacked before a failure stay in the
 * folder, and a later run replaces them.
 */
#include "services/ResourcePack.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

#include "engine/HttpTransfer.h"
#include "engine/Log.h"
#include "services/ThreadMessage.h"
#include "util/UnitExchange.h"

namespace qiv {
namespace fs = std::filesystem;
namespace {

using Kind = ThreadMessage::Message::Kind;

constexpr int kComplete = 100;
constexpr std::size_t kMaxEntryName = 512;
constexpr unsigned kChunkSize = 8192;

template <class... Args>
bool fail(fmt::format_string<Args...> format, Args&&... args) {
    logError(format, std::forward<Args>(args)...);
    return false;
}

ThreadMessage::Message progress(std::int64_t received, std::int64_t total) {
    // Multiplied before dividing, or whole numbers would give 0 until the end: 3000 of 8000 is
    // 300000 / 8000 = 37. An unknown total, given as 0 or less, shows 0.
    const auto percent = total > 0 ? std::min<std::int64_t>(received * kComplete / total, kComplete) : 0;
    return {Kind::Progress, static_cast<int>(percent),
            UnitExchange::getFileSizeString(received) + " / " + UnitExchange::getFileSizeString(total)};
}

bool createDirectory(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Judged by the error alone, because create_directories also answers false for a folder that
    // already exists.
    return !error || fail("can not create directory {}", folder.string());
}

std::optional<std::string> currentEntryName(unzFile archive) {
    unz_file_info info{};
    // One byte longer than minizip is told, and zeroed: a name of exactly 512 characters fills the
    // given length without a terminator, and the spare byte ends it. A longer one is refused below
    // instead of being cut short.
    std::array<char, kMaxEntryName + 1> name{};
    if (unzGetCurrentFileInfo(archive, &info, name.data(), kMaxEntryName, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > kMaxEntryName) {
        return std::nullopt;
    }
    return name.data();
}

/// The archive comes from the network: its names may neither leave the folder nor replace the archive itself.
bool staysInFolder(const fs::path& normalName) {
    // Looking at the first part is enough only for a normalised name: "a/../../b" has become
    // "../b" and is refused, "a/../b" has become "b" and passes. Likewise "./level_30_tmp.zip" is
    // recognised as the archive.
    return !normalName.empty() && normalName.is_relative() && *normalName.begin() != ".." &&
           normalName != ResourcePack::kArchiveName;
}

bool extractFile(unzFile archive, const std::string& name, const fs::path& target) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) return fail("can not open file {}", name);
    // A new file rather than the old one overwritten: whoever has the old one mapped, as the font is, keeps it whole.
    std::error_code ignored;
    if (fs::is_regular_file(target, ignored)) fs::remove(target, ignored);
    std::ofstream file(target, std::ios::binary);
    if (!file) return fail("can not open destination file {}", target.string());

    std::array<char, kChunkSize> chunk;
    int count = 0;
    while (file && (count = unzReadCurrentFile(archive, chunk.data(), kChunkSize)) > 0) file.write(chunk.data(), count);
    // Closing an entry is what compares its checksum.
    const int result = count < 0 ? count : unzCloseCurrentFile(archive);
    if (result != UNZ_OK) return fail("can not read zip file {}, error code is {}", name, result);
    // Closing writes out what is still buffered, so the stream is tested after it. This test also
    // catches a failed write that ended the loop early.
    file.close();
    return file || fail("can not write destination file {}", target.string());
}

bool extractEntry(unzFile archive, const fs::path& folder) {
    const auto name = currentEntryName(archive);
    if (!name) return fail("can not read file info");
    const fs::path relative = fs::path(*name).lexically_normal();
    if (!staysInFolder(relative)) return fail("refusing to unpack {}", *name);

    const fs::path target = folder / relative;
    // Zip marks a folder by the slash at the end of its name. An archive need not list its
    // folders, so a file's parent is created in any case.
    if (name->ends_with('/')) return createDirectory(target);
    return createDirectory(target.parent_path()) && extractFile(archive, *name, target);
}

}  // namespace

std::optional<PackError> ResourcePack::fetch(const std::stop_token& stop) const {
    if (const auto error = downLoad(stop)) return error;
    messages.sendMessage({Kind::Downloaded});
    // A stop during unpacking also ends up as UnpackFailed.
    if (!uncompress(stop)) return PackError::UnpackFailed;
    return std::nullopt;
}

std::optional<PackError> ResourcePack::downLoad(const std::stop_token& stop) const {
    const fs::path path = folder / kArchiveName;
    // The answer may be ignored: without the folder, opening the file fails and is reported there.
    createDirectory(folder);
    // Opening empties an archive left by an earlier try, so a download starts from the first byte.
    std::ofstream file(path, std::ios::binary);
    if (!file) {
        logError("can not create file {}", path.string());
        return PackError::CannotCreateFile;
    }

    const HttpOutcome outcome = perform(
        {.url = url,
         .onData = [&file](std::string_view data) { return (file << data).good(); },
         .onProgress = [this](std::int64_t now, std::int64_t total) { messages.sendMessage(progress(now, total)); }},
        stop);
    // Closed before the test, so that a full disk noticed only at the last flush still counts as a
    // failure.
    file.close();
    if (!outcome.succeeded || !file) {
        logError("error when download package: {}", file ? outcome.error : "the file cannot be written");
        return PackError::DownloadFailed;
    }
    logDebug("succeed downloading package {}", url);
    return std::nullopt;
}

bool ResourcePack::uncompress(const std::stop_token& stop) const {
    const std::string path = (folder / kArchiveName).string();
    // The pointer closes the archive on each way out, and does nothing if it was not opened.
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(path.c_str()), unzClose);
    if (!archive) return fail("can not open downloaded zip file {}", path);
    unz_global_info info{};
    if (unzGetGlobalInfo(archive.get(), &info) != UNZ_OK) return fail("can not read file global info of {}", path);

    // The bar stays at 100 while unpacking; only the text changes.
    messages.sendMessage({Kind::Progress, kComplete, unpackingText});
    for (uLong entry = 0; entry < info.number_entry; ++entry) {
        // An opened archive already stands at its first entry, so the step forward begins with the
        // second.
        if (entry > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) return fail("can not read next file");
        // Asked once per entry, so a file that has been begun is finished before a stop takes
        // effect.
        if (stop.stop_requested() || !extractEntry(archive.get(), folder)) return false;
    }
    logDebug("end uncompressing");
    return true;
}

}  // namespace qiv
