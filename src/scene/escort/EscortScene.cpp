/*
 * Runs the escort road: it scrolls the scenery, has EscortManager put the carts in place and
 * refreshes the panel each frame. A touch on a cart stores the place and the owner's code and then
 * posts a note, which this same scene observes to open the menu. Entering and leaving are both
 * reported over the game channel, and leaving also removes the players from the manager.
 */
#include "scene/escort/EscortScene.h"

#include "engine/Director.h"
#include "host/Host.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/EscortRequests.h"
#include "scene/CSceneManager.h"
#include "scene/FightGains.h"
#include "scene/escort/CPanel_Escort.h"
#include "scene/escort/EscortPlayer.h"
#include "ui/CPanelManager.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr int kSceneryCopies = 3;
// One point every two frames, so 60 frames move the road by 30 points.
constexpr int kFramesPerPoint = 2;

}  // namespace

EscortScene::EscortScene() {
    setKeysEnabled(true);
    setTouchEnabled(true);
    animationCache().clear();
    director().purgeCachedData();
    addScenery();
    addEscortPanel();
}

void EscortScene::addScenery() {
    scenery_->setPosition(director().visibleOrigin() + Vec2(0, director().visibleSize().height / 2));
    for (int copy = 0; copy < kSceneryCopies; ++copy) {
        Sprite* road = scenery_->add<Sprite>("images/escort/escort_bg_1.jpg");
        road->place(anchor::left, {static_cast<float>(copy) * road->width(), 0});
    }
}

void EscortScene::addEscortPanel() {
    const Ref<CPanel_Escort> panel = CPanel_Escort::createPanel();
    addChild(panel);
    panel_ = panel;
}

void EscortScene::onEnter() {
    Layer::onEnter();
    // Carts that are already known go onto the road now; the observer below catches later changes.
    onPlayerListChange();
    observe(note::ESCORTPLAYER_UPDATE, &EscortScene::onPlayerListChange);
    observe(note::SHOW_PLAYERMENU, [this] { CPanelManager::getInstance().openYaBaoPanel(lastTouch_); });
    CMessageHandlerCollection::CG_ESCORT_ENTER_Generator(gameChannel(), true);
    frames_ = 0;
    schedule("update", 0, [this] { update(); });

    CSceneManager& scenes = CSceneManager::getInstance();
    scenes.addMoveNoticePanel(*this);
    scenes.addFlowersGet_Panel(*this);
    scenes.addPopupNotifyPanel(*this);
}

void EscortScene::onExit() {
    CMessageHandlerCollection::CG_ESCORT_ENTER_Generator(gameChannel(), false);
    EscortManager::sharedManager().removeAllPlayers();
    Layer::onExit();
}

void EscortScene::update() {
    if (++frames_ == kFramesPerPoint) {
        frames_ = 0;
        scrollScenery();
    }
    if (panel_) panel_->onUpdateStatus();

    // A robbery's outcome arrives while this scene is still running, and must wait until the fight has been watched.
    if (CSceneManager::getInstance().isSwitching()) return;
    announceFightGains();
    // The flag is cleared as it is read, so the tip opens once for each time it is set.
    if (std::exchange(player().showTipAfterFight, false)) CPanelManager::getInstance().openBianQiangTipPanel();
}

void EscortScene::scrollScenery() {
    const float origin = director().visibleOrigin().x;
    const float x = scenery_->position().x - 1;
    // The copies look alike, so going back by one copy's width cannot be seen. With an origin of 0
    // and a width of 800, the step from -799 gives -800, and -800 + 800 <= 0 puts the road back at
    // 0.
    scenery_->setPositionX(x + scenery_->firstChild()->width() <= origin ? origin : x);
}

void EscortScene::onPlayerListChange() {
    EscortManager::sharedManager().updateInScene(*carts_, &EscortPlayer::create);
}

bool EscortScene::onTouchBegan(const Touch& touch) {
    EscortManager& escort = EscortManager::sharedManager();
    // Stored before the note is posted, because its observer opens the menu at this place.
    lastTouch_ = convertToNode(touch.location);
    const std::int64_t ownerCode = escort.hitTest(lastTouch_);
    if (ownerCode == 0) return false;
    escort.selectedCartCode = ownerCode;
    post(note::SHOW_PLAYERMENU);
    return true;
}

void EscortScene::onKey(Key key) {
    if (key == Key::Back) host().exitGame();
}

}  // namespace qiv
