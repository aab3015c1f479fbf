/*
 * Tells the panel manager which class fills a panel slot and which function makes a kind of
 * tooltip. A slot and its class are template arguments, and a panel that takes data when it opens
 * also names its own set function. Only types and function pointers are passed on, so the data
 * itself comes later, from whoever opens the panel. The groups follow the areas of the game, and a
 * slot or tooltip kind occurs once in the list.
 */
#include "app/Windows.h"
#include "ui/CPanel.h"
#include "ui/CPanelManager.h"
#include "windows/alchemy/CDialog_LianDan.h"
#include "windows/chat/CChatUseYu_Panel.h"
#include "windows/common/CItemInfoTooltipPanel.h"
#include "windows/common/CYuanYingTip_Panel.h"
#include "windows/escort/CFriendList.h"
#include "windows/escort/CYaBaoInfo_Panel.h"
#include "windows/guild/CDialog_Faction.h"
#include "windows/heroes/CDialog_BianQiang.h"
#include "windows/heroes/CDialog_DaoYou_Property.h"
#include "windows/heroes/CHeroSealTooltipPanel.h"
#include "windows/heroes/CHero_RecruitInfo_Panel.h"
#include "windows/heroes/CLianGong_Panel.h"
#include "windows/instances/CBoss_ReturnCD.h"
#include "windows/instances/CBoss_WarLostPanel.h"
#include "windows/instances/CInstance_BattlesWonPanel.h"
#include "windows/instances/CInstance_WarLostPanel.h"
#include "windows/quests/CFullscreenDialogPanel.h"
#include "windows/quests/CNPCDialogPanel.h"
#include "windows/rewards/CChouQianReward_Panel.h"
#include "windows/rewards/CRewardTip_Panel.h"
#include "windows/social/CAddFriendList_Panel.h"
#include "windows/social/CDialog_Flowers.h"
#include "windows/social/CDialog_FriendInfo.h"
#include "windows/social/CFriendProperty_Panel.h"
#include "windows/spirits/CDialog_ZhanXing.h"
#include "windows/system/CHelpTip_Panel.h"
#include "windows/system/COpenModuleTip_Panel.h"
#include "windows/system/CWorldmapPanel.h"
#include "windows/teams/CDialog_TeamList.h"
#include "windows/teams/CSouShen_BattlesWonPanel.h"
#include "windows/teams/TeamFormation.h"

