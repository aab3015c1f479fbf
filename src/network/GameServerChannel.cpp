#include "network/GameServerChannel.h"

#include "network/ConnectionEvents.h"

namespace qiv {

int GameServerChannel::sendPacket(std::span<const std::uint8_t> message) {
    if (getState() != kChannelConnected) return 0;
    if (doSend(message) == Result::Done) return 1;
    doClose(kCloseSendFailed);
    return 0;
}

void GameServerChannel::onConnect() {
    events_.g_bNetworkConnecting = true;
}

void GameServerChannel::onClose(SCloseStatus status) {
    events_.g_siLastNetworkCloseStatus = status;
    events_.g_bNetworkClosing = true;
}

}  // namespace qiv
