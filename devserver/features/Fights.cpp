#include "devserver/features/Fights.h"

#include "configs/ConfigCenter.h"
#include "devserver/features/Heroes.h"
#include "util/I18N.h"

namespace qiv::devserver {
namespace {

enum Round : std::uint8_t { kSkillRound = 1, kAttackRound = 2, kCounterRound = 3 };
enum Effect : std::uint8_t {
    kHealthChange = 11,
    kMoraleChange = 13,
    kCriticalMark = 16,
    kParried = 17,
    kDodged = 18,
    kDied = 19
};

constexpr int kSideSize = kFormationSlotCount;
constexpr int kNoSkill = -1;
constexpr int kTurnLimit = 20;
constexpr int kFullMorale = 100;
constexpr int kMoralePerBlow = 25;

/// Stands in for dice: a chance adds up until it is due. It is generous, so that even a short fight shows something.
class Luck {
public:
    bool strikes(int percent) {
        sum_ += std::min(percent * 3, 50);
        if (sum_ < 100) return false;
        sum_ -= 100;
        return true;
    }

private:
    int sum_ = 40;
};

struct Combatant {
    int position = 0;  ///< On the field, 0 to 17.
    BaseAttribs attribs;
    const SPELL_INFO* skill = nullptr;
    int health = 0;
    int morale = 0;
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
        std::ranges::stable_sort(combatants_, std::greater(), [](const Combatant& c) { return c.attribs[kSpeed]; });
    }

    Fight run() && {
        const std::array fullHealth{healthOf(0), healthOf(1)};
        for (; fight_.turns < kTurnLimit && healthOf(0) > 0 && healthOf(1) > 0; ++fight_.turns) {
            for (Combatant& actor : combatants_) act(actor);
        }
        fight_.attackerWon = healthOf(1) == 0;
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
    std::vector<Combatant*> foesOf(const Combatant& actor) {
        std::vector<Combatant*> foes;
        for (Combatant& other : combatants_) {
            if (other.side() != actor.side() && other.isAlive()) foes.push_back(&other);
        }
        std::ranges::sort(foes, {}, [](const Combatant* foe) { return std::pair(-foe->rank(), foe->position); });
        return foes;
    }

    void act(Combatant& actor) {
        const auto foes = foesOf(actor);
        if (!actor.isAlive() || foes.empty()) return;
        if (actor.skill && actor.morale >= kFullMorale) return useSkill(actor, foes);

        Combatant& target = *foes.front();
        beginRound(kAttackRound, actor, target, kNoSkill);
        changeMorale(actor, kMoralePerBlow);
        strike(actor, target, actor.attribs[kAttack], kDefence, kNoSkill);
        if (target.isAlive() && target.counter.strikes(target.attribs[kCounter])) {
            beginRound(kCounterRound, target, actor, kNoSkill);
            strike(target, actor, target.attribs[kAttack] / 2, kDefence, kNoSkill);
        }
    }

    void useSkill(Combatant& actor, std::span<Combatant* const> foes) {
        const SPELL_INFO& skill = *actor.skill;
        beginRound(kSkillRound, actor, *foes.front(), skill.id);
        changeMorale(actor, -actor.morale);
        const int power = actor.attribs[kSkillAttack] * (skill.allTargets ? 1 : 2);
        for (Combatant* foe : skill.allTargets ? foes : foes.first(1))
            strike(actor, *foe, power, kSkillDefence, skill.id);
    }

    void strike(Combatant& actor, Combatant& target, int power, Attrib defence, int skillId) {
        if (target.dodge.strikes(target.attribs[kDodge])) return record(target, kDodged, 0, skillId);
        int damage = std::max({power - target.attribs[defence], power / 5, 1});
        if (target.parry.strikes(target.attribs[kBlock])) {
            record(target, kParried, 0, skillId);
            damage = (damage + 1) / 2;
        } else if (actor.critical.strikes(actor.attribs[kCritical])) {
            record(target, kCriticalMark, 0, skillId);
            damage = std::max(damage, damage * actor.attribs[kCriticalDamage] / 100);
        }
        target.health = std::max(target.health - damage, 0);
        record(target, kHealthChange, -damage, skillId);
        if (!target.isAlive()) return record(target, kDied, 0, skillId);
        if (skillId == kNoSkill) changeMorale(target, kMoralePerBlow);
    }

    void changeMorale(Combatant& combatant, int change) {
        combatant.morale += change;
        record(combatant, kMoraleChange, change, kNoSkill);
    }

    /// The number may wrap: the client only looks at whether it has changed.
    void beginRound(Round kind, const Combatant& actor, const Combatant& target, int skillId) {
        fight_.actions.push_back({++round_, toByte(actor.position), kind, target.position, skillId});
    }

    void record(const Combatant& combatant, Effect effect, int value, int skillId) {
        fight_.actions.push_back({round_, toByte(combatant.position), effect, value, skillId});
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
