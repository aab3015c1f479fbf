/*
 * Ties each listed dialog type to the function that creates its window, and gives the pairs to the
 * dialog manager. The window headers meet here, so code that names a dialog by its DialogTypeId
 * need not include the window's class. Some headers declare more than one window:
 * CDialog_FirstFlush, CDialog_MarriageHero and CDialog_FactionWar, for example, have no include of
 * their own name. An include that seems to have no row may therefore still be needed by another
 * one.
 */
#include "app/Windows.h"
#include "ui/CDialog.h"
#include "ui/CDialogManager.h"
#include "windows/alchemy/CDialog_LianDan.h"
#include "windows/alchemy/CDialog_LianDanItem.h"
#include "windows/arena/CDialog_TianTi.h"
#include "windows/arena/CDialog_TianTiRank.h"
#include "windows/escort/CBaiXian_Panel.h"
#include "windows/guild/CDialog_Faction.h"
#include "windows/guild/CDialog_FactionItem.h"
#include "windows/guild/CDialog_FactionLunDao.h"
#include "windows/guild/CDialog_FactionQianDao.h"
#include "windows/guild/GuildLists.h"
#include "windows/heroes/CDialog_BianQiang.h"
#include "windows/heroes/CDialog_DaoYou.h"
#include "windows/heroes/CDialog_DaoYou_Practice.h"
#include "windows/heroes/CDialog_DaoYou_Property.h"
#include "windows/heroes/CDialog_DaoYou_Seal.h"
#include "windows/heroes/CDialog_JingMai.h"
#include "windows/heroes/CDialog_Recruit.h"
#include "windows/heroes/CDialog_Zhenfa.h"
#include "windows/instances/AutoFightWindow.h"
#include "windows/instances/CDialog_EliteInstance.h"
#include "windows/instances/CDialog_Instance.h"
#include "windows/instances/CDialog_XiangMo.h"
#include "windows/inventory/CDialog_BuyItem.h"
#include "windows/inventory/CDialog_Item_Synthesis.h"
#include "windows/inventory/CDialog_Package.h"
#include "windows/inventory/CDialog_Shop.h"
#include "windows/inventory/CDialog_Storage.h"
#include "windows/inventory/CDialog_Strengthen.h"
#include "windows/quests/CDialog_Task.h"
#include "windows/rewards/CDialog_Activity.h"
#include "windows/rewards/CDialog_ChouQian.h"
#include "windows/rewards/CDialog_DailyLogin.h"
#include "windows/rewards/CDialog_Exchange.h"
#include "windows/rewards/CDialog_Helper.h"
#include "windows/rewards/CDialog_SignIn.h"
#include "windows/rewards/CDialog_User_TopUp.h"
#include "windows/social/CDialog_Flowers.h"
#include "windows/social/CDialog_Friend.h"
#include "windows/social/CDialog_FriendInfo.h"
#include "windows/social/CDialog_Marriage.h"
#include "windows/social/CDialog_Ranking.h"
#include "windows/spirits/CDialog_YuanYing.h"
#include "windows/spirits/CDialog_ZhanXing.h"
#include "windows/system/CDialog_About.h"
#include "windows/system/CDialog_LevelDownload.h"
#include "windows/system/CDialog_Notice.h"
#include "windows/system/CDialog_SystemSet.h"
#include "windows/teams/CDialog_SouShen.h"
#include "windows/teams/CDialog_TeamList.h"

