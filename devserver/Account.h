#pragma once

#include "devserver/FeatureState.h"
#include "devserver/net/Connection.h"

namespace qiv::devserver {

class World;

/// A player's character or a bot. What belongs to one feature is that feature's `state<T>()`.
struct Account : FeatureState {
    Account(World& home, std::int64_t userCode) : world(home), code(userCode) {}
    Account(const Account&) = delete;

    World& world;
    const std::int64_t code;
    std::string login;  ///< Empty for a bot.
    std::string name;   ///< GB18030.
    int heroId = 0;     ///< The main hero.
    int vipLevel = 0;
    int vipPoints = 0;
    int group = 0;
    Connection* connection = nullptr;  ///< Set while the player is logged in.

    bool isBot() const { return login.empty(); }
    bool isOnline() const { return isBot() || connection; }

    /// Nothing is kept for a player who is not connected, so rules need not ask who is.
    void sendBytes(WireView bytes) const {
        if (connection) connection->send(bytes);
    }

    template <class Message>
    void send(Message message) const {
        if (connection) sendBytes(encode(std::move(message)));
    }

    /// Sends a list in as many messages as it takes.
    template <class Message>
    void sendBatches(Message message) const {
        if (!connection) return;
        for (const WireBytes& batch : encodeBatches(std::move(message))) sendBytes(batch);
    }
};

}  // namespace qiv::devserver
