#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "services/ThreadMessage.h"

namespace qiv {

/// The settings of "config_quor.plist", and the resource pack that the game needs from a certain level on.
class GameConfiguration {
public:
    /// The file, which every content folder has.
    static constexpr std::string_view kFile = "config_quor.plist";

    static GameConfiguration& sharedConfig();
    GameConfiguration() { init(); }

    /// Reads the file, and puts a pack that is installed on the search path. May be run again.
    void init();

    std::string getVersionString() const;
    /// The base of every web request; it ends where the path begins.
    std::string getServerAddr() const;
    /// Takes the place of the file's "server" for the rest of the run.
    void overrideServerAddr(std::string url);
    /// The pack's URL. A "level_30" without a scheme lies under the server's address.
    std::string getLevel30Addr() const;
    /// The main hero's level from which the pack is required.
    int getDownloadLevel() const;

    bool downloadedLevel30() const { return downloadedLevel30_; }
    /// Starts the download unless one runs. It reports through `threadMessage()`, with a `PackError` on failure.
    void startDownloadLevel30();
    bool isDownloading() const { return downloading_; }
    ThreadMessage& threadMessage() { return threadMessage_; }
    /// Installs the pack after `onSuccess`: its files are used from now on, and after a restart.
    void setSearchPath();

    /// Set by the login scene once the one-time initialisation has run.
    bool m_bGameInit = false;

private:
    std::optional<std::string> serverOverride_;
    bool downloadedLevel30_ = false;
    std::filesystem::path downloadDir_;
    ThreadMessage threadMessage_;
    std::atomic<bool> downloading_ = false;
    std::jthread downloadThread_;  ///< Last, so that it is stopped while the members above still exist.
};

}  // namespace qiv
