/*
 * Packs chat text and reward claims into messages and sends them at once.
 */
#include "network/requests/ChatRequests.h"

#include "network/requests/SendRequest.h"
#include "protocol/ChatMessages.h"

namespace qiv::CMessageHandlerCollection {

// The text is copied into a `std::string`, so the view need only live until the call returns;
// `kind` keeps its low eight bits.
int CG_CHAT_SEND_MSG_Generator(GameServerChannel* channel, ChatChannelId chatChannel, std::int64_t targetCode,
                               std::string_view ansiText, int kind, std::int64_t extra) {
    return sendRequest(channel, ChatSendMsgRequest{chatChannel, targetCode, std::string(ansiText), byte(kind), extra});
}

int CG_CHAT_GET_REWARD_Generator(GameServerChannel* channel, std::int64_t rewardId, bool flag) {
    return sendRequest(channel, ChatGetRewardRequest{rewardId, flag});
}

}  // namespace qiv::CMessageHandlerCollection
