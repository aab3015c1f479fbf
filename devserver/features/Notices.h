#pragma once

#include "devserver/World.h"

namespace qiv::devserver {

using Payment = std::function<void(Account&)>;

/// For `offerReward`.
void keepReward(Account& account, std::int64_t id, WireBytes notice, Payment pay);

/// Gives `broadcast` an id and sends it, again at each login, until the player claims the reward; `pay` then runs once.
template <class Broadcast>
void offerReward(Account& account, Broadcast broadcast, Payment pay) {
    broadcast.id = account.world.newCode();
    keepReward(account, broadcast.id, encode(broadcast), std::move(pay));
}

}  // namespace qiv::devserver
