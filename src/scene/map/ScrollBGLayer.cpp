/*
 * Builds a map as a strip of pictures with residents, hot spots and figures as its children,
 * scrolls it under the player's own figure and turns touches into walks. setMapId lays the strip
 * before it adds what stands on it; addScenePlayer then hands over the player's figure, without
 * which the ground takes no touch. A touch reaches the figure through walkTo, and the figure
 * reports back through callbacks: moving shifts the camera, arriving runs the errand noted in
 * player() and clears it, breaking off only clears it.
 */
#include "scene/map/ScrollBGLayer.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>

#include "configs/ConfigCenter.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "model/manager/BossManager.h"
#include "model/manager/TeamInstanceManager.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserManager.h"
#include "network/GameServerChannel.h"
#include "network/requests/SceneRequests.h"
#include "scene/map/Markers.h"
#include "scene/map/SceneHotSpot.h"
#include "scene/map/SceneNPC.h"
#include "ui/CPanelManager.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr float kCameraZone = 100;
constexpr float kMonsterY = 300;
constexpr Vec2 kArrowOffset{0, 30};
constexpr Vec2 kLevelLabelOffset{0, -25};
constexpr int kHideMenu = 0;
constexpr std::string_view kLongPressTimer = "checkLongPress";
constexpr float kLongPressSeconds = 1;
constexpr std::string_view kNameTimer = "keepNpcNamesClear";
constexpr std::size_t kNameLookAhead = 8;

// Zero means no errand. The three go together, so that an arrival cannot run what an earlier tap
// had asked for.
void forgetTargets() {
    player().targetNpc = 0;
    player().targetHotspot = 0;
    player().attackedMonster = 0;
}

/// Attacks the boss or monster at that point of the map, or offers the menu of the player there.
bool tapUserAt(Vec2 point) {
    CUserManager& users = CUserManager::getInstance();
    // Code 0 means that nobody was hit. A code whose user is not found counts as a miss too, and
    // the caller goes on with the ground.
    const std::int64_t code = users.hitTest(point);
    const CUser* user = code != 0 ? users.findUser(code) : nullptr;
    if (!user) return false;
    if (user->isBoss) {
        BossManager::sharedManager().fightBoss(code);
    } else if (user->isMonster) {
        TeamInstanceManager::sharedManager().fightMonster(code);
    } else {
        // Noted before the post, because the note's handler looks the user up again through
        // getHitUser.
        users.hitUserCode = code;
        post(note::SHOW_PLAYERMENU);
    }
    return true;
}

void onShowPlayerMenu() {
    const CUser* user = CUserManager::getInstance().getHitUser();
    if (!user || !user->scenePlayer || user->userCode == player().userCode) return;
    CPanelManager::getInstance().openFriendPropertyPanel(user->userCode, user->nickName, FriendPropertyMode::Map,
                                                         user->scenePlayer->worldPosition(), 0);
}

// A spot that leads to an instance is handled here; any other, an unlisted id included, goes to
// the server as a click.
void useHotSpot(int spotId) {
    const HOTSPOT_INFO* spot = tables().hotspot.getSpotInfo(spotId);
    if (spot && spot->instanceId > 0) return player().instances().openMainInstance(spot->instanceId);
    CMessageHandlerCollection::CG_SCENE_PLAYER_CLICK_Generator(gameChannel(), spotId);
}

}  // namespace

ScrollBGLayer::ScrollBGLayer() {
    setTouchPriority(kGroundPriority);
    setTouchEnabled(true);
}

void ScrollBGLayer::onEnter() {
    Layer::onEnter();
    observe(note::SELF_MAIN_HERO_LEVELUP, [this] {
        if (self_) self_->onLevelup();
    });
    observe(note::SHOW_PLAYERMENU, onShowPlayerMenu);
    observe(note::TEAMINSTANCE_MONSTER_UPDATE, [this](const Payload& index) {
        if (index.integer() != 0) updateCurrentMonster(index.integer());
    });
    schedule(kNameTimer, 0, [this](float) { keepNpcNamesClear(); });
}