namespace qiv {

// Passes on the addresses of the createDialog functions without calling them, so this function
// builds no window itself. A new dialog needs a DialogTypeId, a createDialog that converts to
// DialogFactory, the include and a row in the list. A function of the wrong type stops the build,
// but a forgotten row does not, because nothing here compares the list with the enumeration. A
// second call would hand the same pairs to the manager again.
void registerDialogs() {
    // The vector keeps the rows in their written order, and the group headings serve the reader
    // alone. It does not reject a repeated type as a map would, so each type should stand in one
    // row. Type and class names often differ, so search by the type: Hero leads to CDialog_DaoYou,
    // EliteOnhook to CDialog_JYFuBen_Onhook and BaiXian to CBaiXian_Panel. Swapping two factories
    // would still compile, since they share one type, and would tie each type to the other's
    // window.
    const std::vector<std::pair<DialogTypeId, DialogFactory>> factories{
        // Inventory
        {DialogTypeId::Shop, &CDialog_Shop::createDialog},
        {DialogTypeId::Storage, &CDialog_Storage::createDialog},
        {DialogTypeId::Package, &CDialog_Package::createDialog},
        {DialogTypeId::Strengthen, &CDialog_Strengthen::createDialog},
        {DialogTypeId::ItemSynthesis, &CDialog_Item_Synthesis::createDialog},
        {DialogTypeId::BuyItem, &CDialog_BuyItem::createDialog},

        // Rewards
        {DialogTypeId::Helper, &CDialog_Helper::createDialog},
        {DialogTypeId::TopUp, &CDialog_User_TopUp::createDialog},
        {DialogTypeId::Exchange, &CDialog_Exchange::createDialog},
        {DialogTypeId::Activity, &CDialog_Activity::createDialog},
        {DialogTypeId::SignIn, &CDialog_SignIn::createDialog},
        {DialogTypeId::DailyLogin, &CDialog_DailyLogin::createDialog},
        {DialogTypeId::ChouQian, &CDialog_ChouQian::createDialog},
        {DialogTypeId::FirstFlush, &CDialog_FirstFlush::createDialog},

        // Heroes
        {DialogTypeId::Hero, &CDialog_DaoYou::createDialog},
        {DialogTypeId::Recruit, &CDialog_Recruit::createDialog},
        {DialogTypeId::Zhenfa, &CDialog_Zhenfa::createDialog},
        {DialogTypeId::HeroPractice, &CDialog_DaoYou_Practice::createDialog},
        {DialogTypeId::JingMai, &CDialog_JingMai::createDialog},
        {DialogTypeId::HeroSeal, &CDialog_DaoYou_Seal::createDialog},
        {DialogTypeId::HeroProperty, &CDialog_DaoYou_Property::createDialog},
        {DialogTypeId::BianQiang, &CDialog_BianQiang::createDialog},

        // Spirits
        {DialogTypeId::ZhanXing, &CDialog_ZhanXing::createDialog},
        {DialogTypeId::YuanYing, &CDialog_YuanYing::createDialog},

        // Alchemy
        {DialogTypeId::LianDan, &CDialog_LianDan::createDialog},
        {DialogTypeId::LianDanItem, &CDialog_LianDanItem::createDialog},

        // Quests
        {DialogTypeId::Task, &CDialog_Task::createDialog},

        // Instances
        {DialogTypeId::Instance, &CDialog_Instance::createDialog},
        {DialogTypeId::FuBenOnhook, &CDialog_FuBen_Onhook::createDialog},
        {DialogTypeId::EliteInstance, &CDialog_EliteInstance::createDialog},
        {DialogTypeId::EliteOnhook, &CDialog_JYFuBen_Onhook::createDialog},
        {DialogTypeId::XiangMo, &CDialog_XiangMo::createDialog},

        // Arena
        {DialogTypeId::TianTi, &CDialog_TianTi::createDialog},
        {DialogTypeId::TianTiRank, &CDialog_TianTiRank::createDialog},

        // Teams
        {DialogTypeId::TeamList, &CDialog_TeamList::createDialog},
        {DialogTypeId::SouShen, &CDialog_SouShen::createDialog},

        // Escort
        {DialogTypeId::BaiXian, &CBaiXian_Panel::createDialog},

        // Guild
        {DialogTypeId::FactionWar, &CDialog_FactionWar::createDialog},
        {DialogTypeId::FactionLunDao, &CDialog_FactionLunDao::createDialog},
        {DialogTypeId::FactionQianDao, &CDialog_FactionQianDao::createDialog},
        {DialogTypeId::FactionInfo, &CDialog_FactionInfo::createDialog},
        {DialogTypeId::Faction, &CDialog_Faction::createDialog},
        {DialogTypeId::FactionItem, &CDialog_FactionItem::createDialog},
        {DialogTypeId::FactionList, &CDialog_FactionList::createDialog},
        {DialogTypeId::FactionApplyList, &CDialog_FactionApplyList::createDialog},
        {DialogTypeId::FactionMemberList, &CDialog_FactionMemberList::createDialog},
        {DialogTypeId::FactionRecord, &CDialog_FactionRecord::createDialog},

        // Social
        {DialogTypeId::FriendInfo, &CDialog_FriendInfo::createDialog},
        {DialogTypeId::Flowers, &CDialog_Flowers::createDialog},
        {DialogTypeId::Ranking, &CDialog_Ranking::createDialog},
        {DialogTypeId::Friend, &CDialog_Friend::createDialog},
        {DialogTypeId::Marriage, &CDialog_Marriage::createDialog},
        {DialogTypeId::MarriageHero, &CDialog_MarriageHero::createDialog},

        // System
        {DialogTypeId::SystemSet, &CDialog_SystemSet::createDialog},
        {DialogTypeId::About, &CDialog_About::createDialog},
        {DialogTypeId::Notice, &CDialog_Notice::createDialog},
        {DialogTypeId::LevelDownload, &CDialog_LevelDownload::createDialog},
    };
    // One call is made for each row, from the top down; the Shop row becomes
    // registerDialog(DialogTypeId::Shop, &CDialog_Shop::createDialog). The loop variables refer
    // into the local list, which is destroyed when the function returns, so the manager must not
    // hold on to references to them.
    for (const auto& [type, factory] : factories) CDialogManager::getInstance().registerDialog(type, factory);
}

}  // namespace qiv
