/*
 * Turns the fight record into a chain of timers and callbacks. The constructor loads the backdrop
 * and lines up the fighters; then startRound() copies a round, the attack is played,
 * onActionEffects() hands the actions to their fighters, and onActionEffectsComplete() sends
 * fighters home before the next round. When no round is left, the scene waits for the fallen and
 * opens a result panel. Timed steps share one timer name, while jumps and casts go on through the
 * callback given to SceneHero. The serial number taken at construction tells whether the record
 * still belongs to this scene.
 */
#include "scene/fight/FightScene.h"

#include <algorithm>

#include "configs/ConfigCenter.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserOwn.h"
#include "scene/CSceneManager.h"
#include "services/SoundManager.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/Notes.h"

namespace qiv {
namespace {

/// The pause before a round, from the swing to the blow, and after the last reaction has begun.
constexpr float kBeatSeconds = 0.3f;
/// Only one step of the playback is ever waiting.
constexpr std::string_view kNextStep = "playback";
/// The result waits for the last of the fallen to go, but not for a fall that has no animation to end it.
constexpr float kFallCheckSeconds = 0.1f;
constexpr float kLongestFall = 3;

/// What the 18 positions take up in the battlefield's own coordinates, with room at the sides for skill names.
constexpr Rect kFieldArea{0, 0, 1114, 480};
constexpr float kFieldLift = 12;
/// Up beside the head panel: where the world has it, the marquee would cover the names of the rearmost fighters.
constexpr Vec2 kMarqueeShift{40, 164};
/// Keeps the backdrop's edges out of sight while the screen shakes.
constexpr float kBackdropScale = 1.015f;

constexpr std::pair<FightType, int> kFixedBackdrops[] = {
    {FightType{3}, 12}, {FightType{4}, 25}, {FightType::WorldBoss, 19}, {FightType::Escort, 32}};
constexpr std::array kRandomBackdrops{1, 2, 5, 8, 9};

CUserFight& record() {
    return player().fight();
}

/// Empty when the tables know of none.
std::string backdropName(const CUserFight& fight) {
    const auto [instanceId, floor] = fight.background;
    if (fight.fightType == FightType::Instance) {
        const INSTANCEFLOOR_INFO* row = tables().instanceFloor.getInstanceFloor(instanceId, floor);
        // A missing row gives an empty name, and loadBackground() then adds no picture.
        return row ? row->background : "";
    }
    if (fight.fightType == FightType::TeamInstance) {
        const TEAMINSTANCE_INFO* row = tables().teamInstance.getInstance(instanceId, floor);
        return row ? std::to_string(row->background) : "";
    }
    for (const auto& [type, number] : kFixedBackdrops) {
        if (type == fight.fightType) return std::to_string(number);
    }
    return std::to_string(kRandomBackdrops.at(randomInt(0, kRandomBackdrops.size() - 1)));
}

// Rounds of other types have no blow to show, and startRound() takes them straight to their
// effects.
bool isAttack(RoundType type) {
    return type == RoundType::Skill || type == RoundType::Attack || type == RoundType::Counter;
}

}  // namespace

FightScene::FightScene() : serial_(record().serial()) {
    // Every fight brings its own figures, which must not pile up.
    animationCache().clear();
    director().purgeCachedData();
    loadBackground();
    lineUp();
}

void FightScene::loadBackground() {
    const std::string name = backdropName(record());
    if (name.empty()) return;
    auto* backdrop = add<Sprite>("images/game/battle/" + name + ".jpg");
    backdrop->setPosition(director().visibleCenter());
    backdrop->setScale(kBackdropScale);
}

/// The grid is laid out for one width of screen; its node is centred on any, and shrinks to fit a narrow one.
Node* FightScene::addField() {
    auto* field = add<Node>();
    field->setContentSize(kFieldArea.size);
    field->place(anchor::center, {width() / 2, kFieldArea.center().y + kFieldLift});
    // A width of 557 gives 557 / 1114 = 0.5; anything wider than 1114 stays at 1.
    field->setScale(std::min(width() / field->width(), 1.0f));
    return field;
}

void FightScene::lineUp() {
    Node* field = addField();
    // Both nodes have the same place and scale, which lets a fighter pass its own position on to
    // its signs.
    Node* signs = addField();
    signs->setZOrder(1);  // The numbers of the rearmost fighters rise into the player's head panel.

    record().initSceneHeros();
    for (int position = 0; position < CUserFight::kPositionCount; ++position) {
        const auto& fighter = fighters_[position] = SceneHero::createWithPos(position);
        fighter->setData(record().sceneHeros[position]);
        // A column weighs three times as much as a row because rows run from 0 to 2: column 2, row
        // 1 gets 7, and column 3 starts at 9. Later columns are so drawn over earlier ones,
        // whatever the row.
        field->addChild(fighter, fighter->getPosX() * 3 + fighter->row());
        signs->addChild(fighter->signs());
    }
}

void FightScene::onEnter() {
    Layer::onEnter();
    CSceneManager& scenes = CSceneManager::getInstance();
    scenes.addUserHeadPanel(*this);
    scenes.hidePopupNotifyPanel();
    SoundManager::sharedManager().playFightMusic();
    // Plays at once if the record is finished; if not, START_FIGHTROUND calls onStart() again.
    onStart();
    Node* marqueeHolder = add<Node>();
    marqueeHolder->setPosition(kMarqueeShift);
    scenes.addMoveNoticePanel(*marqueeHolder);
    observe(note::REPLY_FIGHTSCENE, &FightScene::onReply);
    observe(note::START_FIGHTROUND, &FightScene::onStart);
}

void FightScene::onExit() {
    unscheduleAll();
    removeAllChildren();
    // A later fight may already have filled the record, and clearing it then would wipe out that
    // fight.
    if (ownsRecord()) record().clear();
    Layer::onExit();
}

bool FightScene::ownsRecord() const {
    return record().serial() == serial_;
}

void FightScene::onStart() {
    if (!ownsRecord() || !record().finished) return;
    record().resetRound();
    goNextRound();
}

void FightScene::onReply() {
    for (const auto& fighter : fighters_) fighter->resetToInitState();
    goNextRound();
}

void FightScene::goNextRound() {
    scheduleOnce(kNextStep, kBeatSeconds, [this] { startRound(); });
}

void FightScene::startRound() {
    if (!ownsRecord()) return;
    const RoundInfo* next = record().nextRound();
    if (!next) return awaitFalls(0);
    round_ = *next;
    if (!isAttack(round_.type) || !actor().isPresent()) return onActionEffects();
    startAttack();
}

void FightScene::startAttack() {
    // The jump and strike() take the id from the round, so a plain attack or a counter must lose
    // it here or it would be shown as a skill.
    if (round_.type != RoundType::Skill) round_.spellId = kNoSkill;
    const SPELL_INFO* skill = tables().spell.getSpell(round_.spellId);
    // A skill brings its own reach, and an unknown one counts as close combat; otherwise the
    // hero's own reach decides.
    const bool ranged = round_.type == RoundType::Skill ? skill && skill->ranged : actor().isRanged();
    const bool hasTarget = &target() != &actor() && target().isPresent();

    // Close combat goes to the target first. A ranged skill with `cast` set goes through
    // castAttack() and skips strike(). The rest, including an attack without another fighter
    // present as its target, is struck from the spot.
    if (hasTarget && !ranged) return actor().jumpToFighter(target(), round_.spellId, [this] { strike(); });
    if (hasTarget && skill && skill->cast)
        return actor().castAttack(target(), skill->id, [this] { onActionEffects(); });
    strike();
}

void FightScene::strike() {
    actor().attack(round_.spellId, round_.type == RoundType::Counter);
    scheduleOnce(kNextStep, kBeatSeconds, [this] { onActionEffects(); });
}

void FightScene::onActionEffects() {
    slotsTaken_ = 0;
    for (const RoundActionInfo& action : round_.actions) playAction(action);
    // With three staggered actions the slots are 0, 1 and 2, and the timer runs for three slots
    // and another 0.3 seconds, so the last reaction has begun before the round goes on.
    scheduleOnce(kNextStep, static_cast<float>(slotsTaken_) * kSlotSeconds + kBeatSeconds,
                 [this] { onActionEffectsComplete(); });
}

void FightScene::playAction(const RoundActionInfo& action) {
    using enum RoundActionType;
    SceneHero& subject = fighter(action.position);
    const bool bySkill = action.secondValue != kNoSkill;
    switch (action.type) {
        case Hp:
            return action.value < 0 ? playDamage(action) : subject.setHp(action.value, bySkill);
        case MaxHp:
            subject.setHpMax(action.value);
            // The maximum goes first because setHp() stops at it: 100 of 100 with +50 becomes 150
            // of 150, while the other order would leave 100 of 150.
            return subject.setHp(action.value, bySkill);
        case Mp:
            return subject.setMp(action.value, bySkill);
        case Parry:
            return subject.parry(shownSkill(action), takeSlot(action));
        case Dodge:
            return subject.dodge(shownSkill(action), takeSlot(action));
        case Death:
            return subject.die(takeSlot(action));
        case HitEffect:
            if (shownSkill(action) == kNoSkill) return;
            // A fighter already dead is cleared away first, so that the effect plays on the empty
            // place.
            if (subject.isDead()) subject.clearState();
            return subject.addHitEffect(action.secondValue, takeSlot(action));
        case Critical:  // Shown with the damage that it marks.
        case AddBuff:   // Buffs have no look.
        case RemoveBuff:
            return;
    }
}

void FightScene::playDamage(const RoundActionInfo& action) {
    SceneHero& victim = fighter(action.position);
    victim.hurt(shownSkill(action), takeSlot(action));
    // The critical mark is an action of its own on the same position, so the whole round is
    // searched, wherever the mark stands in the list.
    const bool critical = std::ranges::any_of(round_.actions, [&](const RoundActionInfo& other) {
        return other.type == RoundActionType::Critical && other.position == action.position;
    });
    if (critical) actor().crit();
    victim.setHp(action.value, true);
}

int FightScene::shownSkill(const RoundActionInfo& action) const {
    const SPELL_INFO* skill = tables().spell.getSpell(action.secondValue);
    // A skill aimed at one fighter is seen only there: with target 10, an action on 13 gets
    // kNoSkill, and a blow then plays the default hit.
    return skill && (skill->allTargets || action.position == round_.targetPosition) ? skill->id : kNoSkill;
}

int FightScene::takeSlot(const RoundActionInfo& action) {
    const SPELL_INFO* skill = tables().spell.getSpell(action.secondValue);
    // Each call for a staggered skill uses up a slot, so it must be made once for an action.
    return skill && skill->allTargets && skill->staggered ? slotsTaken_++ : kAtOnce;
}

void FightScene::onActionEffectsComplete() {
    const auto goOn = [this] { goNextRound(); };
    // In a counter round the target is the earlier attacker, which may still stand beside the
    // fighter that strikes back; it goes home now unless it has died.
    if (round_.type == RoundType::Counter && target().isAway() && !target().isDead()) {
        return target().backMyPosition(goOn);
    }
    if (actor().isAway() && !actorStaysForNextRound()) return actor().backMyPosition(goOn);
    goOn();
}

/// It does to be countered, or to strike the same target again.
bool FightScene::actorStaysForNextRound() const {
    const RoundInfo* next = ownsRecord() ? record().currentRound() : nullptr;
    if (!next) return false;
    // If 2 has struck 10 and the next round is a counter on 2, then 2 waits where it is. Another
    // plain attack by 2 on 10 keeps it there too, but a skill sends it home first.
    if (next->type == RoundType::Counter) return next->targetPosition == round_.actorPosition;
    return next->type == RoundType::Attack && next->actorPosition == round_.actorPosition &&
           next->targetPosition == round_.targetPosition;
}

void FightScene::awaitFalls(float waited) {
    const bool falling =
        std::ranges::any_of(fighters_, [](const Ref<SceneHero>& fighter) { return fighter->isFalling(); });
    if (!falling || waited >= kLongestFall) return fightFinish();
    scheduleOnce(kNextStep, kFallCheckSeconds, [this, waited] { awaitFalls(waited + kFallCheckSeconds); });
}

void FightScene::fightFinish() {
    CDialogManager::getInstance().closeDialog();
    CPanelManager& panels = CPanelManager::getInstance();
    const FightType type = record().fightType;
    const bool won = record().won;
    // The world boss has one panel for both outcomes. Wins in instances have panels of their own,
    // and what is left, a won escort fight for instance, reaches the last call with 1 for a win
    // and 0 for a loss.
    if (type == FightType::WorldBoss) return panels.openBoss_WarLost(won ? 1 : 0);
    if (won && type == FightType::Instance) return panels.openInstance_BattlesWonPanel();
    if (won && type == FightType::TeamInstance && TeamManager::sharedManager().lastFightFlag != 0) {
        return panels.openSouShen_BattlesWonPanel();
    }
    panels.openInstance_WarLost(won ? 1 : 0);
}

}  // namespace qiv