/// Players walk up to the residents and stand in front of them, where a guild tag would lie on the resident's name.
/// It runs every frame among a crowd, so the children are looked at once, by their exact type, which is far cheaper
/// than a cast for both kinds are final; the layer's place on the screen is worked out once; and a resident is shown
/// only the names that share some of its name's width, the only ones that could ever lie on it.
void ScrollBGLayer::keepNpcNamesClear() {
    static_assert(std::is_final_v<ScenePlayer> && std::is_final_v<SceneNPC>, "a derived figure would be missed");
    // The lists are kept from frame to frame, so that a crowd's are not grown anew each time.
    std::vector<SceneNPC*>& npcs = nameScratch_.npcs;
    std::vector<const ScenePlayer*>& figures = nameScratch_.figures;
    std::vector<Rect>& npcNames = nameScratch_.npcNames;
    std::vector<Rect>& playerNames = nameScratch_.playerNames;
    // The pointers left from the last frame may be dead by now, so the lists are emptied before
    // anything reads them.
    npcs.clear();
    figures.clear();
    npcNames.clear();
    playerNames.clear();
    for (const Ref<Node>& child : children()) {
        const std::type_info& type = typeid(*child);
        if (type == typeid(ScenePlayer)) {
            figures.push_back(static_cast<const ScenePlayer*>(child.get()));
        } else if (type == typeid(SceneNPC)) {
            npcs.push_back(static_cast<SceneNPC*>(child.get()));
        }
    }
    for (const SceneNPC* npc : npcs) {
        // Measured at rest, not where it is now: a lifted name no longer overlaps, and would
        // otherwise drop and rise by turns.
        const Rect name = npc->restingNameBox();
        if (!name.size.empty()) npcNames.push_back(name);
    }
    if (npcNames.empty()) return;
    // On a hidden layer the list of players' names stays empty, which lets lifted names down.
    if (isShown()) {
        const Transform toScreen = toWorld();
        // Edges that merely touch do not count: 0 to 100 and 100 to 160 share nothing, while 0 to
        // 100 and 80 to 160 share 20.
        const auto sharesWidth = [](const Rect& one, const Rect& other) {
            return std::min(one.maxX(), other.maxX()) > std::max(one.minX(), other.minX());
        };
        for (std::size_t i = 0; i < figures.size(); ++i) {
            // The figures lie all over the heap: fetching a few ahead lets their cache misses overlap.
            if (i + kNameLookAhead < figures.size()) figures[i + kNameLookAhead]->prefetchLabelsBox();
            const Rect box = figures[i]->labelsBox(toScreen);
            if (box.size.empty()) continue;
            if (std::ranges::any_of(npcNames, [&](const Rect& name) { return sharesWidth(box, name); })) {
                playerNames.push_back(box);
            }
        }
    }
    for (SceneNPC* npc : npcs) npc->keepNameClearOf(playerNames);
}

void ScrollBGLayer::onExit() {
    // A finger may still be down as the layer leaves, so this timer cannot be left to
    // onTouchEnded.
    unschedule(kLongPressTimer);
    unschedule(kNameTimer);
    Layer::onExit();
}

// Building

void ScrollBGLayer::setMapId(int mapId) {
    // Comes before the lookup, so that an unknown id leaves nothing of the old map. The id is
    // stored early as well, because addNpcs and addHotSpots read it from the member.
    clearBG();
    mapId_ = mapId;
    const MAP_INFO* map = tables().map.getMapInfo(mapId);
    if (!softAssert(map, "map id wrong!")) return;
    addPieces(*map);
    addNpcs();
    addHotSpots();
    // Last, because the monster's place is worked out from the width that addPieces has built up.
    if (map->type == MapType::TeamInstanceFloor) updateCurrentMonster(TeamManager::sharedManager().nextMonsterIndex);
}

void ScrollBGLayer::clearBG() {
    // Without its figure the layer refuses touches, and addScenePlayer takes the same figure anew
    // instead of returning early.
    self_ = nullptr;
    removeAllChildren();
    // The next strip starts at the present width, which must therefore be back at zero.
    setContentSize({});
}

