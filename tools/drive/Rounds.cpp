/*
 * Walks the running game through its windows, opening and closing them one after another, and
 * counts what is alive so that leaks can be told. Two tables map a panel slot to the action that
 * opens it, one for the town and one for the escort road; openPanel looks in both and then waits
 * until the panel manager reports the slot open. The full round does dialogs, the chat window,
 * town panels and tooltips first, and goes on the road last. Apart from the login helper, the
 * functions expect the game to be in the right scene already.
 */
#include "tools/drive/Rounds.h"

#include <fmt/core.h>

#include <functional>

#include "engine/Director.h"
#include "engine/Label.h"
#include "model/manager/BossManager.h"
#include "model/manager/GuideUiId.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserOwn.h"
#include "scene/CSceneManager.h"
#include "scene/login/FrontScreen.h"
#include "ui/CDialogManager.h"
#include "ui/CPanel.h"
#include "ui/CPanelManager.h"
#include "ui/animation/OffsetSprite.h"

namespace qiv {
namespace {

/// The time a window is given to slide into place and have its requests answered, and to go again.
constexpr float kSettle = 0.5f;
/// A master who stands in the starting town, and a story task that the veteran has had.
constexpr int kTownMaster = 501;
constexpr int kStoryTask = 14;
/// The escort key's place in the guide.
constexpr int kEscortKey = 20;

CPanelManager& panels() {
    return CPanelManager::getInstance();
}

Vec2 middle() {
    return director().visibleSize().center();
}

/// How each built panel slot is opened in the town, filled with what the veteran has about.
const std::map<PanelSlot, std::function<void()>>& townOpenings() {
    // Built on the first call, but each action runs only when its slot is opened, so player, hero
    // and team data are read at that moment.
    static const std::map<PanelSlot, std::function<void()>> openings{
        {PanelSlot::Waiting, [] { panels().openWaitingPanel(); }},
        {PanelSlot::NPCDialog, [] { panels().openNPCDialog(kTownMaster); }},
        {PanelSlot::Worldmap, [] { panels().openWorldmap(); }},
        {PanelSlot::InstanceWarLost, [] { panels().openInstance_WarLost(0); }},
        {PanelSlot::BossWarLost, [] { panels().openBoss_WarLost(0); }},
        {PanelSlot::InstanceBattlesWon, [] { panels().openInstance_BattlesWonPanel(); }},
        {PanelSlot::BossReturnCD,
         [] {
             // A wait that is over soon after the panel has been closed again.
             BossManager::sharedManager().initDieCD(2);
             panels().openBoss_ReturnCD();
         }},
        {PanelSlot::FullscreenDialog, [] { panels().openFullscreenDialog(kStoryTask); }},
        {PanelSlot::OpenModuleTip,
         [] { panels().openModuleDialog(kEscortKey, static_cast<int>(GuideUiType::NavigationKey), {}); }},
        {PanelSlot::FriendProperty,
         [] {
             // The player stands in for the friend, so that no second account is needed.
             const CUserOwn& self = player();
             panels().openFriendPropertyPanel(self.userCode, self.nickName, FriendPropertyMode::Map, middle(), 0);
         }},
        {PanelSlot::FriendYuanYing,
         [] {
             const CUserHero* hero = player().getMainHero();
             panels().openFriendYuanYingPanel(hero ? hero->heroId : 0);
         }},
        {PanelSlot::Flowers, [] { panels().openFlowersPanel(0); }},
        {PanelSlot::FriendList, [] { panels().openFriendList_Panel(); }},
        {PanelSlot::ChatUseYu, [] { panels().openChatUseYu_Panel(); }},
        {PanelSlot::AddFriendList, [] { panels().openAddFriendList_Panel(); }},
        {PanelSlot::FactionInput, [] { panels().openFactionInputPanel(1); }},
        {PanelSlot::HelpTip, [] { panels().openHelpTipPanel(HelpTipId::Hero, middle()); }},
        {PanelSlot::SkillList, [] { panels().openSkillListPanel(); }},
        {PanelSlot::BianQiangTip, [] { panels().openBianQiangTipPanel(); }},
        {PanelSlot::ChouQianReward, [] { panels().openChouQianRewardPanel(1); }},
        {PanelSlot::RewardTip, [] { panels().openRewardTipPanel(RewardTipKind::Recruit, 0); }},
        {PanelSlot::LianGong, [] { panels().openLianGongPanel(); }},
        {PanelSlot::LianDanType, [] { panels().openLianDanType_Panel(0); }},
        {PanelSlot::LianDanInfo, [] { panels().openLianDanInfo_Panel(0, false); }},
        {PanelSlot::Password,
         [] {
             // The first room's key serves if there are rooms, otherwise 0, so that the panel
             // opens either way.
             const auto& rooms = TeamManager::sharedManager().teams;
             panels().openPasswordPanel(rooms.empty() ? 0 : rooms.begin()->first);
         }},
        {PanelSlot::CreateTeam, [] { panels().openCreateTeamPanel(0); }},
        {PanelSlot::ChangeHero, [] { panels().openChangeHeroPanel(0); }},
        {PanelSlot::SouShenZhenfa, [] { panels().openSouShenZhenfaPanel(0); }},
        {PanelSlot::SouShenBattlesWon, [] { panels().openSouShen_BattlesWonPanel(); }},
    };
    return openings;
}

/// Those that show what is on the escort road; a tap on a cart opens its tooltip.
const std::map<PanelSlot, std::function<void(GameDriver&)>>& roadOpenings() {
    // The cart is looked up at the moment of the tap; without one on the road, someonesCart
    // throws.
    static const std::map<PanelSlot, std::function<void(GameDriver&)>> openings{
        {PanelSlot::YaBaoInfo, [](GameDriver& game) { game.tap(someonesCart(game).worldPosition() + Vec2(0, 40)); }},
    };
    return openings;
}

void openAndCloseEveryDialog(GameDriver& game) {
    CDialogManager& dialogs = CDialogManager::getInstance();
    for (const DialogTypeId type : dialogs.builtDialogs()) {
        dialogs.openDialog(type);
        // Asked at once, since a window may close itself within its first frames.
        if (!dialogs.isOpen(type)) throw DriveError(fmt::format("dialog {} does not open", static_cast<int>(type)));
        game.wait(kSettle);
        // Names no dialog, so each one is closed before the next is opened.
        dialogs.closeDialog();
        game.wait(kSettle);
    }
}

// The window outlives its time on the scene, so a pointer alone proves nothing: it must also have
// a parent and be visible.
bool chatWindowShows() {
    const Node* window = CSceneManager::getInstance().getPanel(HudPanel::ChatWindow);
    return window && window->parent() && window->isVisible();
}

/// The chat window lives as long as the game, and goes on and off the scene; it is closed as a player closes it.
void openAndCloseTheChatWindow(GameDriver& game) {
    CSceneManager::getInstance().addChatChannel();
    if (!game.waitUntil(chatWindowShows, kSettle)) throw DriveError("the chat window does not open");
    game.wait(kSettle);
    // The escort road's leave button goes by the same name; the tap takes the frontmost shown
    // node.
    game.tap("OnClickLeaveBtnCallBack");
    if (!game.waitUntil([] { return !chatWindowShows(); }, kSettle)) throw DriveError("the chat window does not close");
    game.wait(kSettle);
}

void closeWhenSettled(GameDriver& game, PanelSlot slot) {
    game.wait(kSettle);
    panels().close(slot);
    game.wait(kSettle);
}

// Slots for the road are set aside, so that the trip is made once. With the slots Waiting,
// YaBaoInfo and Worldmap built, Waiting and Worldmap open in the first loop, then come the
// tooltips, and YaBaoInfo follows on the road.
void openAndCloseEveryPanel(GameDriver& game) {
    std::vector<PanelSlot> onTheRoad;
    for (const PanelSlot slot : panels().builtSlots()) {
        if (opensOnTheRoad(slot)) {
            onTheRoad.push_back(slot);
        } else {
            openPanel(game, slot);
            closeWhenSettled(game, slot);
        }
    }
    // All kinds share one slot, so each must be closed before the next: expectOpen would otherwise
    // be content with the tooltip still there.
    for (const TooltipKind kind : panels().builtTooltips()) {
        openTooltip(game, kind);
        closeWhenSettled(game, PanelSlot::Tooltip);
    }
    if (onTheRoad.empty()) return;

    goOnTheRoad(game);
    for (const PanelSlot slot : onTheRoad) {
        openPanel(game, slot);
        closeWhenSettled(game, slot);
    }
    game.tap("OnClickLeaveBtnCallBack");
    game.waitForScene(SceneTypeId::Main);
    game.wait(kSettle);
}

// Asks after each frame for up to kSettle, since a panel opened by a tap may need some frames to
// appear.
void expectOpen(GameDriver& game, PanelSlot slot) {
    if (!game.waitUntil([slot] { return panels().isOpen(slot); }, kSettle)) {
        throw DriveError(fmt::format("panel slot {} does not open", static_cast<int>(slot)));
    }
}

}  // namespace

LiveCounts liveCounts() {
    FrontScreen::purgeCaches();
    // Both counts are plain integers, so their order here must follow the members of LiveCounts.
    return {RefCounted::liveCount(), Texture::liveCount()};
}

void openAndCloseEveryWindow(GameDriver& game) {
    openAndCloseEveryDialog(game);
    openAndCloseTheChatWindow(game);
    openAndCloseEveryPanel(game);
}

// Null becomes an empty function, which the caller must test for, as calling it throws
// std::bad_function_call.
std::function<void()> townOpening(PanelSlot slot) {
    const auto opening = townOpenings().find(slot);
    return opening == townOpenings().end() ? nullptr : opening->second;
}

// An entry in the road table is all that decides this, so a new road panel needs only to be added
// there.
bool opensOnTheRoad(PanelSlot slot) {
    return roadOpenings().contains(slot);
}

// Does not travel: the caller must be in the town or on the road as the slot requires. The road
// table is asked first and would win if a slot stood in both.
void openPanel(GameDriver& game, PanelSlot slot) {
    if (const auto opening = roadOpenings().find(slot); opening != roadOpenings().end()) {
        opening->second(game);
    } else if (const auto opening = townOpenings().find(slot); opening != townOpenings().end()) {
        opening->second();
    } else {
        throw DriveError(fmt::format("the rounds do not know how to open panel slot {}", static_cast<int>(slot)));
    }
    expectOpen(game, slot);
}

void openTooltip(GameDriver& game, TooltipKind kind) {
    panels().openTooltip(kind, middle());
    expectOpen(game, PanelSlot::Tooltip);
}

void goOnTheRoad(GameDriver& game) {
    game.tap("mNGKeyBtn12");
    // The scene counts as Escort only once the switch is over, so the wait for the carts starts on
    // the road itself.
    game.waitForScene(SceneTypeId::Escort);
    game.wait(1);  // The carts come onto the road.
}

void logOutAndIn(GameDriver& game) {
    CSceneManager::getInstance().logOut();
    // enterWorld begins by tapping a button of the login screen, so that screen must be there
    // first.
    game.waitForScene(SceneTypeId::Login);
    game.enterWorld();
}

// Knows a cart by its name label: the label hangs on an OffsetSprite, and that sprite's parent is
// the cart. The player's own name is passed over, and the first match in drawing order is taken. A
// label without a parent fails the cast and is skipped. The reference holds only as long as the
// node lives, so use it at once.
Node& someonesCart(GameDriver& game) {
    for (Label* label : game.findAll<Label>()) {
        if (label->text() != player().nickName && dynamic_cast<OffsetSprite*>(label->parent())) {
            return *label->parent()->parent();
        }
    }
    throw DriveError("no cart is on the road");
}

}  // namespace qiv
