#pragma once

#include "protocol/Message.h"

// The messages about chat; what the server announces is in Broadcasts.h.
namespace qiv {

struct ChatSendMsgRequest {
    static constexpr MessageId kId = MessageId::ChatSendMsg;
    ChatChannelId channel{};
    std::int64_t targetCode = 0;  ///< 0 unless private.
    std::string text{};
    std::uint8_t kind = 0;  ///< 3 calls the guild to a gathering.
    std::int64_t extra = 0;

    void fields(auto& wire) { wire(channel, targetCode, field::text(text, 202), kind, extra); }
};

using ChatSendMsgReply = ResultMessage<MessageId::ChatSendMsg>;

struct ChatGetRewardRequest {
    static constexpr MessageId kId = MessageId::ChatGetReward;
    std::int64_t rewardId = 0;  ///< The id of the broadcast that offered it.
    bool flag = false;

    void fields(auto& wire) { wire(rewardId, flag); }
};

using ChatGetRewardReply = EmptyMessage<MessageId::ChatGetReward>;

}  // namespace qiv
