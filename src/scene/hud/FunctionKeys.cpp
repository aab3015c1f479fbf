/*
 * Ties each key to its pictures, to what a tap on it does and, for some, to a check that makes it
 * spark. The checks read the player's state and the shared managers when they are called and store
 * nothing, so a caller has to ask again after the notification named in the same row. A row's
 * place in the table is its slot number, so a row inserted in the middle shifts the slot of every
 * row after it.
 */
#include "scene/hud/FunctionKeys.h"

#include "model/manager/BossManager.h"
#include "model/manager/EscortManager.h"
#include "model/manager/TeamInstanceManager.h"
#include "model/user/CUserActivitiesManager.h"
#include "model/user/CUserAlchemyManager.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserSocial.h"
#include "model/user/CUserTournamentManager.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// The viewed user is set to the player before the window is toggled, replacing whoever was viewed
// last.
void openOwnFurnaces() {
    player().alchemy().viewedUserCode = player().userCode;
    player().alchemy().viewedUserName = player().nickName;
    toggleWindow<DialogTypeId::LianDan>();
}

void openEliteInstance() {
    player().instances().openEliteInstance();
}

// Posts a notification instead of opening a window, and does nothing when checkDownload() returns
// true.
void enterEscortRoad() {
    if (!CDialogManager::getInstance().checkDownload()) post(note::ENTER_ESCORTSCENE);
}

// The same download check as for the escort road comes first, and here too true means that nothing
// opens.
void openTeamList() {
    if (!CDialogManager::getInstance().checkDownload()) toggleWindow<DialogTypeId::TeamList>();
}

// Serves its row twice, as the spark check and as the one that decides whether the key is shown,
// so both always give the same answer.
bool firstTopUpOffered() {
    return player().activities().firstRechargeOffered;
}

// Both conditions have to hold: a pending award does not count while the end time is anything but
// 0.
bool onlineAwardDue() {
    const CUserActivitiesManager& activities = player().activities();
    return activities.onlineAwardEndTime == 0 && activities.onlineAwardPending != 0;
}

// A next card time other than 0 makes this false even when flips are left, and so does reaching
// the daily number of flips.
bool dailyCardDue() {
    const CUserActivitiesManager& activities = player().activities();
    return activities.nextCardTime == 0 && activities.cardFlipsUsed < CUserActivitiesManager::kDailyCardFlips;
}

bool meridianReady() {
    return player().hasCanUpgradeChannel();
}

// One of the two counts above zero is enough; it is false only when there is neither a gain nor an
// empty place.
bool furnaceWaiting() {
    return player().alchemy().getGainCount() > 0 || player().alchemy().getEmptyCount() > 0;
}

bool copperOnSale() {
    return player().canBuyCopper();
}

// Fights left do not count until the cooldown end is back at 0.
bool arenaFightReady() {
    return player().tournament().fightCdEnd == 0 && player().tournament().fightsLeft > 0;
}

// The seconds left may fall below zero, and that counts as over, just as 0 does.
bool escortReady() {
    const EscortManager& escort = EscortManager::sharedManager();
    return escort.escortsLeft > 0 && escort.escortSecondsLeft <= 0;
}

bool bossAlive() {
    return BossManager::sharedManager().hasBoss();
}

bool teamRunLeft() {
    return TeamInstanceManager::sharedManager().freeResetsLeft > 0;
}

// With a partner code of 0 this is true at once and canGrow() is not asked; with any other code
// canGrow() decides.
bool marriageWaiting() {
    return player().social().partnerCode == 0 || player().social().canGrow();
}

using Id = GuideUiId;
using Window = DialogTypeId;

// clang-format off
constexpr FunctionKey kKeys[] = {
    {{Id::Activities, openWindow<Window::Activity>}, "ngkey_huodongup.png", "ngkey_huodongdown.png"},
    {{Id::CheckIn, openWindow<Window::SignIn>}, "ngmenu_sign.png", "ngmenu_signdown.png"},
    {{Id::FirstTopUp, toggleWindow<Window::FirstFlush>}, "ngkey_shouchongup.png", "ngkey_shouchongdown.png",
     firstTopUpOffered, {}, firstTopUpOffered},
    {{Id::Lottery, openWindow<Window::ChouQian>}, "ngmenu_lingqian.png", "ngmenu_lingqiandown.png",
     onlineAwardDue, note::ONLINE_SPARK_CHANGE},
    {{Id::None, openWindow<Window::DailyLogin>}, "ngmenu_everyday.png", "ngmenu_everydaydown.png",
     dailyCardDue, note::EACHDAY_SPARK_CHANGE},
    {{Id::Meridians, toggleWindow<Window::JingMai>}, "ngmenu_jingmaiup.png", "ngmenu_jingmaidown.png",
     meridianReady, note::CHANNEL_SPARK_CHANGE},
    {{Id::Alchemy, openOwnFurnaces}, "ngmenu_liandanup.png", "ngmenu_liandandown.png",
     furnaceWaiting, note::DRAG_SPARK_CHANGE},
    {{Id::BuyCopper, toggleWindow<Window::BuyItem>}, "ngkey_tongbi.png", "ngkey_tongbidown.png",
     copperOnSale, note::ZHAOCAI_SPARK_CHANGE},
    {{Id::None, openWindow<Window::Notice>}, "ngkey_notice.png", "ngkey_noticedown.png"},
    {{Id::Ranking, openWindow<Window::Ranking>}, "ngkey_paihangup.png", "ngkey_paihangdown.png"},
    {{Id::EliteInstance, openEliteInstance}, "ngkey_fubenup.png", "ngkey_fubeidown.png"},
    {{Id::Arena, openWindow<Window::TianTi>}, "ngkey_tiantiup.png", "ngkey_tiantidown.png",
     arenaFightReady, note::TOURNAMENT_SPARK_CHANGE},
    {{Id::Escort, enterEscortRoad}, "ngkey_baixianup.png", "ngkey_baixiandown.png",
     escortReady, note::ESCORT_SPARK_CHANGE},
    {{Id::Boss, openWindow<Window::XiangMo>}, "ngkey_xiangmoup.png", "ngkey_xiangmodown.png",
     bossAlive, note::BOSS_SPARK_CHANGE},
    {{Id::GuildWar}, "ngkey_xianzhanup.png", "ngkey_xianzhandown.png"},
    {{Id::TeamInstance, openTeamList}, "ngkey_soushendown.png", "ngkey_soushenup.png",
     teamRunLeft, note::TEAM_SPARK_CHANGE},
    {{Id::Helper, toggleWindow<Window::Helper>}, "ngkey_thehelper.png", "ngkey_thehelperdown.png"},
    {{Id::None, toggleWindow<Window::BianQiang>}, "ngkey_changqiangup.png", "ngkey_changqiangdown.png"},
    {{Id::None, toggleWindow<Window::Exchange>}, "ngkey_duihuanup.png", "ngkey_duihuandown.png"},
    {{Id::Marriage, toggleWindow<Window::Marriage>}, "ngkey_Marriage.png", "ngkey_Marriagedown.png",
     marriageWaiting, note::MARRIAGE_SPARK_CHANGE},
};
// clang-format on

}  // namespace

// The table lives as long as the program, so a caller may keep the span.
std::span<const FunctionKey> functionKeys() {
    return kKeys;
}

}  // namespace qiv
