/*
 * Carries the friend list, the blacklist and random players; friends and blacklisted players share
 * one record and are told apart by relationType. The lists travel as a count and that many
 * records, with no flag for a further batch. Adding goes by nickname, cancelling by userCode.
 */
#pragma once

#include "protocol/Message.h"

// The messages about friends.
namespace qiv {

struct Protocol_FriendInfo {
    std::int64_t userCode = 0;
    std::string nickname{};
    std::uint8_t relationType = 0;  ///< 1 friend, 2 blacklisted.
    std::int32_t iconHeroId = 0;
    std::uint8_t level = 0;
    std::uint8_t vipLevel = 0;
    std::uint8_t extraValue = 0;
    bool online = false;

    void fields(auto& wire) {
        // The unused byte keeps extraValue and online at their offsets; dropping it would shift
        // both by one.
        wire(userCode, field::cutName(nickname), relationType, iconHeroId, level, vipLevel, field::unused(1),
             extraValue, online);
    }
};

struct Protocol_FriendAlchemyState {
    std::int64_t userCode = 0;
    // Test the bits with a mask, not by equality: 3 means both, 2 only that stealing is possible.
    std::uint8_t state = 0;  ///< Bit 0: takes firewood; bit 1: can be stolen from.

    void fields(auto& wire) { wire(userCode, state); }
};

struct Protocol_RandomUserInfo {
    std::int64_t userCode = 0;
    std::string nickname{};
    std::int32_t heroId = 0;
    std::uint8_t level = 0;
    std::uint8_t vipLevel = 0;

    void fields(auto& wire) { wire(userCode, field::name(nickname), heroId, level, vipLevel); }
};

using FriendListPush = CountedMessage<MessageId::FriendList, Protocol_FriendInfo>;

// `asFriend` starts out false, so a request that leaves it unset asks for the blacklist.
struct FriendAddRequest {
    static constexpr MessageId kId = MessageId::FriendAdd;
    std::string nickname{};
    bool asFriend = false;  ///< False puts the player on the blacklist.

    void fields(auto& wire) { wire(field::name(nickname), asFriend); }
};

struct FriendAddReply {
    static constexpr MessageId kId = MessageId::FriendAdd;
    std::uint8_t result = 0;
    Protocol_FriendInfo record{};

    // The record follows whatever the result is, so look at result before using it.
    void fields(auto& wire) { wire(result, record); }
};

struct FriendCancelRequest {
    static constexpr MessageId kId = MessageId::FriendCancel;
    std::int64_t userCode = 0;

    void fields(auto& wire) { wire(userCode); }
};

using FriendAlchemyStateRequest = EmptyMessage<MessageId::FriendAlchemyState>;
using FriendAlchemyStateReply = CountedMessage<MessageId::FriendAlchemyState, Protocol_FriendAlchemyState>;

using RandomUsersRequest = EmptyMessage<MessageId::RandomUsers>;
using RandomUsersReply = CountedMessage<MessageId::RandomUsers, Protocol_RandomUserInfo>;

}  // namespace qiv
