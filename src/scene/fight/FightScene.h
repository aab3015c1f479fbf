#pragma once

#include <array>

#include "scene/fight/SceneHero.h"

namespace qiv {

/// Plays back the player's fight record, round by round, and then opens the result panel.
///
/// A round is a chain of timers and motions: the actor jumps to its target or attacks from its place, the effects
/// play on the fighters, and the actor returns.
class FightScene final : public Layer {
public:
    static Ref<FightScene> create() { return make<FightScene>(); }
    FightScene();

    SceneHero& fighter(int position) const { return *fighters_.at(static_cast<std::size_t>(position)); }

private:
    void onEnter() override;
    void onExit() override;

    void loadBackground();
    Node* addField();
    void lineUp();
    /// False once the record has been taken over by a later fight, which gets a scene of its own.
    bool ownsRecord() const;
    SceneHero& actor() const { return fighter(round_.actorPosition); }
    SceneHero& target() const { return fighter(round_.targetPosition); }

    void onStart();
    void onReply();
    void goNextRound();
    void startRound();
    void startAttack();
    void strike();
    void onActionEffects();
    void playAction(const RoundActionInfo& action);
    void playDamage(const RoundActionInfo& action);
    /// The action's skill, if it is to be seen on that fighter.
    int shownSkill(const RoundActionInfo& action) const;
    /// The next delay slot, if the action's skill is staggered.
    int takeSlot(const RoundActionInfo& action);
    void onActionEffectsComplete();
    bool actorStaysForNextRound() const;
    void awaitFalls(float waited);
    void fightFinish();

    unsigned serial_;
    std::array<Ref<SceneHero>, CUserFight::kPositionCount> fighters_;
    /// A copy, since the record may be replaced in the middle of a round.
    RoundInfo round_;
    int slotsTaken_ = 0;
};

}  // namespace qiv
