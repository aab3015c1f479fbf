/*
 * Describes the wire layout of the arena messages: the player's own standing, fights and two kinds
 * of player list. Most are flat lists of members, but the top list is split, with its hero ids
 * gathered in a block behind the records. That block may be missing, so code using the list has to
 * cope with the default hero id.
 */
#pragma once

#include "protocol/Message.h"

// The messages about the arena.
namespace qiv {

struct Protocol_TournamentUser {
    std::int64_t userCode = 0;
    std::string nickname{};
    std::int32_t rank = 0;
    std::uint8_t level = 0;
    std::int32_t heroId = 0;

    void fields(auto& wire) { wire(userCode, field::name(nickname), rank, level, heroId); }
};

struct Protocol_TournamentTopUser {
    std::int64_t userCode = 0;
    std::string nickname{};
    std::int32_t rank = 0;
    std::uint8_t level = 0;
    std::int8_t rankState = 0;
    std::int32_t fightLevel = 0;
    std::int32_t heroId = 1;  ///< Travels apart from the record, and only in a long message.

    // heroId is left out on purpose. Adding it here would lengthen the record and shift those
    // after it; TournamentTopUserReply handles it instead.
    void fields(auto& wire) { wire(userCode, field::name(nickname), rank, level, rankState, fightLevel); }
};

using TournamentInfoRequest = EmptyMessage<MessageId::TournamentInfo>;

struct TournamentInfoReply {
    static constexpr MessageId kId = MessageId::TournamentInfo;
    std::uint16_t winCount = 0;
    std::uint8_t fightsBought = 0;
    std::uint8_t fightsLeft = 0;
    std::int32_t fightCdSeconds = 0;
    std::int32_t rank = 0;

    void fields(auto& wire) { wire(winCount, fightsBought, fightsLeft, fightCdSeconds, rank); }
};

struct TournamentFightRequest {
    static constexpr MessageId kId = MessageId::TournamentFight;
    std::int64_t userCode = 0;

    void fields(auto& wire) { wire(userCode); }
};

struct TournamentFightReply {
    static constexpr MessageId kId = MessageId::TournamentFight;
    std::uint8_t result = 0;
    std::int32_t fightCdSeconds = 0;

    void fields(auto& wire) { wire(result, fightCdSeconds); }
};

using TournamentBuyFightNumRequest = EmptyMessage<MessageId::TournamentBuyFightNum>;
using TournamentBuyFightNumReply = ResultMessage<MessageId::TournamentBuyFightNum>;

using TournamentClearCdRequest = EmptyMessage<MessageId::TournamentClearCd>;
using TournamentClearCdReply = ResultMessage<MessageId::TournamentClearCd>;

using TournamentTopUserRequest = EmptyMessage<MessageId::TournamentTopUser>;

struct TournamentTopUserReply {
    static constexpr MessageId kId = MessageId::TournamentTopUser;
    std::vector<Protocol_TournamentTopUser> records{};

    void fields(auto& wire) {
        wire(field::counted(records));
        // The offset is fixed, so the ids start at the same place however few records there are.
        // With 4 bytes each, the id of record 0 is at 1209 and that of record 3 at 1221.
        constexpr std::size_t kHeroIdsOffset = 1209;  // Behind the room for 30 records.
        // In a short message the block is absent; the records are then complete except for heroId,
        // which keeps its default of 1.
        if (!wire.seek(kHeroIdsOffset)) return;
        for (auto& record : records) {
            // The check is made per id, so a block that ends early fills the first records and
            // leaves the others at 1.
            if (wire.follows(sizeof record.heroId)) wire(record.heroId);
        }
    }
};

using TournamentUserListPush = CountedMessage<MessageId::TournamentUserList, Protocol_TournamentUser>;

}  // namespace qiv
