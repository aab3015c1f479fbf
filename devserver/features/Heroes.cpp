/*
 * Handles recruiting, dismissing and placing heroes, and works out the attributes and records sent
 * to the client. The state lives in the account's `Party`: `startParty` fills it when an account
 * is created, and the request handlers change it through `findHero`, which yields recruited heroes
 * only. Attributes aren't stored but summed afresh from level, training, worn items and spirits
 * whenever a record is built, so a change shows up on the client only once `sendHero` or
 * `sendParty` runs after it.
 */
#include "devserver/features/Heroes.h"

#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "devserver/features/Items.h"
#include "devserver/features/Spirits.h"
#include "devserver/features/Users.h"
#include "util/Saturate.h"

namespace qiv::devserver {
namespace {

// The value goes out in `HeroRecruitReply`, so reordering the names changes what the client is
// told.
enum RecruitResult : std::uint8_t { kRecruited, kLacksPrestige, kLacksCopper, kPartyFull, kNotOnOffer };

// The main hero counts as recruited, which leaves room for nine others.
constexpr int kMostHeroes = 10;
constexpr int kFormationCentre = 4;
// Includes the main hero, so four others can stand beside it.
constexpr int kMostPlaced = 5;

void add(BaseAttribs& sum, const BaseAttribs& attribs, int factor = 1) {
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += attribs[i] * factor;
}

// The index into `counts` is the seal level and the value is how many seals of that level there
// are: {2, 0, 1} adds `valueOf(2)` for level 0, `valueOf(0)` for level 1 and `valueOf(1)` for
// level 2. A level without a table row adds nothing.
int sealGain(std::span<const std::uint8_t> counts) {
    int gain = 0;
    for (int level = 0; level < std::ssize(counts); ++level) {
        const SEAL_INFO* seal = tables().seal.getSealInfo(level);
        if (seal) gain += seal->valueOf(counts[level]);
    }
    return gain;
}

// Practice values and seals belong to the one hero and feed the first three attributes, while
// channel levels belong to the party, so every recruited hero gains the same from them.
BaseAttribs learntAttribs(const Party& party, const Hero& hero) {
    BaseAttribs attribs;
    for (std::size_t i = 0; i < hero.practiceValues.size(); ++i)
        attribs[i] = hero.practiceValues[i] + sealGain(hero.sealCounts[i]);
    for (const auto& [id, channel] : tables().channel.rows()) {
        if (id < kAttribCount) attribs[id] += channel.attribGain * party.channelLevels[id];
    }
    return attribs;
}

void sendFormation(Account& account) {
    HeroStageLocationStatePush formation;
    for (const auto& [id, hero] : account.state<Party>().heroes) {
        // An unplaced hero has position -1, which is no valid slot index, so it has to be skipped.
        if (hero.isPlaced()) formation.slots.at(hero.position).heroId = id;
    }
    account.send(formation);
}

void startParty(Account& account) {
    auto& heroes = account.state<Party>().heroes;
    for (const auto& [id, info] : tables().hero.rows()) {
        if (info.recruitable) heroes[id] = {.id = id};
    }
    // Must follow the loop: were the main hero also listed as recruitable, the loop would
    // otherwise reset it to an unplaced, unrecruited entry.
    heroes[account.heroId] = {
        .id = account.heroId, .recruitState = RecruitState::Recruited, .position = kFormationCentre};
}

void sendParty(Account& account) {
    UserHeroInfoPush list;
    for (const auto& [id, hero] : account.state<Party>().heroes) list.records.push_back(recordOf(account, hero));
    account.sendBatches(list);
    sendFormation(account);
}

/// A dismissed hero comes back for nothing.
RecruitResult tryRecruit(Account& account, int heroId) {
    auto& heroes = account.state<Party>().heroes;
    const HERO_INFO* info = tables().hero.getHeroInfo(heroId);
    // `contains` comes before `operator[]`, which would insert a blank hero for an unknown id.
    if (!info || !heroes.contains(heroId) || heroes[heroId].isRecruited()) return kNotOnOffer;
    if (std::ranges::count_if(heroes, [](const auto& entry) { return entry.second.isRecruited(); }) >= kMostHeroes)
        return kPartyFull;
    if (heroes[heroId].recruitState == RecruitState::Recruitable) {
        // Prestige is a threshold and isn't spent. It is checked before `spend`, so a player short
        // of prestige keeps the copper.
        if (account.state<Wallet>()[MoneyType::Prestige] < info->prestigeNeed) return kLacksPrestige;
        if (!spend(account, MoneyType::Copper, info->recruitPrice)) return kLacksCopper;
    }
    heroes[heroId].recruitState = RecruitState::Recruited;
    return kRecruited;
}

void recruit(Account& account, const HeroRecruitRequest& request) {
    const RecruitResult result = tryRecruit(account, request.heroId);
    account.send(HeroRecruitReply{request.heroId, result});
    if (result != kRecruited) return;
    sendHero(account, *findHero(account, request.heroId));
    account.world.heroRecruited(account, request.heroId);
}

void dismiss(Account& account, const HeroDismissRequest& request) {
    Hero* hero = findHero(account, request.heroId);
    if (!hero) return;
    // The main hero can't be dismissed; its unchanged record and the formation are still sent
    // back.
    if (hero->id != account.heroId) {
        hero->recruitState = RecruitState::Dismissed;
        hero->position = Hero::kNotPlaced;
    }
    sendHero(account, *hero);
    sendFormation(account);
}

/// Whoever holds the position takes the mover's old one. The main hero never leaves the formation, and no more than
/// five stand in it.
void tryPlace(Account& account, Hero& mover, int position) {
    if (position == Hero::kNotPlaced) {
        if (mover.id != account.heroId) mover.position = position;
        return;
    }
    if (!tables().zhenfa.isLocationActive(position, levelOf(account))) return;
    auto& heroes = account.state<Party>().heroes;
    const auto placed = std::ranges::count_if(heroes, [](const auto& entry) { return entry.second.isPlaced(); });
    const bool isTaken =
        std::ranges::any_of(heroes, [&](const auto& entry) { return entry.second.position == position; });
    // Only a newcomer to an empty position raises the number placed. With five standing, a swap or
    // a replacement is still allowed.
    if (!mover.isPlaced() && !isTaken && placed >= kMostPlaced) return;
    for (auto& [id, holder] : heroes) {
        if (holder.position != position) continue;
        // An unplaced mover would hand its -1 to the main hero and so bench it. Nothing has been
        // changed yet at this point.
        if (id == account.heroId && !mover.isPlaced()) return;
        // A mover at 2 going to an occupied 4 sends the holder to 2; an unplaced mover benches the
        // holder. Either way no position ends up with two heroes.
        holder.position = mover.position;
    }
    mover.position = position;
}

void place(Account& account, const HeroSetStageLocationRequest& request) {
    if (Hero* hero = findHero(account, request.heroId)) tryPlace(account, *hero, request.position);
    // Sent even when the move was refused, so the client gets the formation that actually holds.
    sendFormation(account);
}

}  // namespace

Hero& mainHero(Account& account) {
    return account.state<Party>().heroes.at(account.heroId);
}

Hero* findHero(Account& account, std::int64_t heroId) {
    for (auto& [id, hero] : account.state<Party>().heroes) {
        // The key is widened to 64 bits for the comparison, so an id beyond the range of `int`
        // matches nothing instead of being cut down to another hero's.
        if (id == heroId && hero.isRecruited()) return &hero;
    }
    return nullptr;
}

int levelOf(Account& account) {
    return mainHero(account).level;
}

BaseAttribs naturalAttribs(int heroId, int level) {
    BaseAttribs attribs;
    for (int i = 0; i < kAttribCount; ++i) attribs[i] = tables().heroParam.getHeroParam(heroId, level, i);
    return attribs;
}

BaseAttribs attribsOf(Account& account, const Hero& hero) {
    BaseAttribs attribs = naturalAttribs(hero.id, hero.level);
    // Heroes on offer or dismissed go without the learnt part; a dismissed hero keeps its training
    // and regains the bonus once recruited again.
    if (hero.isRecruited()) add(attribs, learntAttribs(account.state<Party>(), hero));
    for (const auto& [code, item] : account.state<Inventory>().items) {
        if (item.isWornBy(hero.id)) add(attribs, attribsOf(item));
    }
    for (const Protocol_SpiritInfo& spirit : account.state<Spirits>().all) {
        const SPIRIT_INFO* info = tables().spirit.getSpirit(spirit.spiritId);
        // A spirit's attributes count once per level: 20 in the table at level 3 adds 60.
        if (info && spirit.location == SpiritLocation::Hero && spirit.heroId == hero.id)
            add(attribs, info->attribs, spirit.level);
    }
    return attribs;
}

Protocol_HeroInfo recordOf(Account& account, const Hero& hero) {
    const HERO_INFO* info = tables().hero.getHeroInfo(hero.id);
    const BaseAttribs attribs = attribsOf(account, hero);
    return {.heroId = hero.id,
            .companion = hero.id != account.heroId,
            .recruitState = hero.recruitState,
            .level = toByte(hero.level),
            .exp = hero.exp,
            .spellId = info ? info->spellId : 0,
            .attribs = attribs,
            .practiceValues = hero.practiceValues,
            .sealCounts = hero.sealCounts,
            .fightLevel = tables().heroParam.getHeroFightlevel(attribs)};
}

int powerOf(Account& account) {
    return formationFightLevel(account.state<Party>().heroes,
                               [&account](const Hero& hero) { return recordOf(account, hero).fightLevel; });
}

void sendHero(Account& account, const Hero& hero) {
    account.send(HeroInfoUpdatePush{recordOf(account, hero)});
}

void grantExp(Account& account, Hero& hero, int exp) {
    const int oldLevel = hero.level;
    // Added in 64 bits, since two large `int` values could overflow before `saturate` sees the
    // sum.
    hero.exp = saturate(std::int64_t{hero.exp} + exp);
    hero.level = tables().levelExp.getTargetLevel(hero.level, hero.exp);
    sendHero(account, hero);
    // Runs once per grant, even if the hero rises several levels at once, and not for companions.
    if (hero.id == account.heroId && hero.level > oldLevel) account.world.levelledUp(account);
}

void installHeroes(World& world) {
    world.on(recruit);
    world.on(dismiss);
    world.on(place);
    world.created.add(startParty);
    world.loggedIn.add(sendParty);
}

}  // namespace qiv::devserver
