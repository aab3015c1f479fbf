/*
 * The main world is set up in two steps. The constructor builds what belongs to this scene: the
 * map, the player's figure and the experience bar. onEnter() then adopts the shared panels from
 * CSceneManager, fills in current values and starts observing changes, and update() runs once
 * afterwards to deliver what waited. teamOverlay() decides from the map id whether an overlay
 * replaces the function keys.
 */
#include "scene/MainScene.h"

#include <optional>

#include "configs/ConfigCenter.h"
#include "engine/Director.h"
#include "host/Host.h"
#include "model/actors/ScenePlayer.h"
#include "model/user/CUserManager.h"
#include "scene/CSceneManager.h"
#include "scene/FightGains.h"
#include "scene/map/ScrollBGLayer.h"
#include "services/SoundManager.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/widgets/Progress.h"
#include "util/Notes.h"
#include "util/Saturate.h"
#include "windows/common/DailyWindows.h"
#include "windows/quests/TaskTrackPanel.h"

namespace qiv {
namespace {

constexpr int kTag = 1999;
constexpr int kExpBarZ = 2;
constexpr int kExpBarSegments = 10;
constexpr float kExpBarMargin = 5;
constexpr float kExpBarHeight = 16;
// CSceneManager::onUpdateNavMenu() reads 10 as last digit 0, menu hidden, and above 9, quick.
constexpr int kHideMenuQuickly = 10;

/// On a team's maps, what stands in place of the function keys.
std::optional<TeamOverlay> teamOverlay() {
    if (tables().map.isTeamInstanceMap(player().mapId)) return TeamOverlay::SidePanel;
    if (tables().map.isTeamInstanceFloorMap(player().mapId)) return TeamOverlay::LeaveFloor;
    return std::nullopt;
}

bool isOnTeamMap() {
    return teamOverlay().has_value();
}

void showTipAfterLostFight() {
    // Reading the flag clears it, so the tip comes once. As long as update() does not get here,
    // the flag stays set and the tip stays due.
    if (!std::exchange(player().showTipAfterFight, false)) return;
    if (std::exchange(player().bossFight, false)) {
        CPanelManager::getInstance().openBoss_ReturnCD();
    } else {
        CPanelManager::getInstance().openBianQiangTipPanel();
    }
}

}  // namespace

MainScene::MainScene() {
    setKeysEnabled(true);
    setTag(kTag);
    // The last scene's pictures go before the map's are loaded.
    animationCache().clear();
    director().purgeCachedData();
    frameCache().addSheet("UIRES/ccbResources/control_common.plist");
    post(note::LOADING_PROGRESS, 30);

    // The map has to exist before addScenePlayer(), which places figures through map_.
    map_ = add<ScrollBGLayer>();
    map_->setMapId(player().mapId);
    post(note::LOADING_PROGRESS, 60);

    if (player().scenePlayer) addScenePlayer(*player().scenePlayer, true);
    addExpBar();
    // Team maps go without the task tracker.
    if (isOnTeamMap()) return;
    add<TaskTrackPanel>();
    post(note::LOADING_PROGRESS, 100);
}

void MainScene::addExpBar() {
    const auto bar = ExpProgress::createWithSpriteFrameName("progress.png", "progress_black.png", "progress_box.png",
                                                            kExpBarSegments, true);
    bar->place(anchor::bottomLeft, {kExpBarMargin, kExpBarMargin});
    // The margin is left on both sides: 960 wide gives a bar of 950.
    bar->setContentSize({director().visibleSize().width - 2 * kExpBarMargin, kExpBarHeight});
    addChild(bar, kExpBarZ);
    // A plain pointer is enough, because the bar lives as long as this layer keeps it as a child.
    expBar_ = bar;
}

void MainScene::addTeamOverlay(TeamOverlay which) {
    // Entering again keeps the overlay already made. If none could be made, the member is still
    // null and the next entry tries again.
    if (teamOverlay_) return;
    teamOverlay_ = CSceneManager::getInstance().createOverlay(which);
    if (!teamOverlay_) return;
    teamOverlay_->setPosition({});
    addChild(teamOverlay_);
}

void MainScene::addScenePlayer(ScenePlayer& figure, bool isSelf) {
    map_->addScenePlayer(figure, isSelf);
}

void MainScene::onEnter() {
    Layer::onEnter();
    CSceneManager& scenes = CSceneManager::getInstance();
    scenes.addUserHeadPanel(*this);
    scenes.addChatPanel(*this);
    scenes.addNavMenu(*this);
    if (const auto overlay = teamOverlay()) {
        addTeamOverlay(*overlay);
    } else {
        scenes.addTopMenu(*this);
    }
    scenes.addPopupNotifyPanel(*this);
    SoundManager::sharedManager().playNormalMusic();
    // The notifications observed below only tell of later changes, so the bar and the other
    // players are brought up to date by hand first.
    onUpdateLevelExp();
    onPlayerListChange();
    scenes.addMoveNoticePanel(*this);
    scenes.addFlowersGet_Panel(*this);

    observe(note::SCENEPLAYER_CHANGED, &MainScene::onPlayerListChange);
    observe(note::SELF_MAIN_HERO_CHANGE, &MainScene::onUpdateLevelExp);
    observe(note::HIDE_OTHERS, [] { CUserManager::getInstance().updateVisibleInScene(!player().hideOthers); });
    // Comes after the chat strip and the menu were adopted, and starts the scene with the strip in
    // place of the menu.
    post(note::NAVMENU_SHOW, kHideMenuQuickly);
    // Put off until the scene has finished entering, so the windows and hints open on top of it.
    scheduleOnce("update", 0, [this] { update(); });
}

void MainScene::update() {
    openNextDailyWindow();
    announceFightGains();
    // Behind the download prompt the tip would be lost, so it waits for the next time.
    if (!CDialogManager::getInstance().checkDownload()) showTipAfterLostFight();
}

void MainScene::onUpdateLevelExp() {
    expBar_->setValue(player().getCurExp());
    expBar_->setMaxValue(saturate(player().getMaxExp()));
}

void MainScene::onPlayerListChange() {
    CUserManager::getInstance().updateInScene(*map_);
}

void MainScene::onKey(Key key) {
    if (key == Key::Back) host().exitGame();
}

}  // namespace qiv
