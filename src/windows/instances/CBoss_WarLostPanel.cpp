/*
 * Fills a battle result panel with a title for the outcome and the rewards that BossManager holds
 * at that moment.
 */
#include "windows/instances/CBoss_WarLostPanel.h"

#include "model/manager/BossManager.h"

namespace qiv {

Ref<CPanel> CBoss_WarLostPanel::createPanel() {
    return CBoss_WarLostPanel_Loader::load("UIRES/Boss_WarLostPanel.ccbi");
}

void CBoss_WarLostPanel::bind(LayoutBinder& layout) {
    BattleResultPanel::bind(layout);
    layout.member("mTitle", mTitle);
    layout.member("mItemList", mItemList);
}

// The rewards are read for a defeat too, so BossManager must have them before this call.
void CBoss_WarLostPanel::setPanelType(int kind) {
    showTitle(*mTitle, kind > 0);
    const BossManager& bosses = BossManager::sharedManager();
    showRewards(*mItemList, bosses.rewardItemIds, bosses.rewardCounts);
}

}  // namespace qiv
