#pragma once

#include <cstddef>
#include <cstdint>

// Numbers whose meaning client and server share. A value from the wire may lie outside the named ones.
namespace qiv {

inline constexpr std::size_t kHeroAttribCount = 20;
inline constexpr std::size_t kFormationSlotCount = 9;

/// Where an item lies. Any other value than the four containers means that it no longer exists.
enum class ItemContainerType : std::uint8_t { None = 0, Recover = 1, Package = 2, Warehouse = 3, Equipment = 4 };

/// Where a spirit lies. Moving one to `None` sells it.
enum class SpiritLocation : std::uint8_t { None = 0, Temporary = 1, Package = 2, Hero = 3 };

/// The currencies, as tables and messages number them. `Channel` is what a meridian's upgrade costs.
enum class MoneyType { Energy = 0, Copper = 1, SpiritStones = 2, Prestige = 3, Channel = 4 };

/// How a player has listed another.
enum class FriendRelation : std::uint8_t { None = 0, Friend = 1, Blacklist = 2 };

enum class ScenePlayerState : std::uint8_t { Standing = 0, Seated = 1 };

enum class TutorialTaskState : std::uint8_t { Accepted = 1, Finished = 2 };

enum class RecruitState : std::uint8_t { Recruitable = 0, Dismissed = 1, Recruited = 2 };

enum class FightType : std::uint8_t { None = 0, Instance = 2, WorldBoss = 5, Escort = 6, TeamInstance = 7 };

/// The skill of a round, or of what it does, when no skill is used.
inline constexpr int kNoSkill = -1;

/// What the actor of a round does. The server may name others.
enum class RoundType { Skill = 1, Attack = 2, Counter = 3, Effects = 4, EnergyEffects = 13 };

/// What a round does to one fighter. The server may name others.
enum class RoundActionType {
    Hp = 11,
    MaxHp = 12,
    Mp = 13,
    AddBuff = 14,
    RemoveBuff = 15,
    Critical = 16,
    Parry = 17,
    Dodge = 18,
    Death = 19,
    HitEffect = 20,
};

/// A post in a guild. Giving a member the post `None` expels them.
enum class GuildJob : std::int8_t { Left = -2, None = -1, Leader = 0, ViceLeader = 1, Member = 2 };

/// The first field of a guild event's text.
enum class GuildEventKind { Contribution = 1, SignIn, Joined, Left, Appointed, Expelled, HandedOver };

/// A leaderboard. The boards of players are numbered 1 to 8.
enum class RankListType : std::uint8_t { Guild = 0 };

/// `Error` never travels: it marks the lines that the client writes into its own chat.
enum class ChatChannelId : std::uint8_t { World = 0, Guild = 1, Private = 2, System = 3, Special = 4, Error = 10 };

/// A game server in the web server's list: whether it may be entered, and the flags of its type.
enum class ServerState { Open = 0, Unpublished = 1, Maintaining = 2 };
enum ServerTypeFlag : int { kNewServer = 0b001, kHotServer = 0b100 };

/// A place on a map in UI coordinates: origin top left, y downwards.
struct CPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    void fields(auto& wire) { wire(x, y); }
    bool operator==(const CPoint&) const = default;
};

struct ItemLocation {
    static constexpr std::int8_t kAnyFreePosition = -1;

    ItemContainerType container = ItemContainerType::None;
    std::int64_t ownerHeroId = 0;  ///< 0 unless the item is worn.
    std::int8_t position = 0;

    void fields(auto& wire) { wire(container, ownerHeroId, position); }
    bool operator==(const ItemLocation&) const = default;
};

/// So many pieces of an item: a drop, a reward, a card.
struct Protocol_ItemCount {
    std::int32_t itemId = 0;
    std::int32_t count = 0;

    void fields(auto& wire) { wire(itemId, count); }
    bool operator==(const Protocol_ItemCount&) const = default;
};

}  // namespace qiv
