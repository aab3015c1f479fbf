/*
 * Drives the game server connection from the main thread and remembers which servers were used
 * last. A start connects through service_, the channel reports connects and closes as flags in
 * events_, and pump() turns those flags into the login request, a close note and the dispatch of
 * messages. A deadline runs from the login request until loginSettled() clears it. Call
 * initGameServerClient first: without service_ a start answers false.
 */
#include "network/GameServerClient.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "engine/Singleton.h"
#include "network/GameServerChannel.h"
#include "network/GameServerTcpService.h"
#include "network/requests/UserRequests.h"
#include "util/LookUp.h"
#include "util/Notes.h"

namespace qiv {
namespace {

using PzNetworkFramework::ETcpServiceResult;

// Slot 0 is stored as "last_server_id0".
std::string lastServerKey(std::size_t slot) {
    return fmt::format("last_server_id{}", slot);
}

}  // namespace

GameServerChannel* gameChannel() {
    return GameServerClient::getInstance().getChannel();
}

GameServerClient& GameServerClient::getInstance() {
    return singleton<GameServerClient>();
}

GameServerClient::GameServerClient() = default;
GameServerClient::~GameServerClient() = default;

bool GameServerClient::initGameServerClient() {
    service_ = std::make_unique<GameServerTcpService>(events_, handlers_);
    // A limit chosen before the service existed only reached the member, so it is passed on here.
    setAnswerTimeLimit(answerTimeLimit_);
    for (std::size_t slot = 0; slot < lastServerIds_.size(); ++slot) {
        lastServerIds_[slot] = userDefaults().getInt(lastServerKey(slot));
    }
    return true;
}

void GameServerClient::destroyGameServerClient() {
    service_.reset();
}

bool GameServerClient::startGameServerClient(int serverId, const std::string& ip, std::uint16_t port) {
    if (!service_ || service_->isServiceRunning()) return false;
    // Ends a login wait left from the previous connection, whose deadline could otherwise cut off
    // this one.
    loginSettled();
    closedByClient = false;
    currentServerId = serverId;
    addLastServerId(serverId);

    // What the last connection left for the next frame would now be taken for news of this one.
    events_.g_bNetworkConnecting = events_.g_bNetworkClosing = events_.g_bNetworkConnected = false;

    if (service_->startService(ip, port) == ETcpServiceResult::Done) return true;
    // The system's words for the error, such as "Connection timed out", say what went wrong; its number does not.
    const int error = service_->getErrorCode();
    // Error 0 means that the start failed without a system error, for example because no channel
    // was made.
    logError("cannot connect to {}:{}: {}", ip, port, error ? std::strerror(error) : "the connection was not set up");
    return false;
}

void GameServerClient::setAnswerTimeLimit(double seconds) {
    answerTimeLimit_ = seconds;
    // Seconds become whole milliseconds, rounded to the nearest: 20 gives 20000.
    if (service_) service_->setConnectTimeLimit(static_cast<int>(std::lround(seconds * 1000)));
}

bool GameServerClient::stopGameServerClient() {
    // Done even when no service is running, so the waiting view does not stay up.
    loginSettled();
    return service_ && service_->stopService() == ETcpServiceResult::Done;
}

void GameServerClient::clearAll(bool byClient) {
    closedByClient = byClient;
    stopGameServerClient();
    // The steps run after the stop, and whether or not there was a connection to stop.
    for (const auto& step : logoutSteps_) step();
}

void GameServerClient::doNetwork() {
    getInstance().pump();
}

void GameServerClient::pump() {
    // exchange takes the flag exactly once. Connects are handled before closes, so when both
    // arrive between two frames the login wait begins and the close below ends it again.
    if (events_.g_bNetworkConnecting.exchange(false)) {
        events_.g_bNetworkConnected = true;
        CMessageHandlerCollection::CG_LOGIN_CLIENT_Generator(getChannel(), accountSource_ ? accountSource_() : "",
                                                             currentServerId);
        awaitLogin();
    }
    // Tested ahead of the closing flag, so that a close raised by giving up can be announced in
    // this same frame.
    if (loginDeadline_ && wallClock() >= *loginDeadline_) giveUpTheLogin();
    if (events_.g_bNetworkClosing.exchange(false)) {
        events_.g_bNetworkConnected = false;
        loginSettled();
        post(note::NETWORK_CLOSE, events_.g_siLastNetworkCloseStatus.load());
    }
    // After a close the flag is false, so messages still queued from that connection are not
    // dispatched here.
    if (events_.g_bNetworkConnected && service_) service_->doNetwork();
}

void GameServerClient::awaitLogin() {
    loginDeadline_ = wallClock() + answerTimeLimit_;
    if (waitingView_) waitingView_(true);
}

void GameServerClient::loginSettled() {
    // Empties the deadline and tells whether there was one, so repeated calls hide the view only
    // once per login.
    if (!std::exchange(loginDeadline_, std::nullopt)) return;
    if (waitingView_) waitingView_(false);
}

/// A server that takes the connection and then says nothing, or only part of a message, would otherwise leave the
/// player waiting for good. The close is announced like any other, so he is told and can log in again.
void GameServerClient::giveUpTheLogin() {
    logError("the game server has not answered the login within {} s", answerTimeLimit_);
    // Without this the deadline would still be past on the next frame and the login would be given
    // up again.
    loginSettled();
    if (GameServerChannel* channel = getChannel()) channel->doClose(GameServerChannel::kCloseTimedOut);
}

GameServerChannel* GameServerClient::getChannel() const {
    // The cast relies on the service creating its channels as GameServerChannel.
    return service_ ? static_cast<GameServerChannel*>(service_->getChannel()) : nullptr;
}

bool GameServerClient::addServerList(const ServerInfo& server) {
    // True for a new id; a known id has its entry replaced and gives false.
    return serverList_.insert_or_assign(server.id, server).second;
}

int GameServerClient::maxServerId() const {
    // The map is ordered by id, so the last entry has the highest; a negative one counts as 0.
    return serverList_.empty() ? 0 : std::max(0, serverList_.rbegin()->first);
}

const ServerInfo* GameServerClient::getServerInfo(int serverId) const {
    return lookUp(serverList_, serverId);
}

std::string GameServerClient::getServerName(int serverId) const {
    const ServerInfo* server = getServerInfo(serverId);
    return server ? server->name : std::string();
}

// Keeps the ids from oldest to newest, without duplicates and with zeros at the end. If there were
// three slots, adding 4 to 0, 4, 7 would give 7, 4, 0, and adding 9 to 5, 4, 7 would give 4, 7, 9.
void GameServerClient::addLastServerId(int serverId) {
    if (serverId == mostRecentServerId()) return;

    std::vector<int> ids(lastServerIds_.begin(), lastServerIds_.end());
    std::erase_if(ids, [serverId](int id) { return id == 0 || id == serverId; });
    // Still at full size means that no slot was empty and the id was not among them, so the oldest
    // makes room.
    if (ids.size() == lastServerIds_.size()) ids.erase(ids.begin());
    ids.push_back(serverId);

    for (std::size_t slot = 0; slot < lastServerIds_.size(); ++slot) {
        lastServerIds_[slot] = slot < ids.size() ? ids[slot] : 0;
        userDefaults().setInt(lastServerKey(slot), lastServerIds_[slot]);
    }
    userDefaults().flush();
}

const ServerInfo* GameServerClient::getLastestServerInfo() const {
    const int recent = mostRecentServerId();
    // The highest id is tried only when none is remembered, not when the remembered server has
    // left the list.
    return getServerInfo(recent != 0 ? recent : maxServerId());
}

int GameServerClient::mostRecentServerId() const {
    // Searched from the back, because the newest id is the last one that is not 0.
    const auto found = std::find_if(lastServerIds_.rbegin(), lastServerIds_.rend(), [](int id) { return id != 0; });
    return found == lastServerIds_.rend() ? 0 : *found;
}

}  // namespace qiv
