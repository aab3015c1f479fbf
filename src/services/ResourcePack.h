#pragma once

#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>

namespace qiv {

class ThreadMessage;

/// The codes that `MessageDelegateProtocol::onError` is given.
enum class PackError { CannotCreateFile = 0, DownloadFailed = 1, UnpackFailed = 3 };

/// One download of the resource pack. It holds copies of all it needs, since its thread may not touch the engine.
struct ResourcePack {
    static constexpr const char* kArchiveName = "level_30_tmp.zip";

    std::string url;
    /// Receives the archive, and then its contents.
    std::filesystem::path folder;
    /// The progress text while unpacking.
    std::string unpackingText;
    ThreadMessage& messages;

    /// Downloads and unpacks, reporting progress on the way. Answers what went wrong, if anything did.
    std::optional<PackError> fetch(const std::stop_token& stop) const;
    /// Unpacks the archive that lies in the folder; true when all of it could be.
    bool uncompress(const std::stop_token& stop) const;

private:
    std::optional<PackError> downLoad(const std::stop_token& stop) const;
};

}  // namespace qiv
