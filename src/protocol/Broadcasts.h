/*
 * Describes the announcements as one struct per broadcast type, with helpers for the type byte and
 * the text limits they share. The path starts at broadcastTypeOf, which peeks at the type without
 * consuming anything; the struct chosen by it then goes through the whole message again, type
 * included. Several structs hold a second selector, a kind or a flag, which has to pass before the
 * members depending on it. Such a struct has members for all its variants, and those that the
 * selector leaves out keep their defaults.
 */
#pragma once

#include "protocol/Message.h"

// What the server announces. All broadcasts share one message id and begin with their type and an `id`, under which
// a reward that they offer is claimed. Look at `broadcastTypeOf(message)`, then `decode` the struct of that type.
namespace qiv {

// The numbers are wire values, so they must not be renumbered to close the gaps at 2, 8, 9 and 14.
enum class BroadcastType : std::uint8_t {
    Chat = 0,
    Notice = 1,
    FriendFollow = 3,
    Presence = 4,
    AlchemySteal = 5,
    SitDown = 6,
    GuildReward = 7,
    Boss = 10,
    Escort = 11,
    DayReset = 12,
    FirstCharge = 13,
    Item = 15,
    Guild = 16,
    Instance = 17,
    Arena = 18,
    Flower = 19,
    RankReward = 20,
    Marry = 21,
};

// The type is the first byte behind the header, so a message that is only a header, or shorter,
// gives nullopt instead of a read past the end. The number itself is not checked: a type of 2
// comes back as a BroadcastType that equals no enumerator, so a switch over the result must expect
// such values.
inline std::optional<BroadcastType> broadcastTypeOf(WireView message) {
    if (message.size() <= kWireHeaderSize) return std::nullopt;
    return BroadcastType{message[kWireHeaderSize]};
}

namespace field {

constexpr Tag broadcast(BroadcastType type) {
    return {static_cast<std::uint8_t>(type)};
}

// The limit of 20 is shared by the player and guild names in these broadcasts, so changing it
// alters the layout of many structs at once. Messages outside this header use field::name instead.
inline CountedText shortName(std::string& value) {
    return {value, 20};
}

inline CountedText chatBody(std::string& value) {
    return {value, 200};
}

}  // namespace field

struct Protocol_BossDamage {
    std::string name{};       ///< Empty when the row is not in use.
    // A value of 125 stands for 12.5, so divide by 10 only when showing it and keep the integer
    // for comparisons.
    std::int32_t damage = 0;  ///< In tenths.

    void fields(auto& wire) { wire(field::shortName(name), damage); }
};

struct ChatBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::Chat;

    std::int64_t id = 0;
    ChatChannelId channel{};
    std::string text{};
    std::int64_t senderCode = 0;
    std::string senderName{};
    std::int32_t heroId = 0;
    std::uint8_t vipLevel = 0;
    std::uint8_t nameColor = 0;
    std::uint8_t kind = 0;  ///< 3 calls the guild to a gathering.

    void fields(auto& wire) {
        wire(field::broadcast(kType), id, channel, field::chatBody(text), senderCode, field::shortName(senderName),
             heroId, vipLevel, nameColor, kind);
    }
};

struct NoticeBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::Notice;
    // These are single bits of flags and can be combined: flags of 5 is 1 + 4, asking for both
    // chat and popup. Test them with &, not ==.
    static constexpr std::uint8_t kShowInChat = 1;
    static constexpr std::uint8_t kShowAsPopup = 4;

    std::int64_t id = 0;
    std::uint8_t flags = 0;
    std::uint8_t color = 0;
    std::string text{};

    void fields(auto& wire) { wire(field::broadcast(kType), id, flags, color, field::chatBody(text)); }
};

/// Somebody has added the player as a friend.
struct FriendFollowBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::FriendFollow;

    std::int64_t id = 0;
    std::string name{};

    void fields(auto& wire) { wire(field::broadcast(kType), id, field::shortName(name)); }
};

/// A friend or a guild member has logged in or out.
struct PresenceBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::Presence;

    std::int64_t id = 0;
    std::string name{};
    bool online = false;

    void fields(auto& wire) { wire(field::broadcast(kType), id, field::shortName(name), online); }
};

// The thief is given by name only, without a user code, so this message alone is not enough to
// address a request to that player.
struct AlchemyStealBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::AlchemySteal;

    std::int64_t id = 0;
    std::string thiefName{};
    std::uint8_t stove = 0;
    std::uint8_t pillType = 0;
    std::int32_t amount = 0;

    void fields(auto& wire) { wire(field::broadcast(kType), id, field::shortName(thiefName), stove, pillType, amount); }
};

