#include "network/GameServerTcpService.h"

#include "network/GameServerChannel.h"
#include "network/GameServerDispatchService.h"

namespace qiv {
namespace {

constexpr int kSendBufferSize = 20000;

}  // namespace

void GameServerTcpService::onCreateService() {
    getChannel()->setSendBufferSize(kSendBufferSize);
    // Requests are small, and none should wait for the one before it to be acknowledged.
    getChannel()->setTcpNodelay(true);
    getChannel()->setConnectTimeLimit(connectTimeLimitMs_);
    setErrorCode(PzNetworkFramework::ETcpServiceResult::Done);
}

std::unique_ptr<PzNetworkFramework::CChannel> GameServerTcpService::callbackCreateChannel() {
    return std::make_unique<GameServerChannel>(events_);
}

std::unique_ptr<PzNetworkFramework::CDispatchService> GameServerTcpService::callbackCreateDispatchService() {
    return std::make_unique<GameServerDispatchService>(handlers_);
}

}  // namespace qiv
