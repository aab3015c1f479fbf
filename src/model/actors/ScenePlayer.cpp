/*
 * Draws a figure on a map and moves it. A walk is stored as start, offset and duration, and a
 * timer that runs while the figure is in a scene works out the position from them. Fighting mode,
 * walking and posture together choose the looped animation. With `isSelf` set, walks are also
 * reported to the server and to the callbacks. Path finding stores the goal in the player's
 * record, then walks on the current map or opens the world map for another. The box around the
 * name and guild tag is cached, and dropped by the methods here that change or move them.
 */
#include "model/actors/ScenePlayer.h"

#include <algorithm>
#include <numbers>

#include "configs/ConfigCenter.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/SceneRequests.h"
#include "services/Hints.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/Notes.h"

namespace qiv {
namespace {

/// The ground is seen at a slant, so a point upwards is farther than a point sideways.
constexpr float kVerticalCost = 1.1f;
constexpr std::string_view kWalkTimer = "walk";

// May return null, which the callers take as nothing to show.
const HERO_INFO* heroRow(int heroId) {
    const HERO_INFO* row = tables().hero.getHeroInfo(heroId);
    softAssert(row != nullptr, "SceneHero::playAnimation, hero id wrong!");
    return row;
}

/// In whole degrees, so that a walk that is all but vertical faces right.
bool pointsLeft(Vec2 direction) {
    const double degrees = std::atan2(double{direction.y}, double{direction.x}) * 180 / std::numbers::pi;
    // The cast cuts towards zero: (-1, 100) lies at 90.6 degrees, counts as 90 and faces right,
    // while (-10, 100) gives 95 and faces left.
    return std::abs(static_cast<int>(degrees)) > 90;
}

Color factionColor(int group) {
    return group == 1 ? colors::magenta : group == 2 ? colors::yellow : colors::white;
}

Label* addNameLabel(Node& figure, float size, Color color) {
    Label* label = figure.add<Label>("", Font("Verdana-Bold", size), color);
    label->setAnchor(anchor::bottom);
    label->setOutline(colors::black);
    return label;
}

float clampBetween(float value, int edge, int otherEdge) {
    // `std::clamp` needs its bounds in order, and this accepts the two edges either way round.
    const auto [low, high] = std::minmax(edge, otherEdge);
    return std::clamp(value, static_cast<float>(low), static_cast<float>(high));
}

}  // namespace

std::string figureAnimationName(int modelId, FigureAnimation animation) {
    // Indexed by `FigureAnimation`, so the names must keep the order of that enum. `at` throws for
    // a value beyond the last name.
    static constexpr std::array kNames{"scene_stand",  "scene_run",  "scene_sit", "fight_stand",
                                       "fight_attack", "fight_hurt", "fight_die"};
    return formatText("%d_%s", modelId, kNames.at(static_cast<std::size_t>(animation)));
}

ScenePlayer::ScenePlayer() {
    const Ref<Sprite> shadow = makeShadow();
    addChild(shadow, -1);
    shadow_ = shadow;
    leaderMark_ = add<Sprite>("teamleader.png");
    leaderMark_->setAnchor(anchor::bottom);
    leaderMark_->setVisible(false);
    nameLabel_ = addNameLabel(*this, 28, colors::white);
    guildLabel_ = addNameLabel(*this, 24, colors::yellow);
}

void ScenePlayer::setHeroId(int id) {
    // An id already held loads nothing. That includes the initial 0, so cloning a figure without a
    // model stops here.
    if (std::exchange(modelId_, id) == id) return;
    fightMode_ = false;
    showModel(formatText("images/hero/scene/%d_scene", id));
}

void ScenePlayer::setMonseterId(int id) {
    modelId_ = id;
    fightMode_ = true;
    const HERO_INFO* row = heroRow(id);
    if (!row) return;
    const std::string base = formatText("images/hero/fight/%d", row->modelId);
    // Without a ".pos" file under the plain name, the "_f" variant is loaded. `playAnimation`
    // falls back to the same suffix for its frames.
    showModel(files().exists(base + ".pos") ? base : base + "_f");
}

void ScenePlayer::showModel(const std::string& base) {
    // The overlays are placed by the model's foot, height and top margin, so the model has to come
    // first.
    loadModel(base);
    placeOverlays();
    playCurrentAnimation();
}

void ScenePlayer::placeOverlays() {
    const Vec2 head{foot().x, height() - canvas().topMargin()};
    shadow_->setPosition(foot());
    nameLabel_->setPosition(head + Vec2(0, -10));
    guildLabel_->setPosition(head + Vec2(0, 30));
    // Centred 25 points left of the name's left edge: a name 100 wide puts the mark 75 left of the
    // head. This is why a new nickname places the overlays again.
    leaderMark_->setPosition(head + Vec2(-nameLabel_->width() / 2 - 25, -10));
    // The labels have moved, so the cached box no longer holds.
    ownLabelsBox_.reset();
}

void ScenePlayer::setNickname(int group, std::string_view text) {
    nameLabel_->setText(text);
    nameLabel_->setColor(factionColor(group));
    placeOverlays();
}

void ScenePlayer::setGuildname(std::string_view text) {
    guildLabel_->setText(text);
    // Nothing is placed by the guild tag's width, so dropping the box is enough here.
    ownLabelsBox_.reset();
}

void ScenePlayer::setTeamLeader(bool leader) {
    leaderMark_->setVisible(leader);
}

void ScenePlayer::setCallback(Node& owner, WalkCallback onMove, WalkCallback onArrive, WalkCallback onBreakOff) {
    callbacks_ = std::make_shared<Callbacks>(Callbacks{std::move(onMove), std::move(onArrive), std::move(onBreakOff)});
    // The closure holds the shared callbacks and not the figure, so it may run after the figure is
    // gone. A later `setCallback` makes a new set, which the exit of an earlier owner then leaves
    // alone.
    owner.atExit([callbacks = callbacks_] { *callbacks = {}; });
}

void ScenePlayer::notify(WalkCallback Callbacks::*which) {
    if (!isSelf || !callbacks_) return;
    // A copy, since the callback may close its owner.
    if (const WalkCallback callback = (*callbacks_).*which) callback(*this);
}

void ScenePlayer::playAnimation(FigureAnimation animation) {
    const HERO_INFO* row = modelId_ != 0 ? heroRow(modelId_) : nullptr;
    if (!row) return;
    const std::string name = figureAnimationName(row->modelId, animation);
    Ref<Animation> frames = findAnimation(name);
    if (!frames) frames = findAnimation(name + "_f");
    softAssert(frames != nullptr, "SceneHero::playAnimation, hero animation wrong!");
    setMirrored(facingLeft_);
    play(frames, true);
}

void ScenePlayer::playCurrentAnimation() {
    // The order decides: the fighting model comes before a walk, and a walk before the posture.
    if (fightMode_) return playAnimation(FigureAnimation::FightStand);
    if (moving_) return playAnimation(FigureAnimation::Run);
    playAnimation(state_ == ScenePlayerState::Standing ? FigureAnimation::Stand : FigureAnimation::Sit);
}

void ScenePlayer::runToPlace(Vec2 target) {
    const Vec2 delta = target - position();
    // Less than a point away on both axes counts as arrived, so `onArrive` is called within this
    // very call even when no walk was under way.
    if (std::abs(delta.x) < 1 && std::abs(delta.y) < 1) return stopRun();

    const bool wasMoving = std::exchange(moving_, true);
    const bool turned = std::exchange(facingLeft_, pointsLeft(delta)) != pointsLeft(delta);
    state_ = ScenePlayerState::Standing;  // A team's follower is led away even from its seat.
    // A walk redirected midway goes on from where the figure is now, with the clock at zero.
    start_ = position();
    delta_ = delta;
    elapsed_ = 0;
    // At 400 points a second, 300 points sideways take 0.75 seconds and 300 upwards 0.825. A speed
    // of 0 or less gives a duration of 0, and the next update puts the figure on the target.
    duration_ = speed > 0 ? std::hypot(delta.x, kVerticalCost * delta.y) / speed : 0;
    if (isSelf) {
        // When a walk is redirected, the server first learns where the old one ended and then the
        // new goal.
        if (wasMoving) CMessageHandlerCollection::CG_SCENE_PLAYER_ARRIVE_Generator(gameChannel(), start_);
        CMessageHandlerCollection::CG_SCENE_PLAYER_MOVE_Generator(gameChannel(), target);
    }
    // A redirected walk that keeps its facing goes on with the running loop, which would otherwise
    // start over with each new target.
    if (!wasMoving || turned) playCurrentAnimation();
}

void ScenePlayer::update(float seconds) {
    if (!moving_) return;
    elapsed_ += seconds;
    // Tested before the division below, so a duration of 0 never divides, and the last step lands
    // on the target instead of beyond it. On that step `onArrive` is called before `onMove`.
    if (elapsed_ >= duration_) {
        setPosition(start_ + delta_);
        stopRun();
    } else {
        setPosition(start_ + delta_ * (elapsed_ / duration_));
    }
    const TeamManager& teams = TeamManager::sharedManager();
    if (teams.isLeader(userCode)) teams.updateTeamMemberPosition(position());
    notify(&Callbacks::onMove);
}

void ScenePlayer::stopRun() {
    halt();
    notify(&Callbacks::onArrive);
}

void ScenePlayer::halt() {
    // `moving_` has to be false before the animation is chosen, or the figure would go on running
    // on the spot. A figure that stands already keeps its loop.
    if (std::exchange(moving_, false)) playCurrentAnimation();
}

void ScenePlayer::moveToTargetPlayerSide(Vec2 point, float distance) {
    const float gap = position().distanceTo(point);
    // From 100 points away with a distance of 20, the figure walks 0.8 of the way. When it is near
    // enough already nothing happens, and no arrival is reported.
    if (gap > distance) runToPlace(position() + (point - position()) * ((gap - distance) / gap));
}

Vec2 ScenePlayer::limit(Vec2 point) {
    const MAP_INFO* map = tables().map.getMapInfo(player().mapId);
    if (!map) return point;
    const WalkArea& area = map->walkArea;
    return {clampBetween(point.x, area.left, area.right), clampBetween(point.y, area.top, area.bottom)};
}

void ScenePlayer::selfMove(Vec2 point) {
    player().stopSitDown();
    runToPlace(limit(point));
}

void ScenePlayer::sitdown() {
    // Remembered now, because `changePosture` clears `moving_`. The callback comes last, when the
    // figure is already seated.
    const bool brokeOff = moving_;
    if (isSelf && brokeOff) post(note::UPDATE_FIND_PATH, 0);
    changePosture(ScenePlayerState::Seated);
    if (brokeOff) notify(&Callbacks::onBreakOff);
}

void ScenePlayer::stopSitdown() {
    changePosture(ScenePlayerState::Standing);
}

void ScenePlayer::changePosture(ScenePlayerState state) {
    // The server learns where the player is, but this is no arrival: the walk's NPC or hot spot may be far away.
    if (isSelf) CMessageHandlerCollection::CG_SCENE_PLAYER_ARRIVE_Generator(gameChannel(), position());
    moving_ = false;
    state_ = state;
    playCurrentAnimation();
}

void ScenePlayer::updateState(ScenePlayerState state) {
    // Another value is stored but leaves the running animation as it is.
    const bool isKnown = state == ScenePlayerState::Standing || state == ScenePlayerState::Seated;
    if (std::exchange(state_, state) != state && isKnown) playCurrentAnimation();
}

void ScenePlayer::onLevelup() {
    // A second level-up during the effect replaces it, so `levelupEffect_` does not lose track of
    // the first.
    removeLevelupEffect();
    BitmapAnimation* effect = add<BitmapAnimation>();
    levelupEffect_ = effect;
    effect->place(anchor::bottom, {width() / 2, 0});
    effect->setCallback([this](Node&) { removeLevelupEffect(); });
    effect->playEffect("user_levelup_ani", false);
}

void ScenePlayer::removeLevelupEffect() {
    // The pointer is cleared before the node is removed, so it cannot dangle, and a further call
    // does nothing.
    if (levelupEffect_) std::exchange(levelupEffect_, nullptr)->removeFromParent();
}

Rect ScenePlayer::labelsBox() const {
    // Without a parent the figure's own transform has to do. Under a parent that is not shown the
    // box is empty.
    if (!parent()) return labelsBox(Transform{});
    return parent()->isShown() ? labelsBox(parent()->toWorld()) : Rect{};
}

Rect ScenePlayer::labelsBox(const Transform& parentToScreen) const {
    const Rect own = ownLabelsBox();
    if (!isVisible() || own.size.empty()) return {};
    return (parentToScreen * toParent()).apply(own);
}

Rect ScenePlayer::ownLabelsBox() const {
    // An empty box is cached too: the optional tells "not worked out yet" from "no label shows".
    if (ownLabelsBox_) return *ownLabelsBox_;
    Rect box;
    for (const Label* label : {nameLabel_, guildLabel_}) {
        if (label->text().empty() || !label->isVisible()) continue;
        const Rect own = label->boundingBox();
        // The first label that shows is taken as it is, since joining it to the empty box would
        // draw the origin in.
        if (box.size.empty()) {
            box = own;
            continue;
        }
        const Vec2 low{std::min(box.minX(), own.minX()), std::min(box.minY(), own.minY())};
        const Vec2 high{std::max(box.maxX(), own.maxX()), std::max(box.maxY(), own.maxY())};
        // A name from (0, 200) to (100, 230) and a tag from (20, 240) to (80, 265) give a box at
        // (0, 200) of 100 by 65.
        box = {low, Size(high.x - low.x, high.y - low.y)};
    }
    ownLabelsBox_ = box;
    return box;
}

bool ScenePlayer::hitTest(Vec2 point) const {
    if (!parent() || !body().frame() || !toParent().apply(body().boundingBox()).contains(point)) return false;
    logDebug("clicked me: {}", nameLabel_->text());
    return true;
}

bool ScenePlayer::checkInTeamNotMove() {
    const TeamManager& teams = TeamManager::sharedManager();
    const bool follows = teams.getMyTeam() && !teams.isLeader();
    if (follows) showHint("ERROR_TEAM_MOVE");
    return follows;
}

void ScenePlayer::findPathToNpc(int npcId) {
    if (checkInTeamNotMove()) return;
    const NPC_LOCATION* npc = tables().mapNpc.getNPCLocation(npcId);
    if (!npc) return;
    // Stored before setting off, because a figure that already stands there arrives within the
    // call, and the arrival callback then finds the new goal.
    player().targetNpc = npcId;
    player().targetHotspot = 0;
    headFor(npc->mapId, npc->position);
}

void ScenePlayer::findPathTo(int hotspotId) {
    if (checkInTeamNotMove()) return;
    const HOTSPOT_INFO* spot = tables().hotspot.getSpotInfo(hotspotId);
    if (!spot) return;
    player().targetHotspot = hotspotId;
    headFor(spot->mapId, spot->position);
}

void ScenePlayer::headFor(int mapId, Vec2 point) {
    post(note::UPDATE_FIND_PATH, 1);
    // Ends the old walk without `onArrive`, which would otherwise be called for the old walk with
    // the new goal already stored.
    halt();
    if (mapId == player().mapId) return selfMove(point);
    findPathToMap(mapId);
    // A journey that was refused has no arrival to take the banner down.
    if (player().targetMap != mapId) post(note::UPDATE_FIND_PATH, 0);
}

void ScenePlayer::findPathToMap(int mapId) {
    if (mapId == player().mapId || checkInTeamNotMove()) return;
    const MAP_INFO* map = tables().map.getMapInfo(mapId);
    if (!map) return;
    if (player().mainHeroLevel() < map->levelLimit) return showHint("MAP_LEVEL_LIMIT");
    if (CDialogManager::getInstance().checkDownload()) return;
    CPanelManager::getInstance().closeNPCDialog();
    // Set once the checks have passed, which is how `headFor` tells a journey that began from one
    // that was refused.
    player().targetMap = mapId;
    CPanelManager::getInstance().openWorldmap();
}

Ref<ScenePlayer> ScenePlayer::clone() const {
    const auto copy = make<ScenePlayer>();
    copy->isSelf = isSelf;
    copy->speed = speed;
    // Copied before the model is set, because setting it starts an animation with this facing.
    copy->facingLeft_ = facingLeft_;
    if (fightMode_) {
        copy->setMonseterId(modelId_);
    } else {
        copy->setHeroId(modelId_);
    }
    return copy;
}

void ScenePlayer::clear() {
    state_ = ScenePlayerState::Standing;
    moving_ = fightMode_ = false;
    userCode = 0;
    callbacks_ = nullptr;
    setNickname(0, "");
    setGuildname("");
    setTeamLeader(false);
    // Last, since the parent may hold the last reference to the figure.
    removeFromParent();
}

void ScenePlayer::onEnter() {
    OffsetSprite::onEnter();
    schedule(kWalkTimer, 0, [this](float seconds) { update(seconds); });
    // `onExit` stops all actions, the animation loop among them, so it is started again on the way
    // back in.
    playCurrentAnimation();
}

void ScenePlayer::onExit() {
    stopAllActions();
    unschedule(kWalkTimer);
    removeLevelupEffect();
    OffsetSprite::onExit();
}

}  // namespace qiv
