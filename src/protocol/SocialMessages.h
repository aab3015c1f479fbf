/*
 * Carries a marriage from the proposal through its growth to a divorce. A request and its reply
 * share one message id, so the direction of travel has to pick the type to decode with. Proposals
 * and the answers to them name the other player by nickname, while the marriage details give user
 * codes as well.
 */
#pragma once

#include "protocol/FriendMessages.h"
#include "protocol/Message.h"

// The messages about marriage.
namespace qiv {

struct Protocol_Spouse {
    std::int64_t userCode = 0;
    std::string nickname{};
    std::int32_t iconHeroId = 0;
    std::uint8_t extraValue = 0;

    // A record takes 35 bytes. Reading keeps up to all 22 bytes of the name field, but writing
    // puts a zero at its byte 20, so a longer name arrives as its first 20 bytes.
    void fields(auto& wire) { wire(userCode, field::name(nickname), iconHeroId, extraValue); }
};

struct UserSocialInfoPush {
    static constexpr MessageId kId = MessageId::UserSocialInfo;
    std::int64_t marriageId = 0;  ///< 0 when single.
    std::int32_t growCount = 0;

    void fields(auto& wire) { wire(marriageId, growCount); }
};

struct MarryRequest {
    static constexpr MessageId kId = MessageId::RequestMarry;
    std::string nickname{};

    void fields(auto& wire) { wire(field::name(nickname)); }
};

using MarryReply = ResultMessage<MessageId::RequestMarry>;

struct ReplyMarryRequest {
    static constexpr MessageId kId = MessageId::ReplyMarry;
    std::string nickname{};
    bool accept = false;

    void fields(auto& wire) { wire(field::name(nickname), accept); }
};

// Request and reply are both 23 bytes long, but the request starts with the name and the reply
// with the result. Decoding one as the other would not fail; it would only give a shifted name and
// a wrong byte.
struct ReplyMarryReply {
    static constexpr MessageId kId = MessageId::ReplyMarry;
    std::uint8_t result = 0;
    std::string nickname{};

    void fields(auto& wire) { wire(result, field::name(nickname)); }
};

struct GrowMarryRequest {
    static constexpr MessageId kId = MessageId::GrowMarry;
    std::uint8_t kind = 0;  ///< 0 waters the tree, 1 tends its soil.

    void fields(auto& wire) { wire(kind); }
};

struct GrowMarryReply {
    static constexpr MessageId kId = MessageId::GrowMarry;
    std::uint8_t result = 0;
    std::uint8_t moneyType = 0;
    bool flag = false;

    // The layout equals that of `DivorceReply`. `FastGrowMarryReply` has just the first two bytes,
    // so decoding it as this type would fail at `flag`.
    void fields(auto& wire) { wire(result, moneyType, flag); }
};

using MarriageInfoRequest = EmptyMessage<MessageId::MarriageInfo>;

struct MarriageInfoReply {
    static constexpr MessageId kId = MessageId::MarriageInfo;
    std::int64_t marriageId = 0;  ///< 0 when single.
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::array<Protocol_Spouse, 2> spouses{};
    std::int32_t divorceState = 0;  ///< 1 the player asked for one, 2 the partner did.

    // The array travels without a count, so both spouses take their 35 bytes even when
    // `marriageId` is 0. They fill bytes 16 to 85, `divorceState` starts at 86, and the message is
    // 90 bytes long.
    void fields(auto& wire) { wire(marriageId, level, exp, spouses, divorceState); }
};

using RandomUnmarriedUsersRequest = EmptyMessage<MessageId::RandomUnmarriedUsers>;
using RandomUnmarriedUsersReply = CountedMessage<MessageId::RandomUnmarriedUsers, Protocol_RandomUserInfo>;

struct DivorceRequest {
    static constexpr MessageId kId = MessageId::Divorce;
    std::uint8_t kind = 0;  ///< 0 by agreement, 1 forced.

    void fields(auto& wire) { wire(kind); }
};

struct DivorceReply {
    static constexpr MessageId kId = MessageId::Divorce;
    std::uint8_t result = 0;
    std::uint8_t moneyType = 0;
    bool flag = false;

    void fields(auto& wire) { wire(result, moneyType, flag); }
};

using FastGrowMarryRequest = EmptyMessage<MessageId::FastGrowMarry>;

struct FastGrowMarryReply {
    static constexpr MessageId kId = MessageId::FastGrowMarry;
    std::uint8_t result = 0;
    std::uint8_t moneyType = 0;

    void fields(auto& wire) { wire(result, moneyType); }
};

struct ReplyDivorceRequest {
    static constexpr MessageId kId = MessageId::ReplyDivorce;
    bool agree = false;

    void fields(auto& wire) { wire(agree); }
};

using ReplyDivorceReply = ResultMessage<MessageId::ReplyDivorce>;

}  // namespace qiv