void ScrollBGLayer::addPieces(const MAP_INFO& map) {
    const int count = map.type == MapType::TeamInstanceFloor ? 2 : 3;
    for (int number = 1; number <= count; ++number) {
        auto* piece = add<Sprite>(fmt::format("images/map/{}/{:02}.jpg", map.imageFolder, number));
        // The width so far is the piece's left edge, so it has to grow inside the loop: pieces
        // 1000 wide start at 0, 1000 and 2000. The height ends up as that of the last piece.
        piece->place(anchor::bottomLeft, {width(), 0});
        setContentSize({width() + piece->width(), piece->height()});
    }
}

void ScrollBGLayer::addNpcs() {
    const MAP_NPC_INFO* residents = tables().mapNpc.getMapNPCInfo(mapId_);
    if (!residents) return;
    for (const NPC_LOCATION& location : residents->locations) {
        // A resident that cannot be made is left out, and the others still appear.
        if (const auto npc = SceneNPC::createNPC(location.npcId)) {
            npc->setOldPosition(location.position);
            addChild(npc);
        }
    }
}

void ScrollBGLayer::addHotSpots() {
    for (const HOTSPOT_INFO& info : tables().hotspot.getSpotInfoByMap(mapId_)) {
        auto* spot = add<SceneHotSpot>();
        spot->setSpotId(info.id);
        spot->setPosition(info.targetPosition);
        if (tables().map.isTeamInstanceMap(mapId_)) addLevelLabel(info);
    }
}

void ScrollBGLayer::addLevelLabel(const HOTSPOT_INFO& spot) {
    const TEAMINSTANCE_INFO* floor = tables().teamInstance.getInstanceByBuildingTransport(spot.id);
    std::string refusal;
    // A spot without a floor counts as open and shows its own level. Of the check only the verdict
    // is used, for the colour.
    const bool open = !floor || TeamInstanceManager::sharedManager().checkInstanceAllowEnter(floor->instanceId,
                                                                                             floor->floor, refusal);
    const auto label = makeMapLabel(fmt::format("{} LV{}", spot.name, floor ? floor->level : spot.level),
                                    open ? colors::white : colors::red);
    label->setPosition(spot.targetPosition + kLevelLabelOffset);
    addChild(label);
}

void ScrollBGLayer::updateCurrentMonster(int index) {
    TeamManager& team = TeamManager::sharedManager();
    // Kept before the lookup, so that the index is remembered even when this map is no team floor,
    // and setMapId can use it later.
    team.nextMonsterIndex = index;
    const TEAMINSTANCE_INFO* floor = tables().teamInstance.getInstanceByMapID(mapId_);
    if (!floor) return;

    CUserManager& users = CUserManager::getInstance();
    const int monsterId = team.getCurMonsterId();
    if (monsterId < 1) return users.removeMonsters();
    CUser* monster = users.findUser(monsterId);
    if (!monster) {
        // The old monsters go before the new one is added; the other way round it would be removed
        // with them.
        users.removeMonsters();
        monster = &users.addMonster(monsterId);
    }
    // The monsters divide the width into one part more than their number, which keeps them off
    // both ends: a width of 2000 and four monsters give parts of 400, so index 1 stands at 800.
    const float spacing = std::trunc(width() / static_cast<float>(floor->monsters.size() + 1));
    monster->scenePlayer->setPosition({spacing * static_cast<float>(index + 1), kMonsterY});
    addScenePlayer(*monster->scenePlayer, false);
}

// The player and the camera

void ScrollBGLayer::addScenePlayer(ScenePlayer& figure, bool isSelf) {
    if (isSelf && self_ == &figure) return;
    addChild(&figure);
    if (!isSelf) return;
    self_ = &figure;
    self_->setCallback(*this, std::bind_front(&ScrollBGLayer::playerMoveCallback, this),
                       std::bind_front(&ScrollBGLayer::playerArriveCallback, this),
                       [this](ScenePlayer&) { playerBreakOffCallback(); });
    // Brings the camera to the figure at once, without waiting for its first step.
    playerMoveCallback(figure);
}