/// What the player gained by sitting while logged out.
struct SitDownBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::SitDown;

    std::int64_t id = 0;
    std::int32_t seconds = 0;
    std::int32_t gain = 0;

    void fields(auto& wire) { wire(field::broadcast(kType), id, seconds, gain); }
};

struct GuildRewardBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::GuildReward;

    std::int64_t id = 0;
    std::int32_t time = 0;
    std::int32_t amount = 0;

    void fields(auto& wire) { wire(field::broadcast(kType), id, time, amount); }
};

struct BossBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::Boss;
    // The position in this list is the number on the wire, from Countdown as 0 to FinalRanking as
    // 7. New kinds belong at the end, since inserting one renumbers those behind it.
    enum class Kind : std::uint8_t { Countdown, Start, FirstBlood, Kill, Leave, Damage, DamageReward, FinalRanking };

    std::int64_t id = 0;
    std::int16_t bossId = 0;
    Kind kind{};
    std::int32_t value = 0;  ///< Seconds to wait, the map, the damage in tenths or the rank, by kind.
    std::string name{};
    Protocol_ItemCount reward{};
    // Three rows are passed even when fewer players are ranked; skip those with an empty name.
    std::array<Protocol_BossDamage, 3> ranking{};

    void fields(auto& wire) {
        // This has to be a call of its own: when decoding, kind gets its value here, and the
        // switch below depends on it.
        wire(field::broadcast(kType), id, bossId, kind);
        // One member serves several kinds: value is seconds for Countdown, the map for Start,
        // tenths of damage for Damage and the rank for DamageReward. There is no default label, so
        // compilers that warn about unhandled enumerators can point out a new kind. A number
        // outside the enum matches no case and passes nothing more.
        switch (kind) {
            case Kind::Countdown:
            case Kind::Start:
                return wire(value);
            case Kind::FirstBlood:
            case Kind::Kill:
                return wire(field::shortName(name));
            case Kind::Damage:
                return wire(value, ranking);
            case Kind::DamageReward:
                return wire(value, reward);
            case Kind::FinalRanking:
                return wire(ranking);
            case Kind::Leave:
                return;
        }
    }
};

struct EscortBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::Escort;
    enum class Kind : std::uint8_t {
        EventSoon,
        EventStarted,
        EventEnded,
        Finished,
        GuardFinished,
        Attacked,
        GuardAttacked,
        GoodCart,
        GoodCartRobbed
    };

    std::int64_t id = 0;
    Kind kind{};
    std::int32_t prestige = 0;
    std::int32_t copper = 0;
    std::string name{};
    std::string robberName{};
    bool lost = false;
    std::uint8_t escortType = 0;

    void fields(auto& wire) {
        wire(field::broadcast(kType), id, kind);
        switch (kind) {
            case Kind::Finished:
            case Kind::GuardFinished:
                return wire(prestige, copper);
            case Kind::Attacked:
            case Kind::GuardAttacked:
                // The 8 skipped bytes lie between copper and the name. Without them the name would
                // be taken from the wrong place, and lost after it as well.
                return wire(prestige, copper, field::unused(8), field::shortName(name), lost);
            case Kind::GoodCart:
                return wire(escortType, field::shortName(name));
            case Kind::GoodCartRobbed:
                // The first name is the one that GoodCart also carries; the robber comes second
                // and has a member of its own.
                return wire(escortType, field::shortName(name), field::shortName(robberName));
            case Kind::EventSoon:
            case Kind::EventStarted:
            case Kind::EventEnded:
                return;
        }
    }
};

// The type is the whole news here; there is nothing to read besides the id.
struct DayResetBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::DayReset;

    std::int64_t id = 0;

    void fields(auto& wire) { wire(field::broadcast(kType), id); }
};

/// With an `id` the reward for the first recharge can be claimed; without one it is still to be earned.
struct FirstChargeBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::FirstCharge;

    std::int64_t id = 0;

    void fields(auto& wire) { wire(field::broadcast(kType), id); }
};

