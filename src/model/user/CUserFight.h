#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "protocol/InstanceMessages.h"
#include "protocol/Types.h"

namespace qiv {

/// One place of a side.
struct FightingUserHero {
    int position = 0;
    int heroId = 0;  ///< Below 1 when the place is empty.
    int level = 0;
    int hp = 0;
    int maxHp = 0;
    int mp = 0;
    int maxMp = 100;
    int spellId = 0;
    int extraValue = 0;
    std::string name{};  ///< Empty for the name in the hero table.
};

struct FightingUser {
    std::int64_t userCode = 0;
    std::string nickName;
    std::array<FightingUserHero, kFormationSlotCount> heroes;
};

struct RoundActionInfo {
    int position = 0;
    RoundActionType type{};
    int value = 0;
    int secondValue = 0;  ///< A skill (-1 for none) or a buff.

    bool operator==(const RoundActionInfo&) const = default;
};

struct RoundInfo {
    int round = 0;
    int actorPosition = 0;
    RoundType type{};
    int targetPosition = 0;
    int spellId = 0;
    std::vector<RoundActionInfo> actions{};
};

/// How an instance floor went: at most 9 heroes and 10 drops.
struct FightResult {
    void setInstanceResult(const InstanceFightResultPush& result);

    int instanceId = 0;
    int floor = 0;
    int defenceScore = 0;
    int attackScore = 0;
    int stars = 0;
    std::vector<Protocol_HeroExp> heroes;
    std::vector<Protocol_ItemCount> items;
};

/// One fight as the server computed it, for the fight scene to play back. The positions of rounds and actions are
/// those on the screen, 0 to 8 the left half and 9 to 17 the right, and are never outside that range.
class CUserFight {
public:
    static constexpr int kPositionCount = 18;

    /// The first action of a round names its actor, target and skill; the following ones tell what that did.
    void addRoundAction(int round, int position, int type, int value, int secondValue);
    /// Closes the record and has the playback start.
    void endRound(bool firstSideWon);
    /// Lines both sides up in `sceneHeros`.
    void initSceneHeros();

    /// The round that is next, without moving on; null after the last.
    const RoundInfo* currentRound() const { return cursor_ < rounds.size() ? &rounds[cursor_] : nullptr; }
    /// The same, and moves on.
    const RoundInfo* nextRound();
    void resetRound() { cursor_ = 0; }

    void clear();
    /// Changes with every `clear`, by which a scene can tell that the record is no longer the fight it shows.
    unsigned serial() const { return serial_; }

    /// From the prepare message until the fight scene is left.
    bool running = false;
    /// The halves are swapped, which puts the player's side on the right.
    bool mirrored = false;
    bool participates = false;
    bool finished = false;
    bool won = false;
    std::int64_t battleId = 0;
    FightType fightType = FightType::None;
    std::array<int, 2> background{};  ///< What the scene chooses its backdrop by.
    std::array<FightingUser, 2> sides;
    FightResult instanceResult;
    std::deque<RoundInfo> rounds;  ///< A deque, since more may arrive while the scene points at one.
    /// What the scene's fighters are filled with, by position on the screen.
    std::array<FightingUserHero, kPositionCount> sceneHeros;

private:
    int onScreen(int position) const;

    std::size_t cursor_ = 0;
    unsigned serial_ = 0;
};

}  // namespace qiv
