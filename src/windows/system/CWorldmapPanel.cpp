/*
 * On entry, builds a button for each map that is not hidden and a scaled copy of the player's
 * figure, and on exit removes them again. A click stores the target map in player() and starts the
 * copy's walk; its arrival either closes the panel or asks the server for the target map. Because
 * the target lives in player(), one that was set before the panel opened starts a walk on entry,
 * and leaving the panel clears it.
 */
#include "windows/system/CWorldmapPanel.h"

#include "configs/ConfigCenter.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "model/actors/ScenePlayer.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/SceneRequests.h"
#include "services/Hints.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr float kAvatarScale = 0.7f;

const MAP_INFO* findMap(int mapId) {
    const MAP_INFO* map = tables().map.getMapInfo(mapId);
    softAssert(map, "CWorldmapPanel::moveTo, map id wrong!");
    return map;
}

bool isWithinReach(const MAP_INFO& map) {
    return player().level >= map.levelLimit;
}

}  // namespace

Ref<CPanel> CWorldmapPanel::createPanel() {
    return CWorldmapPanel_Loader::load("UIRES/Worldmap_Panel.ccbi");
}

void CWorldmapPanel::bind(LayoutBinder& layout) {
    layout.member("mMapImage", mMapImage);
    layout.member("mBtnLeft", mBtnLeft);
    layout.selector("onClickLeftBtn", [this] { close(); });
}

void CWorldmapPanel::onEnter() {
    CPanel::onEnter();
    frameCache().addSheet("images/map/worldmap.plist");
    for (const auto& [id, map] : tables().map.rows()) {
        if (!map.hidden) addMapButton(map);
    }
    // Needs the buttons to exist, since it goes through mapButtons_ and shows those whose level
    // limit the player has reached.
    onUpdateMapState();
    addAvatar();

    const Size screen = director().visibleSize();
    const Size button = mBtnLeft->contentSize();
    mBtnLeft->setEnabled(true);
    mBtnLeft->setPosition({screen.width - (button.width + button.height) / 2, screen.height - button.height});
    observe(note::SELF_MAIN_HERO_CHANGE, &CWorldmapPanel::onUpdateMapState);
    // Has to come after addAvatar, because moveTo returns at once when there is no figure to walk.
    if (player().targetMap > 0) moveTo(player().targetMap);
}

void CWorldmapPanel::onExit() {
    player().targetMap = 0;
    // The figure and the buttons are held by plain pointers, so the members are emptied as the
    // nodes are removed, and the next onEnter starts from nothing.
    if (avatar_) std::exchange(avatar_, nullptr)->removeFromParent();
    for (Button* button : std::exchange(mapButtons_, {})) button->removeFromParent();
    CPanel::onExit();
}

void CWorldmapPanel::addMapButton(const MAP_INFO& map) {
    auto* button = mapButtons_.emplace_back(mMapImage->add<Button>(map.imageFolder + ".png"));
    button->setName(fmt::format("map{}", map.id));
    button->setTag(map.id);
    button->setPosition(map.point);
    button->setTrigger(ButtonTrigger::TouchDown);
    button->setAction([this](Button& sender) { onClickMap(sender.tag()); });
}

void CWorldmapPanel::addAvatar() {
    if (!player().scenePlayer) return;
    const Ref<ScenePlayer> avatar = player().scenePlayer->clone();
    avatar->setScale(kAvatarScale);
    // The speed shrinks with the figure, after its fraction is dropped: 150.8 becomes 150, then
    // 105.
    avatar->speed = std::trunc(avatar->speed) * kAvatarScale;
    if (const MAP_INFO* here = findMap(player().mapId)) avatar->setPosition(here->point);
    avatar->setCallback(*this, {}, [this](ScenePlayer&) { playerArriveCallback(); });
    mMapImage->addChild(avatar);
    avatar_ = avatar;
}

void CWorldmapPanel::onUpdateMapState() {
    // A map whose row has gone since the button was made, with a table read again, is no longer offered.
    for (Button* button : mapButtons_) {
        const MAP_INFO* map = tables().map.getMapInfo(button->tag());
        button->setVisible(map && isWithinReach(*map));
    }
}

void CWorldmapPanel::onClickMap(int mapId) {
    post(note::UPDATE_FIND_PATH);
    player().targetHotspot = 0;
    player().targetMap = mapId;
    moveTo(mapId);
}

void CWorldmapPanel::moveTo(int mapId) {
    const MAP_INFO* map = findMap(mapId);
    if (!map || !avatar_) return;
    if (!isWithinReach(*map)) return showHint("ERROR_MAP_LEVELLIMIT");
    // Stays disabled during the walk; playerArriveCallback enables it again.
    mBtnLeft->setEnabled(false);
    avatar_->runToPlace(map->point);
}

void CWorldmapPanel::playerArriveCallback() {
    mBtnLeft->setEnabled(true);
    // The target is the map the player is already on, so there is no journey to ask for.
    if (player().targetMap == player().mapId) {
        close();
    } else if (player().targetMap > 0) {
        CMessageHandlerCollection::CG_SCENE_PLAYER_CLICK_Generator(gameChannel(), player().targetMap);
    }
}

}  // namespace qiv
