#pragma once

#include "configs/BaseAttribs.h"
#include "devserver/World.h"
#include "protocol/BattleMessages.h"

namespace qiv::devserver {

struct Fighter {
    int heroId = 0;
    int level = 0;
    int position = 0;  ///< In the formation, 0 to 8.
    BaseAttribs attribs;
    std::string name{};  ///< GB18030; empty for the name in the hero table.
};

struct Side {
    std::int64_t userCode = 0;  ///< 0 for monsters.
    std::string name;           ///< GB18030.
    std::vector<Fighter> fighters;
};

/// The heroes in the player's formation.
Side sideOf(Account& account);
Side monsterSide(int monsterGroupId);

/// A whole fight, ready to be sent.
struct Fight {
    std::array<Protocol_BattleSide, 2> sides{};
    std::vector<Protocol_BattleAction> actions{};
    bool attackerWon = false;
    int turns = 0;
    int attackerHealthPercent = 0;  ///< What is left of it.
    int damageDealt = 0;            ///< By the attacker.
};

/// Nothing is left to chance: the same sides always fight the same fight. The defender wins one that drags on.
Fight resolveFight(const Side& attacker, const Side& defender);

/// Brings the fight scene up. Send rewards afterwards, so that the client keeps them until the fight has been shown.
void showFight(Account& viewer, const Fight& fight, FightType type, std::array<std::int32_t, 2> background = {});

}  // namespace qiv::devserver
