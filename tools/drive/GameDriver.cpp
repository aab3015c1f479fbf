#include "tools/drive/GameDriver.h"

#include <fmt/core.h>

#include <thread>

#include "app/Desktop.h"
#include "engine/Clock.h"
#include "engine/HttpClient.h"

#include "engine/controls/EditBox.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "scene/CSceneManager.h"
#include "services/GameConfiguration.h"
#include "util/Notes.h"

namespace qiv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Real time; only a fault makes anything on the loopback interface take that long.
constexpr auto kPatience = 60s;

/// Either way: a request that the network thread has yet to write would otherwise be answered a frame later, or not,
/// as the machine's load has it.
bool isAnythingUnderWay(const devserver::DevServer& server, bool countsDownloads) {
    GameServerChannel* channel = gameChannel();
    return (channel && (channel->hasUnreadInput() || channel->hasUnsentOutput())) || server.hasOutput() ||
           httpClient().isWorking() || (countsDownloads && GameConfiguration::sharedConfig().isDownloading());
}

}  // namespace

GameDriver::GameDriver(const LaunchOptions& options, const devserver::Options& serverOptions,
                       std::unique_ptr<Host> host)
    : Driver(options.size),
      server_(options.server.empty() ? std::make_unique<devserver::DevServer>(serverOptions) : nullptr),
      application_(host ? std::move(host) : makeDesktopHost(options.account),
                   server_ ? server_->webAddress() : options.server) {
    if (!application_.onLaunch()) throw DriveError("the game could not start");
    waitForScene(SceneTypeId::Login);
    // The list of servers may also fail to come, which the screen then tells.
    (void)waitUntil([] { return !httpClient().busy(); });
}

void GameDriver::step() {
    // What the server sent between frames, as the gallery's or a journey's own message, arrives in this frame and
    // not, by chance, in the next.
    if (server_) settle();
    Driver::step();
    if (server_) return settle();
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrameSeconds));
    nextFrame_ = std::max(nextFrame_ + frame, Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

void GameDriver::settle() {
    const auto deadline = Clock::now() + kPatience;
    // The server takes in all that the frame asked before it runs its timers: the two draw on the world's one stream
    // of random numbers, so their order must not follow the network thread's pace.
    for (GameServerChannel* channel = gameChannel(); channel && channel->hasUnsentOutput();) {
        if (Clock::now() > deadline) throw DriveError("the game does not send what it asked");
        std::this_thread::sleep_for(100us);
    }
    for (server_->poll(); isAnythingUnderWay(*server_, waitsForDownloads_); server_->poll()) {
        if (Clock::now() > deadline) throw DriveError("the network does not come to rest");
        std::this_thread::sleep_for(100us);
    }
}

devserver::DevServer& GameDriver::server() {
    if (!server_) throw DriveError("the game runs against another server");
    return *server_;
}

SceneTypeId GameDriver::scene() const {
    const CSceneManager& scenes = CSceneManager::getInstance();
    return scenes.isSwitching() ? SceneTypeId::None : scenes.currentSceneType();
}

void GameDriver::waitForScene(SceneTypeId type, float seconds) {
    if (waitUntil([&] { return scene() == type; }, seconds)) return;
    throw DriveError(
        fmt::format("scene {} did not come; scene {} is shown", static_cast<int>(type), static_cast<int>(scene())));
}

bool GameDriver::comesToSee(std::string_view part, float seconds) {
    return waitUntil([&] { return sees(part); }, seconds);
}

void GameDriver::installResourcePack() {
    GameConfiguration& configuration = GameConfiguration::sharedConfig();
    if (configuration.downloadedLevel30()) return;
    configuration.startDownloadLevel30();
    wait(2 * kFrameSeconds);
    // The pack is fetched and unpacked on a thread of its own, which frames wait for only with the driver's server and
    // downloads counted. Installed before its last file is out, it would lack that file, and its archive would be
    // removed from under the unpacking.
    const auto deadline = Clock::now() + kPatience;
    while (configuration.isDownloading()) {
        if (Clock::now() > deadline) throw DriveError("the resource pack does not come");
        step();
        std::this_thread::sleep_for(1ms);
    }
    configuration.setSearchPath();
}

void GameDriver::awaitDownloadReport(const std::function<bool(const ThreadMessage::Message&)>& reached) {
    const auto deadline = Clock::now() + kPatience;
    while (!reached(GameConfiguration::sharedConfig().threadMessage().lastSent())) {
        if (Clock::now() > deadline) throw DriveError("the download does not get so far");
        if (server_) server_->poll();
        std::this_thread::sleep_for(100us);
    }
}

void GameDriver::enterWorld(int heroId, std::string_view name, DailyWindows daily) {
    Scope skipping;
    if (daily == DailyWindows::Skip) skipping.observe(note::ENTER_MAINSCENE, [] { player().autoOpenIds.clear(); });

    tap("OnClickEnterGameBtnCallBack");
    if (waitUntil([this] { return scene() > SceneTypeId::Login; }) && scene() == SceneTypeId::CreateCharacter) {
        tap(fmt::format("mIcon{}", heroId - 1));
        if (!name.empty()) fillIn("mNameNode", name);
        tap("CreateBtnClick");
    }
    waitForScene(SceneTypeId::Main);
    // What the scene asks for as it enters.
    wait(3 * kFrameSeconds);
}

void GameDriver::fillIn(std::string_view name, std::string_view text) {
    tap(name);
    for (EditBox* box : findAll<EditBox>()) {
        if (box->isEditing()) box->setText("");
    }
    type(text);
    input().setTextFocus(nullptr);
}

}  // namespace qiv
