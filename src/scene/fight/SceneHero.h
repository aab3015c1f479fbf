#pragma once

#include <map>

#include "model/actors/ScenePlayer.h"
#include "model/user/CUserFight.h"
#include "scene/fight/FighterSigns.h"
#include "scene/fight/Isometric.h"
#include "ui/animation/SceneSpell.h"
#include "ui/widgets/Progress.h"

namespace qiv {

/// The delay slot of a reaction that does not wait.
inline constexpr int kAtOnce = -1;
/// How long a reaction waits for each delay slot before its own.
inline constexpr float kSlotSeconds = 0.3f;

/// The fighter at one of the battlefield's 18 positions. An empty position has one too, which stays hidden.
class SceneHero final : public OffsetSprite {
public:
    using MotionCallback = std::function<void()>;

    static Ref<SceneHero> createWithPos(int position) { return make<SceneHero>(position); }
    explicit SceneHero(int position);

    void setData(const FightingUserHero& record);
    /// As at the start of the fight.
    void resetToInitState();
    /// Hides the fighter and ends all that it was doing.
    void clearState();

    bool isPresent() const { return initial_.heroId > 0; }
    const Label& nameLabel() const { return *name_; }
    /// Whether its plain attacks are made from where it stands.
    bool isRanged() const;
    bool isAway() const { return away_; }
    bool isDead() const { return dead_; }
    /// Dead, and not yet gone from the field: its fall is due or under way.
    bool isFalling() const { return dead_ && isVisible(); }
    /// The column: 0 to 2 on the left side, 5 to 7 on the right.
    int getPosX() const;
    int row() const;
    int hp() const { return hp_; }
    int mp() const { return mp_; }
    /// They follow the fighter, but are not its children: the scene puts them where no other fighter covers them.
    const Ref<FighterSigns>& signs() const { return signs_; }
    void setPosition(Vec2 position) override;

    // Motions. A callback that is still owed is called before the new one is stored.
    void jumpToFighter(const SceneHero& target, int skillId, MotionCallback onArrival);
    void backMyPosition(MotionCallback onArrival);
    /// Throws the skill's projectile; a skill without one hits at once.
    void castAttack(const SceneHero& target, int skillId, MotionCallback onHit);

    void attack(int skillId, bool counter);
    void crit();

    // Reactions, each after its delay slot.
    void hurt(int skillId, int slot);
    void dodge(int skillId, int slot);
    void parry(int skillId, int slot);
    void addHitEffect(int skillId, int slot);
    void die(int slot);

    void setHp(int delta, bool show);
    void setHpMax(int delta);
    void setMp(int delta, bool show);

private:
    enum class Reaction { Hurt, Dodge, Parry, HitEffect, Die };

    void onEnter() override;
    void onExit() override;

    bool isOnRight() const { return position_ >= CUserFight::kPositionCount / 2; }
    /// The right side is seen from the back, the left from the front.
    char sideLetter() const { return isOnRight() ? 'b' : 'f'; }
    GroundPoint home() const;
    GroundPoint landingBeside(const SceneHero& target) const;

    Progress* addBar(std::string_view fillFrame, float height);
    void resetPos();
    void initHpMp();
    void setMaxMpEffect(bool on);
    void setFigureVisible(bool visible);
    void playAnimation(FigureAnimation kind, bool loop);
    void onAnimationFinish();
    Ref<SceneSpell> playEffect(const std::string& name, bool sideSpecific, bool loop);

    void beginMotion(MotionCallback callback);
    void endMotion();
    void jumpTo(GroundPoint destination);
    void onJumpComplete();
    void onDelayCast(GroundPoint offset);
    void onCastComplete();
    /// Replaces the action that `held` refers to.
    void rerun(Ref<Action>& held, Ref<Action> action);

    void react(Reaction reaction, int skillId, int slot);
    void reactAfterSlot(Reaction reaction);
    void perform(Reaction reaction);
    void takeBlow();
    void showHit();
    void stepAside();
    static void shakeScreen();

    void clearSpellEffect();
    void clearDelayAction();
    void clearMotionAction();

    int position_;
    FightingUserHero initial_;
    int hp_ = 0;
    int maxHp_ = 0;
    int mp_ = 0;
    GroundPoint ground_;
    FigureAnimation pose_ = FigureAnimation::FightStand;
    bool away_ = false;
    bool dead_ = false;

    /// Both are shared by all reactions: one that has waited acts on what they hold when its time comes.
    int slot_ = kAtOnce;
    int pendingSkill_ = kNoSkill;
    std::map<Reaction, Ref<Action>> delayed_;

    MotionCallback callback_;
    Ref<Action> jumpMotion_;
    Ref<Action> dodgeMotion_;
    Ref<Action> castDelay_;

    Ref<Sprite> shadow_ = makeShadow();
    Node* effectLayer_ = add<Node>();
    Node* status_ = add<Node>();  ///< Name and bars.
    Label* name_;
    Progress* hpBar_;
    Progress* mpBar_;
    Ref<FighterSigns> signs_ = make<FighterSigns>();
    Ref<SceneSpell> jumpEffect_;
    Ref<SceneSpell> projectile_;
    Ref<SceneSpell> fullEnergyEffect_;
};

}  // namespace qiv
