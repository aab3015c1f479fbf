/*
 * Plays a fight between two sides to its end at once and keeps it as a list of actions for the
 * client to show. `sideOf` and `monsterSide` gather the fighters, and `resolveFight` hands them to
 * a `Battle`, which fixes the order of moves by speed and lets each combatant act in turn until a
 * side has fallen or the turns run out. Every blow, change of morale and wound is written down as
 * it happens, under the number of the round opened last. `showFight` only sends the finished
 * record, so one fight can be shown to several viewers.
 */
#include "devserver/features/Fights.h"

#include "configs/ConfigCenter.h"
#include "devserver/features/Heroes.h"
#include "util/I18N.h"

namespace qiv::devserver {
namespace {

constexpr int kSideSize = kFormationSlotCount;
constexpr int kTurnLimit = 20;
constexpr int kFullMorale = 100;
constexpr int kMoralePerBlow = 25;

/// Stands in for dice: a chance adds up until it is due. It is generous, so that even a short fight shows something.
class Luck {
public:
    // With 10 percent the sum goes 40, 70, 100, so the second call strikes and leaves 0; the next
    // strike then takes four calls. A call adds at most 50, so two calls running can't both
    // strike, and with 0 percent none does.
    bool strikes(int percent) {
        sum_ += std::min(percent * 3, 50);
        if (sum_ < 100) return false;
        sum_ -= 100;
        return true;
    }

private:
    int sum_ = 40;
};

/// What a skill against a single foe leaves behind. It opens once, at the victim's next move, and never kills.
struct Wound {
    int skillId = kNoSkill;  ///< Also the number of its buff.
    int damage = 0;
};

struct Combatant {
    int position = 0;  ///< On the field, 0 to 17.
    BaseAttribs attribs;
    const SPELL_INFO* skill = nullptr;
    int health = 0;
    int morale = 0;
    // Must stay below `health`, from which it is initialised: `enlist` stops its list at `morale`,
    // so everyone starts at full health.
    int maxHealth = health;
    std::optional<Wound> wound{};
    Luck dodge{}, parry{}, critical{}, counter{};

    bool isAlive() const { return health > 0; }
    int side() const { return position / kSideSize; }
    /// The higher, the nearer to the enemy.
    int rank() const { return position % kSideSize / 3; }
};

class Battle {
public:
    Battle(const Side& attacker, const Side& defender) {
        enlist(attacker, 0);
        enlist(defender, 1);
        // The sort is stable, so among equal speeds the attacker's side moves first. It happens
        // once, before any pointer into `combatants_` is taken.
        std::ranges::stable_sort(combatants_, std::greater(), [](const Combatant& c) { return c.attribs[kSpeed]; });
    }

    Fight run() && {
        const std::array fullHealth{healthOf(0), healthOf(1)};
        // An empty side has no health, so the loop doesn't run; an empty defender loses in 0
        // turns.
        for (; fight_.turns < kTurnLimit && healthOf(0) > 0 && healthOf(1) > 0; ++fight_.turns) {
            for (Combatant& actor : combatants_) act(actor);
        }
        fight_.attackerWon = healthOf(1) == 0;
        // Rounds down, so 3 health left of 1000 gives 0 percent even for a winner. The floor of 1
        // avoids a division by zero for an empty side.
        fight_.attackerHealthPercent = healthOf(0) * 100 / std::max(fullHealth[0], 1);
        fight_.damageDealt = fullHealth[1] - healthOf(1);
        return std::move(fight_);
    }

private:
    void enlist(const Side& side, int index) {
        Protocol_BattleSide& record = fight_.sides[index];
        record.userCode = side.userCode;
        record.nickname = side.name;
        // The client shows a slot at its position, so even the empty ones must not share one.
        for (int slot = 0; slot < kSideSize; ++slot) record.heroes[slot].position = toByte(index * kSideSize + slot);
        for (const Fighter& fighter : side.fighters) {
            const HERO_INFO* info = tables().hero.getHeroInfo(fighter.heroId);
            const int spellId = info ? info->spellId : 0;
            const int health = fighter.attribs[kHealth];
            const int morale = fighter.attribs[kMorale];
            // `at` throws for a position outside the formation. The slot keeps the field position
            // it was given above; for the defender's slot 4 that is 13.
            Protocol_BattleHero& hero = record.heroes.at(fighter.position);
            hero = {hero.position, fighter.heroId, toByte(fighter.level), health, health, morale, spellId, 0,
                    fighter.name};
            combatants_.push_back({hero.position, fighter.attribs, tables().spell.getSpell(spellId), health, morale});
        }
    }

