#pragma once

#include <cstdint>
#include <span>

#include "netframework/CChannel.h"

namespace qiv {

struct ConnectionEvents;

/// The connection to the game server, and the only way out for a request.
class GameServerChannel final : public PzNetworkFramework::CChannel {
public:
    explicit GameServerChannel(ConnectionEvents& events) : events_(events) {}

    /// Answers 1 when the message was written or queued, else 0. While not connected it is dropped for good;
    /// any other failure closes the connection.
    int sendPacket(std::span<const std::uint8_t> message);

    using CChannel::onClose;
    using CChannel::onConnect;

private:
    void onConnect() override;
    void onClose(SCloseStatus status) override;

    ConnectionEvents& events_;
};

/// The channel to hand to a request builder; null while no connection is running, which the builders allow for.
GameServerChannel* gameChannel();

}  // namespace qiv
