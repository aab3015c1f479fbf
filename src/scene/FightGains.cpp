/*
 * Hands the player's stored hints to TextHintManager in order, then processes the delayed
 * level-ups.
 */
#include "scene/FightGains.h"

#include "model/user/CUserOwn.h"
#include "services/TextHintManager.h"

namespace qiv {

void announceFightGains() {
    // The stored list is emptied first, so no hint is shown twice.
    for (std::string& hint : std::exchange(player().fightHints, {})) {
        TextHintManager::sharedManager().pushText(std::move(hint));
    }
    player().processDelaySelfLevelup();
}

}  // namespace qiv