namespace qiv {

// A new panel needs a PanelSlot, its header above and a line here. The slot must be a constant
// known to the compiler, so a wrong slot or class name already fails in the build.
void registerPanels() {
    CPanelManager& panels = CPanelManager::getInstance();

    // Inventory
    panels.registerTooltip(TooltipKind::Item, &CItemInfoTooltipPanel::createPanel);

    // Rewards
    panels.registerPanel<PanelSlot::ChouQianReward, CChouQianReward_Panel>(
        &CChouQianReward_Panel::setChouQianRewardInfo);
    // The set function is only named here, not called. Changing its parameters changes what an
    // opener of this slot has to supply.
    panels.registerPanel<PanelSlot::RewardTip, CRewardTip_Panel>(&CRewardTip_Panel::setRewardTipInfo);

    // Heroes
    panels.registerTooltip(TooltipKind::Recruit, &CHero_RecruitInfo_Panel::createPanel);
    // Tooltips are keyed by TooltipKind and not by PanelSlot, so they are registered with a
    // function that makes them in place of a class.
    panels.registerTooltip(TooltipKind::HeroSeal, &CHeroSealTooltipPanel::createPanel);
    // Registered without a set function, so the opening hands this panel no data through the
    // registration. No header above bears the name of this class: it comes in through one of the
    // others.
    panels.registerPanel<PanelSlot::SkillList, CSkillList_Panel>();
    panels.registerPanel<PanelSlot::BianQiangTip, CBianQiangTip_Panel>();
    panels.registerPanel<PanelSlot::LianGong, CLianGong_Panel>();

    // Spirits
    panels.registerTooltip(TooltipKind::ZhanXing, &CZhanXingTip_Panel::createPanel);
    // The header of this one is among the common windows, not with those of the spirits.
    panels.registerTooltip(TooltipKind::YuanYing, &CYuanYingTip_Panel::createPanel);

    // Alchemy
    panels.registerPanel<PanelSlot::LianDanType, CLianDanType_Panel>(&CLianDanType_Panel::setStove);
    // The two alchemy panels have different set functions, so the data for one slot does not serve
    // for the other.
    panels.registerPanel<PanelSlot::LianDanInfo, CLianDanInfo_Panel>(&CLianDanInfo_Panel::setLianDanInfo);

    // Quests
    panels.registerPanel<PanelSlot::NPCDialog, CNPCDialogPanel>(&CNPCDialogPanel::setNPCId);
    // Takes a task where the panel above takes an NPC, so the two slots cannot be exchanged
    // without changing the argument as well.
    panels.registerPanel<PanelSlot::FullscreenDialog, CFullscreenDialogPanel>(&CFullscreenDialogPanel::setTaskId);

    // Instances
    panels.registerPanel<PanelSlot::InstanceWarLost, CInstance_WarLostPanel>(&CInstance_WarLostPanel::setPanelType);
    // Shares only the name `setPanelType` with the panel above. Each line points at the function
    // of its own class, and the two slots stay separate.
    panels.registerPanel<PanelSlot::BossWarLost, CBoss_WarLostPanel>(&CBoss_WarLostPanel::setPanelType);
    panels.registerPanel<PanelSlot::InstanceBattlesWon, CInstance_BattlesWonPanel>();
    panels.registerPanel<PanelSlot::BossReturnCD, CBoss_ReturnCD>();

    // Arena

    // Teams
    panels.registerPanel<PanelSlot::Password, CPassword_Panel>(&CPassword_Panel::setPassword_Panel);
    panels.registerPanel<PanelSlot::CreateTeam, CCreateTeam_Panel>();
    panels.registerPanel<PanelSlot::ChangeHero, CChangeHero_Panel>(&CChangeHero_Panel::setChangeHero_Panel);
    panels.registerPanel<PanelSlot::SouShenZhenfa, CSouShenZhenfa_Panel>();
    panels.registerPanel<PanelSlot::SouShenBattlesWon, CSouShen_BattlesWonPanel>();

    // Escort
    panels.registerPanel<PanelSlot::YaBaoInfo, CYaBaoInfo_Panel>(&CYaBaoInfo_Panel::setYaBaoInfo);
    // The list that belongs to the escort. The one registered below as AddFriendList is another
    // class in another slot.
    panels.registerPanel<PanelSlot::FriendList, CFriendList>();

    // Guild
    panels.registerPanel<PanelSlot::FactionInput, CFactionInput_Panel>(&CFactionInput_Panel::setUIType);

    // Social
    panels.registerPanel<PanelSlot::FriendProperty, CFriendProperty_Panel>(&CFriendProperty_Panel::setFriendInfo);
    // A slot of its own beside FriendProperty, with its own set function, so one can be opened
    // without the other.
    panels.registerPanel<PanelSlot::FriendYuanYing, CFriendYuanYing_Panel>(
        &CFriendYuanYing_Panel::setFriendYuanYingInfo);
    panels.registerPanel<PanelSlot::Flowers, CFlowers_Panel>(&CFlowers_Panel::setFlowersPanel);
    panels.registerPanel<PanelSlot::AddFriendList, CAddFriendList_Panel>();

    // Chat
    panels.registerPanel<PanelSlot::ChatUseYu, CChatUseYu_Panel>();

    // System
    panels.registerPanel<PanelSlot::Worldmap, CWorldmapPanel>();
    panels.registerPanel<PanelSlot::HelpTip, CHelpTip_Panel>(&CHelpTip_Panel::setHelpTipInfo);
    // The last two panels, unlike the world map, are told what to show when they open.
    panels.registerPanel<PanelSlot::OpenModuleTip, COpenModuleTip_Panel>(&COpenModuleTip_Panel::setOpenModuleInfo);
}

}  // namespace qiv
