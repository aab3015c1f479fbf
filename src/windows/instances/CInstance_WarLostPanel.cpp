/*
 * Loads the plain result window and, on leaving, closes the battle and then asks for the scene
 * that fits the kind of fight.
 */
#include "windows/instances/CInstance_WarLostPanel.h"

#include "model/manager/TeamManager.h"
#include "model/user/CUserFight.h"
#include "model/user/CUserOwn.h"
#include "util/Notes.h"

namespace qiv {

Ref<CPanel> CInstance_WarLostPanel::createPanel() {
    return CInstance_WarLostPanel_Loader::load("UIRES/Instance_WarLostPanel.ccbi");
}

void CInstance_WarLostPanel::bind(LayoutBinder& layout) {
    BattleResultPanel::bind(layout);
    layout.member("mTitle", mTitle);
}

void CInstance_WarLostPanel::leave() {
    TeamManager::sharedManager().requestCloseBattle();
    // An escort returns to its own scene, every other kind of fight to the main one.
    post(player().fight().fightType == FightType::Escort ? note::ENTER_ESCORTSCENE : note::ENTER_MAINSCENE);
}

}  // namespace qiv
