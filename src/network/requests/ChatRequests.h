/*
 * Declares the chat senders.
 */
#pragma once

#include "network/requests/Requests.h"

namespace qiv::CMessageHandlerCollection {

// The text goes out as the bytes given, so it must be GB18030 before the call.
int CG_CHAT_SEND_MSG_Generator(GameServerChannel* channel, ChatChannelId chatChannel, std::int64_t targetCode,
                               std::string_view ansiText, int kind, std::int64_t extra);
int CG_CHAT_GET_REWARD_Generator(GameServerChannel* channel, std::int64_t rewardId, bool flag);

}  // namespace qiv::CMessageHandlerCollection
