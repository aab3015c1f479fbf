/*
 * Declares the friend senders.
 */
#pragma once

#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

// Pass the nickname as UTF-8; converting it beforehand would convert it twice. Removal below goes
// by user code instead.
int CG_FRIEND_ADD_Generator(GameServerChannel* channel, std::string_view utf8Nickname, bool asFriend);
int CG_FRIEND_CANCEL_Generator(GameServerChannel* channel, std::int64_t userCode);
int CG_FRIEND_ALCHEMY_STATE_Generator(GameServerChannel* channel);
int CG_REQUEST_RANDOM_USERS_Generator(GameServerChannel* channel);

}  // namespace qiv::CMessageHandlerCollection
