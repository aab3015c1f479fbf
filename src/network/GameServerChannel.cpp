#include "network/GameServerChannel.h"

#include "netframework/MessageHeader.h"
#include "network/ConnectionEvents.h"
#include "protocol/Message.h"

namespace qiv {

// The framing is written down in netframework/ and again in protocol/, which the development server shares without
// the network layer. The two must agree.
static_assert(kWireHeaderSize == PzNetworkFramework::MessageHeader::kSize);
static_assert(kWireMessageLimit == PzNetworkFramework::MessageHeader::kMaxMessageSize);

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