    int healthOf(int side) const {
        int sum = 0;
        for (const Combatant& combatant : combatants_) sum += combatant.side() == side ? combatant.health : 0;
        return sum;
    }

    /// Those in front come first.
    std::vector<Combatant*> survivorsOf(int side) {
        std::vector<Combatant*> survivors;
        for (Combatant& combatant : combatants_) {
            if (combatant.side() == side && combatant.isAlive()) survivors.push_back(&combatant);
        }
        // Slots 6 to 8 of a side stand in front: fighters in slots 0, 3 and 8 have ranks 0, 1 and
        // 2 and come out as 8, 3, 0. Within a rank the lower position comes first.
        std::ranges::sort(survivors, {}, [](const Combatant* c) { return std::pair(-c->rank(), c->position); });
        return survivors;
    }

    void act(Combatant& actor) {
        const auto foes = survivorsOf(1 - actor.side());
        if (!actor.isAlive() || foes.empty()) return;
        // Opening the wound doesn't cost the move, and as it leaves at least 1 health, the actor
        // can still strike.
        if (actor.wound) openWound(actor);
        if (actor.skill && actor.morale >= kFullMorale) {
            useSkill(actor, foes);
        } else {
            attack(actor, *foes.front());
        }
        // `foes` held the living before the move, so a dead one among them fell just now. Several
        // deaths in one move bring one rally.
        if (!std::ranges::all_of(foes, &Combatant::isAlive)) rally(1 - actor.side());
    }

    void attack(Combatant& actor, Combatant& target) {
        beginRound(RoundType::Attack, actor, target, kNoSkill);
        // Morale comes before the blow and so even if it is dodged. From 0, four attacks reach the
        // 100 that a skill needs, or fewer if the actor is hit meanwhile.
        changeMorale(actor, kMoralePerBlow);
        strike(actor, target, actor.attribs[kAttack], kDefence, kNoSkill);
        if (target.isAlive() && target.counter.strikes(target.attribs[kCounter])) {
            beginRound(RoundType::Counter, target, actor, kNoSkill);
            // Goes through `strike` and not `attack`, so a counter can't be countered in turn.
            strike(target, actor, target.attribs[kAttack] / 2, kDefence, kNoSkill);
        }
    }

    void useSkill(Combatant& actor, std::span<Combatant* const> foes) {
        const SPELL_INFO& skill = *actor.skill;
        beginRound(RoundType::Skill, actor, *foes.front(), skill.id);
        changeMorale(actor, -actor.morale);
        const int power = actor.attribs[kSkillAttack];
        if (skill.allTargets) {
            for (Combatant* foe : foes) strike(actor, *foe, power, kSkillDefence, skill.id);
            return heal(actor, power / 10, skill.id);
        }
        Combatant& target = *foes.front();
        const int healthBefore = target.health;
        strike(actor, target, power * 2, kSkillDefence, skill.id);
        // A dodged skill takes no health and so leaves no wound.
        if (!target.isAlive() || target.health == healthBefore) return;
        // A fifth of what was really lost: 300 health gives a wound of 60. It replaces one that
        // hasn't opened yet.
        target.wound = Wound{skill.id, (healthBefore - target.health) / 5};
        record(target, RoundActionType::AddBuff, 0, skill.id);
    }

    void heal(Combatant& combatant, int most, int skillId) {
        const int gain = std::min(most, combatant.maxHealth - combatant.health);
        if (gain <= 0) return;
        combatant.health += gain;
        record(combatant, RoundActionType::Hp, gain, skillId);
    }

    void openWound(Combatant& victim) {
        const Wound wound = *std::exchange(victim.wound, std::nullopt);
        // A wound of 60 on a victim with 40 health takes 39. The maximum sinks by as much, so
        // healing can't win it back.
        const int loss = std::min(wound.damage, victim.health - 1);
        victim.health -= loss;
        victim.maxHealth -= loss;
        beginRound(RoundType::Effects, victim, victim, wound.skillId);
        record(victim, RoundActionType::RemoveBuff, 0, wound.skillId);
        record(victim, RoundActionType::HitEffect, 0, wound.skillId);
        if (loss > 0) record(victim, RoundActionType::MaxHp, -loss, wound.skillId);
    }

