#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "network/AnswerTimeLimit.h"
#include "network/ConnectionEvents.h"
#include "network/ReplyHandler.h"
#include "network/ServerInfo.h"

namespace qiv {

class GameServerTcpService;

/// Owns the connection to the game server, the list of servers and the memory of the three most recent ones.
class GameServerClient {
public:
    /// Oldest first; 0 marks an empty slot.
    using RecentServers = std::array<int, 3>;

    static GameServerClient& getInstance();
    GameServerClient();
    ~GameServerClient();

    /// The reply handlers; every connection made from now on registers them.
    void setHandlers(std::vector<HandlerRegistration> handlers) { handlers_ = std::move(handlers); }
    /// What `clearAll` runs, in order, once the connection is stopped.
    void setLogoutSteps(std::vector<std::function<void()>> steps) { logoutSteps_ = std::move(steps); }
    /// Where the login request gets the account name from.
    void setAccountSource(std::function<std::string()> source) { accountSource_ = std::move(source); }
    /// Shows (true) or hides (false) what the player looks at while the login waits for the server.
    void setWaitingView(std::function<void(bool)> view) { waitingView_ = std::move(view); }

    /// How long a connect may block, and how long the login may then wait for the server before it is given up.
    static constexpr double kAnswerTimeLimit = qiv::kAnswerTimeLimit;
    void setAnswerTimeLimit(double seconds);
    /// The server has let the player in, or refused him: the login waits no longer.
    void loginSettled();

    /// Once at launch: makes the service and reads the recent servers.
    bool initGameServerClient();
    void destroyGameServerClient();
    /// Blocks while it connects. A failure is told by the result alone: no "NETWORK_CLOSE" follows.
    bool startGameServerClient(int serverId, const std::string& ip, std::uint16_t port);
    bool stopGameServerClient();
    /// The logout: stops the connection and empties the client. The caller shows the login scene afterwards.
    void clearAll(bool byClient);

    /// The first thing of every frame: logs in after a connect, announces a close, and runs the reply handlers.
    static void doNetwork();
    /// Null while no connection is running.
    GameServerChannel* getChannel() const;

    /// Answers whether the id is new; the entry of a known id is updated.
    bool addServerList(const ServerInfo& server);
    void clearServerList() { serverList_.clear(); }
    const std::map<int, ServerInfo>& serverList() const { return serverList_; }
    int maxServerId() const;
    const ServerInfo* getServerInfo(int serverId) const;
    std::string getServerName(int serverId) const;
    /// The web server could not be reached for the list, or its answer could not be read.
    bool serverListFailed = false;

    /// Records a server as the most recent, and saves the three.
    void addLastServerId(int serverId);
    const RecentServers& lastServerIds() const { return lastServerIds_; }
    /// The most recent server, or the highest listed when none was used yet; null when that one is not listed.
    const ServerInfo* getLastestServerInfo() const;

    /// The client itself closed the connection, so observers of "NETWORK_CLOSE" stay silent.
    bool closedByClient = false;
    /// The distribution channel's SDK has reported that it is ready.
    bool sdkInitialised = false;
    /// The server of the current or last connection.
    int currentServerId = 0;

private:
    void pump();
    void awaitLogin();
    void giveUpTheLogin();
    int mostRecentServerId() const;

    std::vector<HandlerRegistration> handlers_;
    std::vector<std::function<void()>> logoutSteps_;
    std::function<std::string()> accountSource_;
    std::function<void(bool)> waitingView_;
    double answerTimeLimit_ = kAnswerTimeLimit;
    /// On the clock of `wallClock`; empty while nothing is awaited.
    std::optional<double> loginDeadline_;
    std::map<int, ServerInfo> serverList_;
    RecentServers lastServerIds_{};
    ConnectionEvents events_;
    std::unique_ptr<GameServerTcpService> service_;  ///< Last: it uses the members above until it is gone.
};

}  // namespace qiv