/// Somebody has come by something rare.
struct ItemBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::Item;
    enum class Kind : std::uint8_t { InstanceDrop, Compose, Gift, Spirit, Recruit, TeamInstanceDrop, FirstRecharge };

    std::int64_t id = 0;
    Kind kind{};
    std::uint8_t nameColor = 0;
    std::string name{};
    // Look at kind before looking this number up, as the same number means a different thing in
    // each table: for InstanceDrop it is an instance, for Recruit a hero.
    std::int32_t subjectId = 0;  ///< The instance, base item, gift, hero or map, by kind.
    std::int32_t floor = 0;
    std::vector<Protocol_ItemCount> items{};

    void fields(auto& wire) {
        wire(field::broadcast(kType), id, kind, nameColor, field::shortName(name), subjectId, floor,
             field::counted(items));
    }
};

struct GuildBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::Guild;

    std::int64_t id = 0;
    std::string guildName{};
    std::uint8_t level = 0;  ///< 1 for a guild just founded.

    // The skipped byte stands before the name and has to stay, or the name and the level are both
    // read one byte too early.
    void fields(auto& wire) { wire(field::broadcast(kType), id, field::unused(1), field::shortName(guildName), level); }
};

struct InstanceBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::Instance;

    std::int64_t id = 0;
    bool all = false;  ///< The whole instance was completed, not one floor.
    std::uint8_t nameColor = 0;
    std::string name{};
    std::int32_t instanceId = 0;
    std::uint8_t floor = 0;

    void fields(auto& wire) {
        wire(field::broadcast(kType), id, all, nameColor, field::shortName(name), instanceId);
        // The floor is passed only when a single floor was completed. With all set the message
        // ends at instanceId and floor stays 0, which then means nothing and should not be shown.
        // The flag is filled by the call above, so the two calls cannot be merged.
        if (!all) wire(floor);
    }
};

struct ArenaBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::Arena;
    enum class Change : std::uint8_t { NewTop, RankUp, RankDown };

    std::int64_t id = 0;
    std::string loserName{};
    std::string winnerName{};
    Change change{};
    std::int32_t rank = 0;

    void fields(auto& wire) {
        // The loser comes before the winner, and a skipped byte precedes each name. Swapping the
        // two names would still decode without complaint but report the fight the wrong way round.
        wire(field::broadcast(kType), id, field::unused(1), field::shortName(loserName), field::unused(1),
             field::shortName(winnerName));
        // The tail is optional and takes 5 bytes, 1 for change and 4 for rank. The condition is
        // evaluated before change passes, so in a freshly made struct it still sees the default,
        // NewTop. If the tail is skipped, that default stays, along with a rank of 0.
        if (wire.follows(sizeof change + sizeof rank, change != Change::NewTop)) wire(change, rank);
    }
};

struct FlowerBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::Flower;

    std::int64_t id = 0;
    bool toMe = false;
    std::string senderName{};
    std::string text{};  ///< The sender's message when `toMe`, else the receiver's name.
    std::uint8_t flowerType = 0;

    void fields(auto& wire) {
        // The text gets its own limit of 40, twice that of a short name, because the same place
        // holds either a message or a name. Check toMe before deciding how to word it.
        wire(field::broadcast(kType), id, toMe, field::shortName(senderName), field::CountedText{text, 40}, flowerType);
    }
};

struct RankRewardBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::RankReward;

    std::int64_t id = 0;
    std::uint8_t rankKind = 0;
    std::int32_t rank = 0;
    Protocol_ItemCount reward{};

    void fields(auto& wire) { wire(field::broadcast(kType), id, rankKind, rank, reward); }
};

struct MarryBroadcast {
    static constexpr MessageId kId = MessageId::ChatBroadcast;
    static constexpr BroadcastType kType = BroadcastType::Marry;
    // The order gives the wire numbers, from Proposal as 0 to BigGrow as 6, so it has to be kept.
    enum class Kind : std::uint8_t { Proposal, Answer, LevelReward, LevelUp, Divorce, Wedding, BigGrow };

    std::int64_t id = 0;
    Kind kind{};
    std::string name{};
    std::string partnerName{};
    std::uint8_t level = 0;
    std::int32_t value = 0;

    void fields(auto& wire) {
        wire(field::broadcast(kType), id, kind);
        switch (kind) {
            case Kind::Proposal:
            case Kind::Answer:
            case Kind::Divorce:
            case Kind::BigGrow:
                return wire(field::shortName(name));
            case Kind::LevelReward:
                return wire(level, value);
            case Kind::LevelUp:
                // The level stands between the two names here, whereas a Wedding has the names
                // side by side. Sharing one case would take the level for the start of the
                // partner's name.
                return wire(field::shortName(name), level, field::shortName(partnerName));
            case Kind::Wedding:
                return wire(field::shortName(name), field::shortName(partnerName));
        }
    }
};

}  // namespace qiv