void ScrollBGLayer::center(float x, float zone) {
    const float screenWidth = director().visibleSize().width;
    // How far the point would lie right of the screen's middle with the map at 0; adding the map's
    // position gives the distance now. On a screen 960 wide, with a map 2000 wide at 0 and x at
    // 700, both are 220. A zone of 100 then moves the map to 100 - 220 = -120, and the point shows
    // at 580, just 100 from the middle.
    const float fromMiddle = std::clamp(x, 0.0f, width()) - screenWidth / 2;
    const float offset = fromMiddle + position().x;
    // Cut to whole units, so 100.9 still counts as within a zone of 100.
    if (std::trunc(std::abs(offset)) <= zone) return;
    // For a map narrower than the screen this is 0, which pins the map and keeps the clamp's
    // bounds in order.
    const float farthest = std::min(screenWidth - width(), 0.0f);
    setPositionX(std::clamp(std::copysign(zone, offset) - fromMiddle, farthest, 0.0f));
}

void ScrollBGLayer::playerMoveCallback(const Node& figure) {
    center(figure.position().x, kCameraZone);
}

void ScrollBGLayer::playerArriveCallback(const Node& figure) {
    hideMoveTargetAni();
    post(note::UPDATE_FIND_PATH);
    // An NPC goes before a hot spot if both are set. The targets are read here, so they may be
    // cleared only afterwards.
    if (player().targetNpc > 0) {
        CPanelManager::getInstance().openNPCDialog(player().targetNpc);
    } else if (player().targetHotspot > 0) {
        useHotSpot(player().targetHotspot);
    }
    forgetTargets();
    CMessageHandlerCollection::CG_SCENE_PLAYER_ARRIVE_Generator(gameChannel(), figure.position());
}

/// A walk given up on the way leaves no marker behind, and no errand that a later walk would run on arrival.
void ScrollBGLayer::playerBreakOffCallback() {
    hideMoveTargetAni();
    forgetTargets();
}

// Walking by touch

bool ScrollBGLayer::onTouchBegan(const Touch& touch) {
    if (!self_) return false;
    const Vec2 point = convertToNode(touch.location);
    // A figure under the finger takes the tap: no walk starts, and the targets are not cleared
    // here.
    if (tapUserAt(point)) return false;

    forgetTargets();
    post(note::UPDATE_FIND_PATH);
    post(note::NAVMENU_SHOW, kHideMenu);
    // Even when the team rule forbids the walk, the old errand is already dropped and the menu
    // told to hide.
    if (ScenePlayer::checkInTeamNotMove()) return false;
    walkTo(point);
    // The finger is kept as a place on the screen, so that checkLongPress can find the map point
    // now under it.
    schedule(kLongPressTimer, kLongPressSeconds, [this, finger = touch.location] { checkLongPress(finger); });
    return true;
}

void ScrollBGLayer::onTouchEnded(const Touch&) {
    unschedule(kLongPressTimer);
}

/// The map scrolls on under a finger that is held still, and so the player keeps walking.
void ScrollBGLayer::checkLongPress(Vec2 finger) {
    // With the map at -120 a finger at 800 points to 920; once the map has moved to -200 it points
    // to 1000, a drift of 80, and the walk is renewed. At the end of the map nothing scrolls, the
    // drift is 0 and no new walk is sent.
    const Vec2 point = convertToNode(finger);
    const Vec2 drift = point - lastTarget_;
    if (self_ && (std::abs(drift.x) >= 1 || std::abs(drift.y) >= 1)) walkTo(point);
}

void ScrollBGLayer::walkTo(Vec2 point) {
    // The point is stored as touched, not as limited for the marker: checkLongPress compares it
    // with an unlimited one, and would see a drift under a still finger outside the limits. The
    // caller makes sure that there is a figure.
    lastTarget_ = point;
    showMoveTargetAni(ScenePlayer::limit(point));
    self_->selfMove(point);
}

void ScrollBGLayer::showMoveTargetAni(Vec2 point) {
    // The same two nodes serve each walk, so they leave the map before they are added again; the
    // members keep them alive meanwhile.
    hideMoveTargetAni();
    targetRing_->setPosition(point);
    targetRing_->playEffect("touch_ani", true);
    addChild(targetRing_);
    targetArrow_->setPicture("move_target_ani.png");
    targetArrow_->setPosition(point + kArrowOffset);
    targetArrow_->runAction(bobbing());
    addChild(targetArrow_);
}

void ScrollBGLayer::hideMoveTargetAni() {
    targetRing_->removeFromParent();
    targetArrow_->removeFromParent();
}

}  // namespace qiv
