/*
 * Describes the wire layout of requests, replies and pushes as plain structs: kId names the
 * message, and fields() hands its members to a wire object in the order they travel. A request and
 * its reply carry the same id, so only the direction tells them apart. The order inside fields()
 * is the layout, while the order of the declarations matters to code that fills a struct by
 * position. Records without a kId, such as the activity state, travel only inside other messages.
 */
#pragma once

#include "protocol/Message.h"

// The messages about recurring rewards, gift codes and flowers.
namespace qiv {

struct Protocol_ActivityState {
    // Group 2 with activity 5 gives 2 * 256 + 5 = 517, or 0x0205. Take it apart with sid >> 8 and
    // sid & 0xFF.
    std::uint16_t sid = 0;  ///< The group in the high byte, the activity in the low one.
    std::int32_t value = 0;

    void fields(auto& wire) { wire(sid, value); }
};

struct ActivityOnlineUpdatePush {
    static constexpr MessageId kId = MessageId::ActivityOnlineUpdate;
    std::int32_t firstValue = 0;
    std::int32_t onlineAwardSeconds = 0;
    std::int32_t secondValue = 0;
    std::int32_t onlineAwardPending = 0;
    std::int32_t pendingValue = 0;  ///< Counts only while an award is pending.
    std::int32_t drawsLeft = 0;
    std::int32_t tubeLevel = 0;

    // pendingValue is passed on even when no award is pending. Leaving it out then would make
    // drawsLeft be taken from its place, and tubeLevel from that of drawsLeft.
    void fields(auto& wire) {
        wire(firstValue, onlineAwardSeconds, secondValue, onlineAwardPending, pendingValue, drawsLeft, tubeLevel);
    }
};

using ActivityGetOnlineRewardRequest = EmptyMessage<MessageId::ActivityGetOnlineReward>;
using ActivityGetOnlineRewardReply = ResultMessage<MessageId::ActivityGetOnlineReward>;

using ActivityDayRewardInfoRequest = EmptyMessage<MessageId::ActivityDayRewardInfo>;

struct ActivityDayRewardInfoReply {
    static constexpr MessageId kId = MessageId::ActivityDayRewardInfo;
    std::int32_t rewardMask = 0;
    std::int32_t value = 0;

    void fields(auto& wire) { wire(rewardMask, value); }
};

struct ActivityGetDayRewardRequest {
    static constexpr MessageId kId = MessageId::ActivityGetDayReward;
    std::int32_t rewardIndex = 0;

    void fields(auto& wire) { wire(rewardIndex); }
};

struct ActivitySendFlowerRequest {
    static constexpr MessageId kId = MessageId::ActivitySendFlower;
    std::int64_t targetCode = 0;
    std::uint8_t flowerType = 0;
    std::string text{};

    // The limit of 42 belongs to the layout, not just to input checking, so it must agree with
    // what the server expects. The broadcast that announces flowers uses a different limit for its
    // text, 40.
    void fields(auto& wire) { wire(targetCode, flowerType, field::text(text, 42)); }
};

struct ActivitySendFlowerReply {
    static constexpr MessageId kId = MessageId::ActivitySendFlower;
    std::uint8_t result = 0;
    std::uint8_t moneyType = 0;
    std::int32_t reward = 0;

    void fields(auto& wire) { wire(result, moneyType, reward); }
};

struct ActivityGetFlowerCountRequest {
    static constexpr MessageId kId = MessageId::ActivityGetFlowerCount;
    std::int64_t userCode = 0;

    void fields(auto& wire) { wire(userCode); }
};

// The reply names the user by nickname and does not repeat the userCode of the request, so a
// caller that needs the code has to remember whom it asked about.
struct ActivityGetFlowerCountReply {
    static constexpr MessageId kId = MessageId::ActivityGetFlowerCount;
    std::string nickname{};
    std::int32_t flowerValue = 0;
    std::int32_t flowerCount = 0;

    void fields(auto& wire) { wire(field::name(nickname), flowerValue, flowerCount); }
};

struct CardExchangeRequest {
    static constexpr MessageId kId = MessageId::CardExchange;
    std::string code{};

    // A code is passed as text with a limit of 15, so letters and leading zeros survive, which a
    // numeric field would lose.
    void fields(auto& wire) { wire(field::text(code, 15)); }
};

using CardExchangeReply = ResultMessage<MessageId::CardExchange>;

struct ActivityGetStateRequest {
    static constexpr MessageId kId = MessageId::ActivityGetState;
    std::uint8_t group = 0;

