#pragma once

#include <vector>

#include "netframework/CTcpService.h"
#include "network/ConnectionEvents.h"
#include "network/ReplyHandler.h"

namespace qiv {

/// Makes the game's channel and dispatch service for each connection.
class GameServerTcpService final : public PzNetworkFramework::CTcpService {
public:
    /// Both arguments outlive the service.
    GameServerTcpService(ConnectionEvents& events, const std::vector<HandlerRegistration>& handlers)
        : events_(events), handlers_(handlers) {}
    ~GameServerTcpService() override { stopService(); }

    /// Runs the handler of every received message, in arrival order.
    void doNetwork() { drainDispatchQueue(); }
    /// How long each later connect may block before it fails.
    void setConnectTimeLimit(int milliseconds) { connectTimeLimitMs_ = milliseconds; }

private:
    void onCreateService() override;
    void onDestroyService() override {}
    std::unique_ptr<PzNetworkFramework::CChannel> callbackCreateChannel() override;
    std::unique_ptr<PzNetworkFramework::CDispatchService> callbackCreateDispatchService() override;

    ConnectionEvents& events_;
    const std::vector<HandlerRegistration>& handlers_;
    int connectTimeLimitMs_ = 0;
};

}  // namespace qiv
