/*
 * Brings bosses from the table to their maps and lets players wear them down over many fights. The
 * world's AwakeBosses holds the bosses that are up and their remaining health, while Wounds holds
 * a player's wait after a defeat. wakeBoss adds an entry and announces it, attack lowers the
 * health, and a victory removes the entry so that the boss can be woken again. rouseBosses wakes
 * the whole table and starts the minute check, while installBosses connects the requests and
 * events.
 */
#include "devserver/features/Bosses.h"

#include <fmt/format.h>

#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "devserver/features/Fights.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Items.h"
#include "devserver/features/Scenes.h"
#include "devserver/features/Users.h"
#include "protocol/Broadcasts.h"
#include "protocol/SceneMessages.h"
#include "util/LocalTime.h"
#include "util/UnitExchange.h"

namespace qiv::devserver {
namespace {

using News = BossBroadcast::Kind;

/// In sight of the arrival point, on the narrowest screen too.
constexpr CPoint kLair{820, 550};
/// It runs while the fight is shown, which may take a minute and a half.
constexpr int kRecoverySeconds = 120;
constexpr int kRecoveryPrice = 5;
constexpr int kRecoveriesADay = 20;
// Copper is damage divided by this, plus 1: 95 damage earns 9 + 1 = 10, and a fight without any
// damage still earns 1.
constexpr int kDamageForACopper = 10;

// Keyed by boss id, so a boss can be awake once at most. Being a std::map, it keeps references to
// a boss valid while others are added or removed, which wakeBoss relies on when it returns one.
struct AwakeBosses : std::map<int, Boss> {};

// Kept on the account and not on the boss, so one wait covers all bosses.
struct Wounds {
    std::int32_t healedAt = 0;
    int paidToday = 0;  ///< Waits cut short since midnight.

