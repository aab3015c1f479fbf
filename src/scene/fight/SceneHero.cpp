/*
 * Plays one fighter of the battlefield: its place, bars, poses, blows and effects. Reactions pass
 * through react() and reactAfterSlot() to perform(), either at once or after their slot's delay.
 * Jumps and casts take a callback that is held until the motion ends, and the playback goes on
 * from there. ground_ is where the fighter stands or is heading, while home() follows from its
 * position number alone. clearState() stops what is running and hides the fighter, and
 * resetToInitState() builds it up again from the stored record.
 */
#include "scene/fight/SceneHero.h"

#include <algorithm>
#include <numbers>

#include "configs/ConfigCenter.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "scene/fight/MotionAction.h"
#include "scene/fight/ShakeAction.h"
#include "services/SoundManager.h"
#include "util/Format.h"
#include "util/Saturate.h"

namespace qiv {
namespace {

constexpr float kCellSize = 100;
/// The last column of the field's left half.
constexpr int kMiddleColumn = 3;

// Heights above the foot point.
constexpr float kMpBarHeight = 125;
constexpr float kHpBarHeight = 133;
constexpr float kNameHeight = 155;
/// A longer name is set smaller, to keep clear of its neighbours'.
constexpr float kNameWidth = 160;
// A tolerance on the screen, since a motion may end a fraction away from the exact place.
constexpr float kAtHome = 0.5f;

constexpr int kJumpSpeed = 1000;
constexpr int kJumpHeight = 50;
constexpr float kLandingGap = 46;

constexpr int kDodgeSpeed = 250;
constexpr float kDodgeStep = 60;

constexpr float kWindUpSeconds = 0.5f;
constexpr int kProjectileSpeed = 1250;
constexpr Vec2 kChest{0, 55};

/// From the fatal blow to the fall.
constexpr float kReelSeconds = 0.5f;

void discard(Ref<SceneSpell>& effect) {
    if (const Ref<SceneSpell> old = std::exchange(effect, nullptr)) old->removeFromParent();
}

int sumAtLeastZero(int value, int delta) {
    // Added in 64 bits so that a large change cannot overflow; 30 and -50 give 0, not -20.
    return std::max(saturate(std::int64_t{value} + delta), 0);
}

/// In degrees clockwise, as nodes turn.
float rotationTowards(Vec2 direction) {
    // atan2 counts anticlockwise, hence the minus: a direction of (1, 1) gives -45.
    return -std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

SceneHero::SceneHero(int position) : position_(position) {
    addChild(shadow_, -1);
    name_ = status_->add<Label>("", Font("Verdana-Bold", 28));
    name_->place(anchor::bottom, {0, kNameHeight});
    name_->setOutline(colors::black, 1.5f);
    name_->setMaxWidth(kNameWidth);
    hpBar_ = addBar("fight_hp_fg.png", kHpBarHeight);
    mpBar_ = addBar("fight_mp_fg.png", kMpBarHeight);
    // Comes after the name is made, since resetPos() leads to setPosition(), which uses name_.
    resetPos();
}

Progress* SceneHero::addBar(std::string_view fillFrame, float height) {
    auto* bar = status_->add<Progress>(fillFrame, "fight_hp_bg.png", false);
    bar->place(anchor::bottom, {0, height});
    return bar;
}

void SceneHero::setPosition(Vec2 position) {
    OffsetSprite::setPosition(position);
    // The signs hang under another parent and do not move with the figure by themselves.
    signs_->setPosition(position);
    // Away from its place a fighter stands beside another or passes by, and its name would lie over theirs.
    name_->setVisible(position.distanceTo(Isometric::isoToScreen(home())) < kAtHome);
}

void SceneHero::onEnter() {
    OffsetSprite::onEnter();
    callback_ = nullptr;
    away_ = dead_ = false;
}

void SceneHero::onExit() {
    stopAllActions();
    clearState();
    OffsetSprite::onExit();
}

// Data and place

void SceneHero::setData(const FightingUserHero& record) {
    initial_ = record;
    signs_->setVisible(isPresent());
    if (!isPresent()) return setVisible(false);

    const HERO_INFO* hero = tables().hero.getHeroInfo(record.heroId);
    softAssert(hero != nullptr, "SceneHero::setData, hero id wrong!");
    name_->setText(hero && record.name.empty() ? hero->name : record.name);
    if (hero) {
        const std::string plain = formatText("images/hero/fight/%d", hero->modelId);
        const std::string sided = plain + '_' + sideLetter();
        loadModel(files().exists(sided + ".xml") ? sided : plain);
    }
    shadow_->setPosition(foot());
    effectLayer_->setPosition(foot());
    status_->setPosition(foot());
    resetToInitState();
}

void SceneHero::resetToInitState() {
    // A replay may begin while the last loser is still falling.
    clearState();
    away_ = dead_ = false;
    resetPos();
    if (!isPresent()) return;
    setVisible(true);
    setFigureVisible(true);
    // Must follow clearState(), which throws away the full-energy effect that initHpMp() may put
    // back.
    initHpMp();
    playAnimation(FigureAnimation::FightStand, true);
}

bool SceneHero::isRanged() const {
    const HERO_INFO* hero = tables().hero.getHeroInfo(initial_.heroId);
    return hero && hero->ranged;
}

int SceneHero::getPosX() const {
    // The columns of the right side count back from 10: position 13 there gives 10 - 4 = 6, while
    // position 4 on the left gives 1.
    return isOnRight() ? 10 - position_ / 3 : position_ / 3;
}

int SceneHero::row() const {
    return isOnRight() ? position_ % 3 : 2 - position_ % 3;
}

GroundPoint SceneHero::home() const {
    // The centre of the cell: column 6, row 1 is x = 650, z = 150.
    return {(static_cast<float>(getPosX()) + 0.5f) * kCellSize, (static_cast<float>(row()) + 0.5f) * kCellSize};
}

void SceneHero::resetPos() {
    ground_ = home();
    setPosition(Isometric::isoToScreen(ground_));
}

// Health and energy

void SceneHero::initHpMp() {
    hp_ = initial_.hp;
    maxHp_ = initial_.maxHp;
    mp_ = initial_.mp;
    hpBar_->setMaxValue(maxHp_);
    hpBar_->setValue(hp_);
    mpBar_->setMaxValue(initial_.maxMp);
    mpBar_->setValue(mp_);
    setMaxMpEffect(mp_ >= initial_.maxMp);
}

void SceneHero::setHp(int delta, bool show) {
    // Held between 0 and the maximum: 80 of 100 with +50 gives 100, though the number shown is
    // still +50.
    hp_ = std::min(sumAtLeastZero(hp_, delta), std::max(maxHp_, 0));
    hpBar_->setValue(hp_);
    if (show) signs_->showHPNumber(delta);
}

void SceneHero::setHpMax(int delta) {
    maxHp_ = sumAtLeastZero(maxHp_, delta);
    hpBar_->setMaxValue(maxHp_);
}

void SceneHero::setMp(int delta, bool show) {
    // Energy has no upper limit here, and the effect stays on for as long as it is at or above the
    // maximum.
    mp_ = sumAtLeastZero(mp_, delta);
    mpBar_->setValue(mp_);
    setMaxMpEffect(mp_ >= initial_.maxMp);
    if (show) signs_->showMPNumber(delta);
}

void SceneHero::setMaxMpEffect(bool on) {
    if (!on) return discard(fullEnergyEffect_);
    // Left to run if it is already on, or a further gain would restart it.
    if (fullEnergyEffect_) return;
    fullEnergyEffect_ = SceneSpell::create();
    fullEnergyEffect_->setPosition(foot());
    fullEnergyEffect_->playDefaultMaxMPAnimation(true);
    addChild(fullEnergyEffect_, -1);
}

// The figure

void SceneHero::setFigureVisible(bool visible) {
    // The effect layer is left alone, so a hit can still be seen where the figure is gone.
    body().setVisible(visible);
    shadow_->setVisible(visible);
    status_->setVisible(visible);
}

void SceneHero::playAnimation(FigureAnimation kind, bool loop) {
    if (!isPresent()) return;
    const HERO_INFO* hero = tables().hero.getHeroInfo(initial_.heroId);
    if (!hero) return logError("SceneHero::playAnimation, hero id wrong!");
    const std::string name = figureAnimationName(hero->modelId, kind);
    Ref<Animation> animation = findAnimation(name + '_' + sideLetter());
    if (!animation) animation = findAnimation(name);
    pose_ = kind;
    play(animation, loop, [this] { onAnimationFinish(); });
}

void SceneHero::onAnimationFinish() {
    if (!dead_) return playAnimation(FigureAnimation::FightStand, true);
    // Late in a staggered round the reeling ends before the fall is due; the fighter holds its pose until then.
    const Ref<Action>& fall = delayed_[Reaction::Die];
    if (fall && fall->isRunning()) return;
    clearState();
    endMotion();  // The playback may be waiting for a motion that has now been cut short.
}

Ref<SceneSpell> SceneHero::playEffect(const std::string& name, bool sideSpecific, bool loop) {
    if (name.empty()) return nullptr;
    auto* effect = effectLayer_->add<SceneSpell>();
    effect->playAnimation(name, sideSpecific, sideLetter(), loop);
    return effect;
}

// Motions

void SceneHero::beginMotion(MotionCallback callback) {
    // A motion that is replaced still owes its callback; without this call the playback could wait
    // for ever.
    endMotion();
    callback_ = std::move(callback);
}

void SceneHero::endMotion() {
    // Emptied before it is called, because the callback may begin a new motion and store its own.
    if (const MotionCallback owed = std::exchange(callback_, nullptr)) owed();
}

void SceneHero::rerun(Ref<Action>& held, Ref<Action> action) {
    stopAction(held);
    held = runAction(std::move(action));
}

// Picks a spot 46 units beside the target, in the target's row. An opponent is met on the near
// side: from x = 250, a target at 650 gives 604. On the fighter's own side the spot is at the
// ally's back, away from the middle: on the left, a fighter at 250 passes an ally at 50 and lands
// at 4, and one at 50 reaches an ally at 250 at 204.
GroundPoint SceneHero::landingBeside(const SceneHero& target) const {
    const int column = target.getPosX();
    const bool targetOnLeft = column <= kMiddleColumn;
    const bool passesAlly =
        isOnRight() == target.isOnRight() && (targetOnLeft ? column <= getPosX() : column >= getPosX());
    const float gap = passesAlly ? -kLandingGap : kLandingGap;
    const bool fromRight = ground_.x > target.ground_.x || (ground_.x == target.ground_.x && targetOnLeft);
    return {target.ground_.x + (fromRight ? gap : -gap), target.ground_.z};
}

void SceneHero::jumpToFighter(const SceneHero& target, int skillId, MotionCallback onArrival) {
    beginMotion(std::move(onArrival));
    away_ = true;
    discard(jumpEffect_);
    if (const SPELL_INFO* skill = tables().spell.getSpell(skillId)) {
        jumpEffect_ = playEffect(skill->jumpEffect, true, true);
    }
    jumpTo(landingBeside(target));
}

void SceneHero::backMyPosition(MotionCallback onArrival) {
    beginMotion(std::move(onArrival));
    away_ = false;
    jumpTo(home());
}

void SceneHero::jumpTo(GroundPoint destination) {
    // A side step that outlasted the jump would leave the fighter in the wrong place.
    stopAction(dodgeMotion_);
    rerun(jumpMotion_, action::sequence({MotionAction::create(ground_, destination, kJumpSpeed, kJumpHeight),
                                         action::call([this] { onJumpComplete(); })}));
    // Changed only after the motion has taken the old value as its start. From now on a side step
    // or another jump reckons from the landing point.
    ground_ = destination;
}

void SceneHero::onJumpComplete() {
    // Must be emptied before endMotion(), whose callback may start the next jump and store it
    // here.
    jumpMotion_ = nullptr;
    discard(jumpEffect_);
    endMotion();
}

void SceneHero::castAttack(const SceneHero& target, int skillId, MotionCallback onHit) {
    beginMotion(std::move(onHit));
    discard(projectile_);
    playAnimation(FigureAnimation::FightAttack, false);
    const SPELL_INFO* skill = tables().spell.getSpell(skillId);
    if (skill) signs_->showSkillName(skill->name);
    // With nothing to throw, the callback runs at once and the round goes on without the wind-up.
    if (!skill || skill->castEffect.empty()) return endMotion();

    projectile_ = SceneSpell::create();
    projectile_->playAnimation(skill->castEffect, false, sideLetter(), true);
    // The flight is measured on the ground from where the caster stands: from (250, 150) to (650,
    // 150) it is (400, 0), which takes 0.32 seconds at speed 1250.
    const GroundPoint offset{target.home().x - ground_.x, target.home().z - ground_.z};
    rerun(castDelay_,
          action::sequence({action::delay(kWindUpSeconds), action::call([this, offset] { onDelayCast(offset); })}));
}

void SceneHero::onDelayCast(GroundPoint offset) {
    if (!projectile_) return;
    // The projectile is the caster's child, so its path starts from the caster and not from the field's corner.
    const Vec2 corner = Isometric::isoToScreen({});
    effectLayer_->addChild(projectile_);
    projectile_->setPosition(kChest);
    projectile_->setRotation(rotationTowards(Isometric::isoToScreen(offset) - corner));
    // The shift turns battlefield positions into positions around the caster: at the start
    // isoToScreen() gives the corner, and corner + kChest - corner is the chest.
    projectile_->runAction(action::sequence({MotionAction::create({}, offset, kProjectileSpeed, 0, kChest - corner),
                                             action::call([this] { onCastComplete(); })}));
}

void SceneHero::onCastComplete() {
    discard(projectile_);
    endMotion();
}

// Blows given and taken

void SceneHero::attack(int skillId, bool counter) {
    playAnimation(FigureAnimation::FightAttack, false);
    SoundManager& sounds = SoundManager::sharedManager();
    const SPELL_INFO* skill = tables().spell.getSpell(skillId);
    const bool sounded = skill && !skill->hitEffect.empty() && sounds.playSkillEffect(skill->hitEffect);
    // The plain attack sound stands in when there is no skill sound or it was not played.
    if (!sounded) sounds.playEffect(Sound::FightAttack);
    if (skill) {
        playEffect(skill->castEffect, false, false);
        signs_->showSkillName(skill->name);
    }
    if (counter) signs_->showBanner(FightBanner::Counter);
}

void SceneHero::crit() {
    signs_->showBanner(FightBanner::Critical);
    shakeScreen();
}

void SceneHero::hurt(int skillId, int slot) {
    // The sound is immediate, while the visible reaction may wait for its slot.
    SoundManager::sharedManager().playEffect(Sound::FightHurt);
    react(Reaction::Hurt, skillId, slot);
}

void SceneHero::dodge(int skillId, int slot) {
    react(Reaction::Dodge, skillId, slot);
}

void SceneHero::parry(int skillId, int slot) {
    react(Reaction::Parry, skillId, slot);
}

void SceneHero::addHitEffect(int skillId, int slot) {
    react(Reaction::HitEffect, skillId, slot);
}

void SceneHero::die(int slot) {
    const HERO_INFO* hero = tables().hero.getHeroInfo(initial_.heroId);
    SoundManager::sharedManager().playEffect(hero && hero->gender ? Sound::MaleDies : Sound::FemaleDies);
    // Set at once, so that a pose finishing from here on no longer returns to the stand. The fall
    // itself comes half a second later, plus the delay of its slot.
    dead_ = true;
    slot_ = slot;
    rerun(delayed_[Reaction::Die],
          action::sequence({action::delay(kReelSeconds), action::call([this] { reactAfterSlot(Reaction::Die); })}));
}

void SceneHero::react(Reaction reaction, int skillId, int slot) {
    pendingSkill_ = skillId;
    slot_ = slot;
    reactAfterSlot(reaction);
}

void SceneHero::reactAfterSlot(Reaction reaction) {
    // Read and reset in one go, so that a slot is not used again by the next reaction. Slot 2
    // waits for twice kSlotSeconds.
    const int slot = std::exchange(slot_, kAtOnce);
    if (slot == kAtOnce) return perform(reaction);
    delayed_[reaction] = runAction(action::sequence({action::delay(static_cast<float>(slot) * kSlotSeconds),
                                                     action::call([this, reaction] { perform(reaction); })}));
}

void SceneHero::perform(Reaction reaction) {
    switch (reaction) {
        case Reaction::Hurt:
            // The hurt pose would cut off a fall that has begun, and it is the end of the fall
            // that clears the fighter away.
            if (pose_ != FigureAnimation::FightDie) playAnimation(FigureAnimation::FightHurt, false);
            return takeBlow();
        case Reaction::Dodge:
            takeBlow();
            signs_->showBanner(FightBanner::Dodge);
            return stepAside();
        case Reaction::Parry:
            takeBlow();
            return signs_->showBanner(FightBanner::Parry);
        case Reaction::HitEffect:
            return showHit();
        case Reaction::Die:
            return playAnimation(FigureAnimation::FightDie, false);
    }
}

void SceneHero::takeBlow() {
    if (pendingSkill_ != kNoSkill) shakeScreen();
    // At once, because the blow itself has already waited for its slot.
    addHitEffect(pendingSkill_, kAtOnce);
}

void SceneHero::showHit() {
    setVisible(isPresent());  // Where a fighter has been cleared away, the effect plays over the bare ground.
    if (pendingSkill_ == kNoSkill) return effectLayer_->add<SceneSpell>()->playDefaultHitAnimation(false);
    if (const SPELL_INFO* skill = tables().spell.getSpell(pendingSkill_)) playEffect(skill->hitEffect, true, false);
}

void SceneHero::stepAside() {
    // Away from the middle, 60 units out and back at 0.24 seconds each way. ground_ stays as it
    // is, because the fighter ends where it began.
    const GroundPoint aside{ground_.x + (isOnRight() ? kDodgeStep : -kDodgeStep), ground_.z};
    rerun(dodgeMotion_, action::sequence({MotionAction::create(ground_, aside, kDodgeSpeed, 0),
                                          MotionAction::create(aside, ground_, kDodgeSpeed, 0)}));
}

void SceneHero::shakeScreen() {
    Scene* scene = director().runningScene();
    if (!scene) return;
    // A shake that began during another would take a displaced scene for its resting place.
    scene->stopAllActions();
    scene->runAction(ShakeAction::createWithStrength(0.5f, 5, 5));
}

// Clearing

void SceneHero::clearState() {
    // Hiding the node and the figure separately lets showHit() bring back the node alone, for an
    // effect on the empty place. dead_, away_ and the waiting callback are not touched here; that
    // is left to the callers.
    setVisible(false);
    setFigureVisible(false);
    clearSpellEffect();
    clearDelayAction();
    clearMotionAction();
    signs_->clear();
}

void SceneHero::clearSpellEffect() {
    discard(jumpEffect_);
    discard(projectile_);
    // This one is a child of the fighter itself, so emptying the effect layer would miss it.
    discard(fullEnergyEffect_);
    effectLayer_->removeAllChildren();
}

void SceneHero::clearDelayAction() {
    for (const auto& [reaction, delay] : std::exchange(delayed_, {})) stopAction(delay);
    stopAction(castDelay_);
}

void SceneHero::clearMotionAction() {
    // Stopping a jump also drops the call at its end, so its callback stays owed;
    // onAnimationFinish() makes up for that with endMotion().
    stopAction(jumpMotion_);
    stopAction(dodgeMotion_);
}

}  // namespace qiv
