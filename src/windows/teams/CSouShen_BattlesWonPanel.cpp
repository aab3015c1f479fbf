/*
 * Shows each rewarded member's name and items after a won floor, and leaves when the player does
 * or when the team's battle is closed.
 */
#include "windows/teams/CSouShen_BattlesWonPanel.h"

#include "util/Notes.h"

namespace qiv {

Ref<CPanel> CSouShen_BattlesWonPanel::createPanel() {
    return CSouShen_BattlesWonPanel_Loader::load("UIRES/SouShen_BattlesWonPanel.ccbi");
}

void CSouShen_BattlesWonPanel::bind(LayoutBinder& layout) {
    BattleResultPanel::bind(layout);
    layout.members("mName%d", mNames);
    layout.members("mItemList%d", mItemLists);
}

void CSouShen_BattlesWonPanel::onEnter() {
    BattleResultPanel::onEnter();
    updateResult();
    observe(note::TEAM_CLOSE_BATTLE, [this] {
        close();
        leave();
    });
}

void CSouShen_BattlesWonPanel::updateResult() {
    const auto& rewards = TeamManager::sharedManager().rewards;
    for (std::size_t slot = 0; slot < rewards.size(); ++slot) {
        const TeamReward& reward = rewards[slot];
        // The first empty name ends the list, so the rewards must be packed from the front: a gap
        // in slot 1 would hide slot 2.
        if (reward.nickName.empty()) break;
        mNames[slot]->setText(reward.nickName);
        mNames[slot]->setVisible(true);
        // The two lists run in parallel, with the count at each index belonging to the item at the
        // same index.
        std::vector<int> itemIds;
        std::vector<int> counts;
        for (const auto& [itemId, count] : reward.items) {
            itemIds.push_back(itemId);
            counts.push_back(count);
        }
        showRewards(*mItemLists[slot], itemIds, counts);
    }
}

void CSouShen_BattlesWonPanel::leave() {
    // Sent before the base class carries out the actual leaving.
    TeamManager::sharedManager().requestCloseBattle();
    BattleResultPanel::leave();
}

}  // namespace qiv