    int secondsLeft() const { return std::max(healedAt - World::now(), 0); }
};

BossBroadcast newsOf(int bossId, News kind, std::string name = {}, int value = 0) {
    return {.bossId = static_cast<std::int16_t>(bossId), .kind = kind, .value = value, .name = std::move(name)};
}

// Reaches accounts whose current map is the given one; the others learn of the boss through
// showBosses when they enter.
void tellMap(World& world, int mapId, const auto& message) {
    for (Account& account : world.accounts()) {
        if (account.state<Whereabouts>().mapId == mapId) account.send(message);
    }
}

void sendWounds(Account& account) {
    account.send(BattleStatePush{account.state<Wounds>().secondsLeft()});
}

// The announcement goes to everybody, the prize to this account alone. An empty prize list still
// makes the announcement.
void honour(Account& account, int bossId, News deed, std::span<const ItemCountInfo> prize) {
    account.world.sendToAll(newsOf(bossId, deed, account.name));
    for (const auto& [itemId, count] : prize) giveItem(account, itemId, count);
}

// A boss that is gone, or is on another map than the player, is passed over without a reply. A
// player who is still recovering gets the remaining wait instead of a fight.
void attack(Account& account, const ScenePlayerClickNpcRequest& request) {
    auto& awake = account.world.state<AwakeBosses>();
    const auto found = awake.find(UnitExchange::getNPCId(request.npcCode));
    if (found == awake.end() || found->second.mapId != account.state<Whereabouts>().mapId) return;
    if (account.state<Wounds>().secondsLeft() > 0) return sendWounds(account);

    auto& [id, boss] = *found;
    const BOSS_INFO& info = *tables().boss.getBossInfo(id);
    Side beast = monsterSide(info.monsterId);
    // The table gives a fresh monster, so the health left from earlier fights is put in before the
    // fight is resolved. Without this line each attacker would face a boss at full strength.
    beast.fighters.at(0).attribs[kHealth] = boss.health;
    const Fight fight = resolveFight(sideOf(account), beast);
    const int copper = fight.damageDealt / kDamageForACopper + 1;
    showFight(account, fight, FightType::WorldBoss);
    account.send(BattleBossFightPush{fight.damageDealt, {{moneyItem(MoneyType::Copper), copper}}});
    earn(account, MoneyType::Copper, copper);

    boss.health -= fight.damageDealt;
    // The exchange marks the boss as wounded and tells whether it was so before, so the prize is
    // given once. It is not reached when no damage was dealt, which leaves first blood open for
    // the next attacker. One fight can earn both first blood and the kill.
    if (fight.damageDealt > 0 && !std::exchange(boss.wounded, true)) {
        honour(account, id, News::FirstBlood, info.firstBloodReward);
    }
    // A lost fight starts the recovery; the winner has no wait.
    if (!fight.attackerWon) {
        account.state<Wounds>().healedAt = World::now() + kRecoverySeconds;
        return sendWounds(account);
    }
    honour(account, id, News::Kill, info.killReward);
    tellMap(account.world, boss.mapId, ScenePlayerLeavePush{boss.code});
    // This has to stay last, since id and boss refer into the entry that it destroys.
    awake.erase(found);
}

void heal(Account& account, const BattleBossClearCdRequest& /*request*/) {
    enum Result : std::uint8_t { kHealed, kLacksStones, kNoMoreToday };

    Wounds& wounds = account.state<Wounds>();
    // A player who has already recovered gets the same answer as one who pays, and neither stones
    // nor a paid recovery are used up.
    if (wounds.secondsLeft() == 0) return account.send(BattleBossClearCdReply{kHealed});
    if (wounds.paidToday >= kRecoveriesADay) return account.send(BattleBossClearCdReply{kNoMoreToday});
    if (!spend(account, MoneyType::SpiritStones, kRecoveryPrice)) {
        return account.send(BattleBossClearCdReply{kLacksStones});
    }
    wounds.healedAt = 0;
    ++wounds.paidToday;
    account.send(BattleBossClearCdReply{kHealed});
}

// The wait is kept as an end time, so it goes on while a player is away and is sent again at
// login.
void tellOfBosses(Account& account) {
    if (account.state<Wounds>().secondsLeft() > 0) sendWounds(account);
    for (const auto& [id, boss] : account.world.state<AwakeBosses>()) {
        account.send(newsOf(id, News::Start, {}, boss.mapId));
    }
}

// wakeBoss shows the boss to those already on the map; this does the same for a player who arrives
// later.
void showBosses(Account& account) {
    for (const auto& [id, boss] : account.world.state<AwakeBosses>()) {
        if (boss.mapId == account.state<Whereabouts>().mapId) account.send(SceneNpcEnterPush{{boss.code, kLair}});
    }
}

// Compares text, so the table's times need two digits for both parts: at five past nine the clock
// gives 09:05, which 9:05 would not match. A boss that is still awake keeps its wounds, because
// wakeBoss returns early for it.
void wakeThoseDue(World& world) {
    const LocalTime now = toLocalTime(World::now());
    const std::string time = fmt::format("{:02}:{:02}", now.hour, now.minute);
    for (const auto& [id, info] : tables().boss.rows()) {
        if (std::ranges::count(info.flushTimes, time) > 0) wakeBoss(world, id);
    }
}

}  // namespace

// The id must be a row of the boss table that names at least one map; the first map is the one
// used.
Boss& wakeBoss(World& world, int bossId) {
    auto& awake = world.state<AwakeBosses>();
    if (awake.contains(bossId)) return awake[bossId];

    const BOSS_INFO& info = *tables().boss.getBossInfo(bossId);
    // The low 16 bits of the code carry the boss id and the bits above them a fresh number: number
    // 5 and boss 3 give 5 * 65536 + 3 = 327683. attack gets the id back from the code that the
    // client sends, so the two have to agree on this layout.
    Boss& boss = awake[bossId] = {.code = world.newCode() << 16 | bossId,
                                  .mapId = info.maps.at(0),
                                  .health = monsterSide(info.monsterId).fighters.at(0).attribs[kHealth]};
    world.sendToAll(newsOf(bossId, News::Start, {}, boss.mapId));
    tellMap(world, boss.mapId, SceneNpcEnterPush{{boss.code, kLair}});
    return boss;
}

void rouseBosses(World& world) {
    for (const auto& [id, info] : tables().boss.rows()) wakeBoss(world, id);
    world.every(kSecondsPerMinute, [&world] { wakeThoseDue(world); });
}

void installBosses(World& world) {
    world.on(attack);
    world.on(heal);
    world.loggedIn.add(tellOfBosses);
    world.dayBegan.add([](Account& account) { account.state<Wounds>().paidToday = 0; });
    world.state<MapEntered>().add(showBosses);
}

}  // namespace qiv::devserver
