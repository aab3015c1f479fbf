/*
 * Runs a player's instances, which are sequences of floors fought one after another for rewards. A
 * fight and a sweep both pass through mayFight, which decides without changing anything, and
 * fightFloor, which resolves one fight and books its gains. The results land in the account's
 * InstanceProgress, and from its cleared floors the code derives which floors are open, the rating
 * and what an elite sweep repeats. A new day or a paid reset lifts the daily marks but keeps stars
 * and opened floors.
 */
#include "devserver/features/Instances.h"

#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "devserver/features/Fights.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Items.h"
#include "devserver/features/Users.h"
#include "protocol/InstanceMessages.h"

namespace qiv::devserver {
namespace {

// These values are sent in the replies as they stand, so reordering the enumerators changes what
// the client reads. mayFight also uses kFought to mean that the fight may begin.
enum FightResult : std::uint8_t { kFought, kLacksEnergy, kPackageFull, kFloorClosed, kUsedUpToday };
enum SweepResult : std::uint8_t { kSwept, kSweepLacksEnergy, kSweepLacksStones, kSweepRefused };
enum ResetResult : std::uint8_t { kReset, kResetLacksStones, kNoResetsLeft };
enum RewardResult : std::uint8_t { kRewarded, kNoReward };

constexpr int kStonesPerSweptFight = 2;
constexpr int kRatingRewardPerStar = 10;  ///< Spirit stones.
constexpr int kQiPerLevel = 5;

// An id that was never played gets an empty record here. The reference stays valid while other
// instances are added, as std::map does not move its entries.
InstanceProgress::Instance& progressIn(Account& account, int instanceId) {
    return account.state<InstanceProgress>().instances[instanceId];
}

/// Each cleared floor opens the next.
int openFloorCount(const InstanceProgress::Instance& progress) {
    // Floors count from 0 and the result is a number of floors, not an index: with 0, 1 and 2
    // cleared the last key is 2 and four floors, 0 to 3, are open.
    return progress.cleared.empty() ? 1 : progress.cleared.rbegin()->first + 2;
}

/// The stars of the worst floor; 0 until all are cleared.
int ratingOf(const InstanceProgress::Instance& progress, int instanceId) {
    // The test for empty matters for an instance with an empty floor list, where 0 < 0 would be
    // false and the rating would come out as 3.
    if (progress.cleared.empty() ||
        progress.cleared.size() < tables().instanceFloor.getInstanceFloor(instanceId).size())
        return 0;
    int stars = 3;
    for (const auto& [number, floor] : progress.cleared) stars = std::min(stars, floor.stars);
    return stars;
}

void sendInfo(Account& account, const InstanceInfoRequest& request) {
    const int id = request.instanceId;
    const auto& progress = progressIn(account, id);
    // After the last floor is cleared the count runs past the end, so it is capped: five cleared
    // floors give 4 + 2 = 6, sent as 5.
    const int open = std::min<int>(openFloorCount(progress), std::ssize(tables().instanceFloor.getInstanceFloor(id)));
    account.send(InstanceInfoReply{id, toByte(open), toByte(ratingOf(progress, id)), progress.rewardTaken,
                                   toByte(account.state<InstanceProgress>().eliteResetsUsed)});
    InstanceFloorInfoPush floors{id};
    for (const auto& [number, floor] : progress.cleared)
        floors.floors.push_back({toByte(number), toByte(floor.stars), floor.foughtToday});
    account.send(floors);
}

// A null floor is allowed and counts as closed. The order of the tests decides which refusal the
// player sees: a shortage of energy is reported only for a floor that is open and not used up
// today.
FightResult mayFight(Account& account, const INSTANCEFLOOR_INFO* floor) {
    if (!floor) return kFloorClosed;
    const auto& progress = progressIn(account, floor->instanceId);
    if (floor->floor >= openFloorCount(progress)) return kFloorClosed;
    if (progress.cleared.contains(floor->floor) && progress.cleared.at(floor->floor).foughtToday) return kUsedUpToday;
    if (account.state<Wallet>()[MoneyType::Energy] < floor->energy) return kLacksEnergy;
    // One free package cell is enough to start, whatever the floor may drop.
    return account.state<Inventory>().freePackageCount() == 0 ? kPackageFull : kFought;
}

// Rates a won fight by health left and turns taken. With 80 percent health after 4 turns, defence
// is 80, attack is 110 - 40 = 70 and the score 75 gives three stars. A score of 50 to 69 gives
// two, and less gives one.
InstanceFightResultPush assess(Account& account, const INSTANCEFLOOR_INFO& floor, const Fight& fight) {
    const int defence = std::max(fight.attackerHealthPercent, 1);
    const int attack = std::max(110 - 10 * fight.turns, 10);
    const int score = (defence + attack) / 2;
    InstanceFightResultPush result{.instanceId = floor.instanceId,
                                   .floor = toByte(floor.floor),
                                   .defenceScore = toByte(defence),
                                   .attackScore = toByte(attack),
                                   .stars = toByte(1 + (score >= 50) + (score >= 70))};
    // Each placed hero gets the floor's full experience; it is not divided among them.
    for (const auto& [id, hero] : account.state<Party>().heroes) {
        if (hero.isPlaced()) result.heroes.push_back({id, floor.exp});
    }
    // Money travels in the item list, so the client sees one list of gains and fightFloor can hand
    // every entry to giveItem.
    result.items = {{moneyItem(MoneyType::Copper), floor.copper},
                    {moneyItem(MoneyType::Channel), floor.level * kQiPerLevel}};
    if (floor.dropItemId > 0) result.items.push_back({floor.dropItemId, floor.dropCount});
    return result;
}

/// A lost fight costs nothing.
void fightFloor(Account& account, const INSTANCEFLOOR_INFO& floor, bool automatic) {
    const Fight fight = resolveFight(sideOf(account), monsterSide(floor.monsterId));
    if (!automatic) showFight(account, fight, FightType::Instance, {floor.instanceId, floor.floor});
    if (!fight.attackerWon) return;

    InstanceFightResultPush result = assess(account, floor, fight);
    result.automatic = automatic;
    const INSTANCE_INFO* instance = tables().instance.getInstance(floor.instanceId);
    // Creating this entry on the first win is what opens the next floor.
    auto& record = progressIn(account, floor.instanceId).cleared[floor.floor];
    // A repeated win can raise the stars but never lower them. The daily mark is set for elite
    // instances alone, so normal floors can be fought again at once.
    record = {std::max<int>(record.stars, result.stars), instance && instance->isElite()};
    account.send(result);

    // Energy is taken only now, after the win, which is why mayFight has to check the amount
    // beforehand.
    spend(account, MoneyType::Energy, floor.energy);
    for (const auto& [itemId, count] : result.items) giveItem(account, itemId, count);
    for (const auto& [heroId, exp] : result.heroes) grantExp(account, *findHero(account, heroId), exp);
    account.world.floorCleared(account, floor.instanceId, floor.floor);
}

void fight(Account& account, const InstanceFightRequest& request) {
    const auto* floor = tables().instanceFloor.getInstanceFloor(request.instanceId, request.floor);
    const FightResult result = mayFight(account, floor);
    // The reply leaves before the fight, so the client learns that it was admitted before the
    // result arrives. kFought also implies that floor is not null.
    account.send(InstanceFightReply{request.instanceId, request.floor, result});
    if (result == kFought) fightFloor(account, *floor, request.automatic);
}

/// The floors that a sweep fights: a normal floor as often as asked; for an elite instance, which the client sweeps
/// by naming the run's next floor with a count of 1 (any other count is refused), that floor and every later one
/// still to be fought today, which are the run's fights that the player was asked to pay for.
std::vector<const INSTANCEFLOOR_INFO*> sweptFloors(Account& account, const InstanceAutoFlushRequest& request,
                                                   const INSTANCEFLOOR_INFO& first) {
    const INSTANCE_INFO* instance = tables().instance.getInstance(request.instanceId);
    // The count was limited by trySweep before this call, so the list holds between 1 and 1000
    // pointers to the same row.
    if (!instance || !instance->isElite()) return std::vector(static_cast<std::size_t>(request.count), &first);
    std::vector<const INSTANCEFLOOR_INFO*> floors;
    if (request.count != 1) return floors;
    // The map yields floors in ascending order. With 0 to 4 cleared and 1 already fought today, a
    // request from floor 0 gives 0, 2, 3 and 4.
    for (const auto& [number, floor] : progressIn(account, request.instanceId).cleared) {
        const auto* row = tables().instanceFloor.getInstanceFloor(request.instanceId, number);
        if (row && number >= request.floor && !floor.foughtToday) floors.push_back(row);
    }
    return floors;
}

SweepResult trySweep(Account& account, const InstanceAutoFlushRequest& request) {
    constexpr int kMostFights = 1000;
    const auto* floor = tables().instanceFloor.getInstanceFloor(request.instanceId, request.floor);
    const FightResult first = mayFight(account, floor);
    if (first == kLacksEnergy) return kSweepLacksEnergy;
    // A full package, a closed floor and a used-up floor are not told apart here; the client gets
    // kSweepRefused for each of them.
    if (first != kFought || request.count < 1 || request.count > kMostFights) return kSweepRefused;
    const auto floors = sweptFloors(account, request, *floor);
    if (floors.empty()) return kSweepRefused;
    // The stones for the whole list must be at hand before the first fight, though the charge
    // below covers only the fights that took place: ten floors need 20 stones, and stopping after
    // six costs 12.
    if (account.state<Wallet>()[MoneyType::SpiritStones] < std::ssize(floors) * kStonesPerSweptFight)
        return kSweepLacksStones;
    int done = 0;
    for (const INSTANCEFLOOR_INFO* next : floors) {
        // Checked again before every fight, because each win spends energy and may fill the
        // package.
        if (mayFight(account, next) != kFought) break;
        fightFloor(account, *next, true);
        ++done;
    }
    spend(account, MoneyType::SpiritStones, done * kStonesPerSweptFight);
    return kSwept;
}

void sweep(Account& account, const InstanceAutoFlushRequest& request) {
    // trySweep runs while the reply is being built, so the results of the single fights go out
    // before this reply, unlike in fight.
    account.send(InstanceAutoFlushReply{request.instanceId, request.floor, trySweep(account, request)});
}

void claimReward(Account& account, const InstanceRewardRequest& request) {
    auto& progress = progressIn(account, request.instanceId);
    const int stars = ratingOf(progress, request.instanceId);
    // The short circuit matters: std::exchange marks the reward as taken only when the rating is
    // above 0, so asking too early does not forfeit it. It is paid once, at the rating of that
    // moment, and a better rating later adds nothing.
    if (stars == 0 || std::exchange(progress.rewardTaken, true))
        return account.send(InstanceRewardReply{request.instanceId, kNoReward});
    earn(account, MoneyType::SpiritStones, stars * kRatingRewardPerStar);
    account.send(InstanceRewardReply{request.instanceId, kRewarded});
}

void reopen(InstanceProgress::Instance& progress) {
    for (auto& [number, floor] : progress.cleared) floor.foughtToday = false;
}

ResetResult tryReset(Account& account, int instanceId) {
    int& used = account.state<InstanceProgress>().eliteResetsUsed;
    const INSTANCE_INFO* instance = tables().instance.getInstance(instanceId);
    if (!instance || !instance->isElite() || used >= tables().vip.getCurrentVIP(account.vipLevel).eliteResetCount)
        return kNoResetsLeft;
    // The resets used today count across all elite instances and raise the price: at a resetPrice
    // of 50 the first costs 50 and the second 100, whichever instance it is for. A failed payment
    // leaves counter and floors unchanged.
    if (!spend(account, MoneyType::SpiritStones, instance->resetPrice * (used + 1))) return kResetLacksStones;
    ++used;
    reopen(progressIn(account, instanceId));
    return kReset;
}

void resetElite(Account& account, const InstanceResetEliteRequest& request) {
    account.send(InstanceResetEliteReply{request.instanceId, tryReset(account, request.instanceId)});
}

// Runs over every instance, normal ones included, where the mark is not set anyway. Claimed
// rewards stay claimed.
void beginDay(Account& account) {
    InstanceProgress& progress = account.state<InstanceProgress>();
    progress.eliteResetsUsed = 0;
    for (auto& [id, instance] : progress.instances) reopen(instance);
}

}  // namespace

void installInstances(World& world) {
    world.on(sendInfo);
    world.on(fight);
    world.on(sweep);
    world.on(claimReward);
    world.on(resetElite);
    world.dayBegan.add(beginDay);
}

}  // namespace qiv::devserver