    void fields(auto& wire) { wire(group); }
};

struct ActivityGetStateReply {
    static constexpr MessageId kId = MessageId::ActivityGetState;
    std::uint8_t group = 0;
    std::vector<Protocol_ActivityState> records{};

    // The group is repeated ahead of the records, so a reply can be filed without remembering the
    // request. The records are counted because their number varies; an empty list is a valid
    // reply.
    void fields(auto& wire) { wire(group, field::counted(records)); }
};

struct ActivityGetRewardRequest {
    static constexpr MessageId kId = MessageId::ActivityGetReward;
    std::uint16_t sid = 0;

    void fields(auto& wire) { wire(sid); }
};

struct ActivityGetRewardReply {
    static constexpr MessageId kId = MessageId::ActivityGetReward;
    std::uint8_t result = 0;
    std::uint16_t sid = 0;
    std::int32_t value = 0;

    // The result comes first and sid is repeated behind it, so the answer can be tied to its
    // activity even when several claims are under way.
    void fields(auto& wire) { wire(result, sid, value); }
};

using CheckinRequest = EmptyMessage<MessageId::Checkin>;
using CheckinReply = ResultMessage<MessageId::Checkin>;

using CheckinStateRequest = EmptyMessage<MessageId::CheckinState>;

struct CheckinStateReply {
    static constexpr MessageId kId = MessageId::CheckinState;
    // There is room for the longest month. The array has a fixed size and no count, so in a month
    // of 30 days the last entry is still part of the message, and rewardStates begins behind all
    // 31 entries.
    std::array<std::uint8_t, 31> signedDays{};
    std::array<std::uint8_t, 10> rewardStates{};  ///< 1 when it may be claimed.

    void fields(auto& wire) { wire(signedDays, rewardStates); }
};

struct CheckinRewardRequest {
    static constexpr MessageId kId = MessageId::CheckinReward;
    std::uint16_t tag = 0;

    void fields(auto& wire) { wire(tag); }
};

using CheckinRewardReply = ResultMessage<MessageId::CheckinReward>;

using DrawLotsRequest = EmptyMessage<MessageId::DrawLots>;

struct DrawLotsReply {
    static constexpr MessageId kId = MessageId::DrawLots;
    std::uint8_t result = 0;
    std::uint16_t drawId = 0;

    void fields(auto& wire) { wire(result, drawId); }
};

using UpgradeDrawRequest = EmptyMessage<MessageId::UpgradeDraw>;
using UpgradeDrawReply = ResultMessage<MessageId::UpgradeDraw>;

using EachDayStateRequest = EmptyMessage<MessageId::EachDayState>;

struct EachDayStateReply {
    static constexpr MessageId kId = MessageId::EachDayState;
    std::int32_t cardFlipsUsed = 0;
    std::int32_t loginDays = 0;
    // The array is fixed at seven entries, whereas loginDays is a separate 32-bit number that
    // nothing here limits to 7. Check the range before using loginDays to pick an entry.
    std::array<std::uint8_t, 7> loginRewardStates{};  ///< 1 may be claimed, 2 claimed.
    std::int32_t lastCardTime = 0;

    void fields(auto& wire) { wire(cardFlipsUsed, loginDays, loginRewardStates, lastCardTime); }
};

struct EachDayCardRequest {
    static constexpr MessageId kId = MessageId::EachDayCard;
    std::uint8_t card = 0;

    void fields(auto& wire) { wire(card); }
};

struct EachDayCardReply {
    static constexpr MessageId kId = MessageId::EachDayCard;
    std::uint8_t result = 0;
    std::uint8_t card = 0;
    // Three rewards are part of the reply whatever the result says, since the array is fixed and
    // fields() has no branch. Look at result before showing them.
    std::array<Protocol_ItemCount, 3> cardRewards{};

    void fields(auto& wire) { wire(result, card, cardRewards); }
};

struct EachDayRewardRequest {
    static constexpr MessageId kId = MessageId::EachDayReward;
    // Sixteen bits wide, unlike the 8-bit card above. The width is part of the layout, so the two
    // cannot be made alike on this side alone.
    std::uint16_t day = 0;

    void fields(auto& wire) { wire(day); }
};

using EachDayRewardReply = ResultMessage<MessageId::EachDayReward>;

}  // namespace qiv