    /// The fall of a comrade angers the one who now stands in front.
    void rally(int side) {
        const auto survivors = survivorsOf(side);
        if (survivors.empty()) return;
        Combatant& avenger = *survivors.front();
        beginRound(RoundType::EnergyEffects, avenger, avenger, kNoSkill);
        // The client shows the number only for a change that names a skill.
        changeMorale(avenger, kMoralePerBlow, avenger.skill ? avenger.skill->id : kNoSkill);
    }

    void strike(Combatant& actor, Combatant& target, int power, Attrib defence, int skillId) {
        if (target.dodge.strikes(target.attribs[kDodge])) return record(target, RoundActionType::Dodge, 0, skillId);
        // At least a fifth of the power gets through: 100 against a defence of 90 does 20, not 10.
        // A parry halves this to 10, rounding up so that 1 stays 1. A critical is tried only
        // without a parry, and can't lower the damage.
        int damage = std::max({power - target.attribs[defence], power / 5, 1});
        if (target.parry.strikes(target.attribs[kBlock])) {
            record(target, RoundActionType::Parry, 0, skillId);
            damage = (damage + 1) / 2;
        } else if (actor.critical.strikes(actor.attribs[kCritical])) {
            record(target, RoundActionType::Critical, 0, skillId);
            damage = std::max(damage, damage * actor.attribs[kCriticalDamage] / 100);
        }
        target.health = std::max(target.health - damage, 0);
        record(target, RoundActionType::Hp, -damage, skillId);
        if (!target.isAlive()) return record(target, RoundActionType::Death, 0, skillId);
        // Plain blows and counters anger a victim who survives; skills don't.
        if (skillId == kNoSkill) changeMorale(target, kMoralePerBlow);
    }

    void changeMorale(Combatant& combatant, int change, int skillId = kNoSkill) {
        combatant.morale += change;
        record(combatant, RoundActionType::Mp, change, skillId);
    }

    /// The number may wrap: the client only looks at whether it has changed.
    void beginRound(RoundType kind, const Combatant& actor, const Combatant& target, int skillId) {
        fight_.actions.push_back(
            {++round_, toByte(actor.position), static_cast<std::uint8_t>(kind), target.position, skillId});
    }

    // Belongs to the round that `beginRound` opened last, so that call must come first.
    void record(const Combatant& combatant, RoundActionType effect, int value, int skillId) {
        fight_.actions.push_back(
            {round_, toByte(combatant.position), static_cast<std::uint8_t>(effect), value, skillId});
    }

    std::vector<Combatant> combatants_;
    Fight fight_;
    std::uint8_t round_ = 0;
};

}  // namespace

Side sideOf(Account& account) {
    Side side{account.code, account.name};
    for (const auto& [id, hero] : account.state<Party>().heroes) {
        if (!hero.isPlaced()) continue;
        side.fighters.push_back(
            {id, hero.level, hero.position, attribsOf(account, hero), id == account.heroId ? account.name : ""});
    }
    return side;
}

Side monsterSide(int monsterGroupId) {
    const MONSTER_INFO* group = tables().monster.getMonster(monsterGroupId);
    // An unknown group gives an empty side, which any attacker with a living fighter beats at
    // once.
    if (!group) return {};
    Side side{0, I18N::Utf8ToAnsi(group->name)};
    for (const MONSTER_HERO_INFO& monster : group->heroes) {
        side.fighters.push_back(
            {monster.heroId, monster.level, monster.position, naturalAttribs(monster.heroId, monster.level)});
    }
    return side;
}

Fight resolveFight(const Side& attacker, const Side& defender) {
    return Battle(attacker, defender).run();
}

void showFight(Account& viewer, const Fight& fight, FightType type, std::array<std::int32_t, 2> background) {
    viewer.send(BattlePreparePush{viewer.world.newCode(), type, background, fight.sides});
    viewer.sendBatches(BattleActionQueuePush{fight.actions});
    viewer.send(BattleResultPush{fight.attackerWon});
}

}  // namespace qiv::devserver
