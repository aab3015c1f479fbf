/*
 * Reads the settings and takes the resource pack from download to use. init finds out whether a
 * pack is installed, startDownloadLevel30 fetches one on a thread of its own, and setSearchPath,
 * called once success has been reported, puts it to use and records it for the next start. The two
 * threads share only the atomic flag and the message channel.
 */
#include "services/GameConfiguration.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Singleton.h"
#include "services/ResourcePack.h"
#include "util/I18N.h"

namespace qiv {
namespace {

constexpr std::string_view kInstalledKey = "downloaded_level30";
constexpr std::string_view kDevelopmentServer = "http://127.0.0.1:8710/";
constexpr int kDefaultDownloadLevel = 30;

void appendSearchPath(const std::filesystem::path& folder) {
    auto paths = files().searchPaths();
    // A folder already listed keeps its place, so running init again neither doubles nor moves it.
    if (std::ranges::find(paths, folder) == paths.end()) paths.push_back(folder);
    files().setSearchPaths(std::move(paths));
}

}  // namespace

GameConfiguration& GameConfiguration::sharedConfig() {
    return singleton<GameConfiguration>();
}

void GameConfiguration::init() {
    configuration().load(kFile);
    downloadedLevel30_ = userDefaults().getBool(kInstalledKey);
    downloadDir_ = files().writablePath() / "tmpdir";
    if (downloadedLevel30_) {
        appendSearchPath(downloadDir_);
    } else {
        // Should this fail, the download tries again and reports it.
        std::error_code ignored;
        std::filesystem::create_directories(downloadDir_, ignored);
    }
}

std::string GameConfiguration::getVersionString() const {
    return configuration().getString("version", "1.0.0");
}

std::string GameConfiguration::getServerAddr() const {
    return serverOverride_.value_or(configuration().getString("server", kDevelopmentServer));
}

void GameConfiguration::overrideServerAddr(std::string url) {
    // getLevel30Addr joins by plain concatenation and relies on this slash.
    if (!url.ends_with('/')) url += '/';
    serverOverride_ = std::move(url);
}

std::string GameConfiguration::getLevel30Addr() const {
    const std::string address = configuration().getString("level_30");
    // An empty setting stays empty rather than turning into the bare server address.
    return address.empty() || address.find("://") != std::string::npos ? address : getServerAddr() + address;
}

int GameConfiguration::getDownloadLevel() const {
    return configuration().getInt("downloadlevel", kDefaultDownloadLevel);
}

void GameConfiguration::startDownloadLevel30() {
    // The exchange tests and sets in one step, so of two calls at once only one goes on.
    if (downloading_.exchange(true)) return;
    // Put together on the calling thread, since the texts and settings come from the engine.
    const ResourcePack pack{getLevel30Addr(), downloadDir_, tr("DOWNLOAD_LEVEL_UNCOMPRESS"), threadMessage_};
    // Assigning over an earlier thread joins it. That one has cleared the flag already, so at most
    // its last message is waited for.
    downloadThread_ = std::jthread([this, pack](const std::stop_token& stop) {
        using Kind = ThreadMessage::Message::Kind;
        const auto error = pack.fetch(stop);
        // Cleared first, so that whoever hears of a failure can try again at once.
        downloading_ = false;
        // Success carries 0, which is also the value of CannotCreateFile; a receiver must go by
        // the kind.
        threadMessage_.sendMessage({error ? Kind::Failure : Kind::Success, error ? static_cast<int>(*error) : 0});
    });
}

void GameConfiguration::setSearchPath() {
    files().prependSearchPath(downloadDir_);
    downloadedLevel30_ = true;
    userDefaults().setBool(kInstalledKey, true);
    userDefaults().flush();

    const auto archive = downloadDir_ / ResourcePack::kArchiveName;
    std::error_code error;
    // remove also answers false when there was no file, so that is logged too. The pack stays
    // installed either way.
    if (!std::filesystem::remove(archive, error)) logError("can not remove downloaded zip file {}", archive.string());
}

}  // namespace qiv
