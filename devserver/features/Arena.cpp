/*
 * Keeps a ladder of ranks on which players fight one another, with a daily allowance of fights and
 * a rest after a bout they start. A request to fight goes through challenge, which refuses it or
 * resolves the fight, and then through settle, which moves the ranks and records the bout for both
 * sides. Standing holds an account's rank and counters, and the lists sent to clients are sorted
 * from those ranks on request, so no ordered ladder is stored. installArena has to run before
 * accounts are created, because its creation hook hands out the starting rank.
 */
#include "devserver/features/Arena.h"

#include <algorithm>

#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "devserver/features/Fights.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Users.h"
#include "protocol/ArenaMessages.h"
#include "protocol/Broadcasts.h"

namespace qiv::devserver {
namespace {

/// The client shows any type of fight that it has no name for in the plain way.
constexpr FightType kArenaFight{3};
constexpr int kFightsADay = 10;
constexpr int kRestSeconds = 600;
constexpr std::size_t kBoutsRemembered = 10;
/// Those shown above the player, who stands with them as the sixth.
constexpr std::size_t kOpponentsShown = 5;
/// As many as the top-player list has room for.
constexpr std::size_t kTopShown = 30;
constexpr int kFightPrice = 10;

/// Everybody starts at the foot of the ladder.
struct Standing {
    // Lower is better. The creation hook replaces this 0, which would otherwise sort ahead of the
    // ranks it hands out.
    int rank = 0;
    int winsInARow = 0;
    int fightsToday = 0;
    // A moment in server time, not a duration; 0 or any past moment means that no rest is due.
    std::int32_t restsUntil = 0;
    int fightsBought = 0;  ///< Today.

    int restLeft() const { return std::max(restsUntil - World::now(), 0); }
};

// Bought fights raise the limit instead of lowering the count: with 2 bought and 11 fought, 10 + 2
// - 11 leaves 1. Both counters therefore have to be cleared together when the day begins.
int fightsLeft(const Standing& standing) {
    return kFightsADay + standing.fightsBought - standing.fightsToday;
}

// Reads the stored state at the moment of the call, so callers change Standing first and send
// afterwards. The rest goes out as seconds left, not as the stored end time.
void sendStanding(Account& account) {
    const Standing& standing = account.state<Standing>();
    account.send(TournamentInfoReply{.winCount = static_cast<std::uint16_t>(standing.winsInARow),
                                     .fightsBought = toByte(standing.fightsBought),
                                     .fightsLeft = toByte(fightsLeft(standing)),
                                     .fightCdSeconds = standing.restLeft(),
                                     .rank = standing.rank});
}

// Adds at the back and drops from the front, which keeps the order that ArenaHistory promises: the
// eleventh bout pushes out the first.
void remember(Account& account, const ArenaBout& bout) {
    auto& bouts = account.state<ArenaHistory>().bouts;
    bouts.push_back(bout);
    if (bouts.size() > kBoutsRemembered) bouts.erase(bouts.begin());
}

/// A challenger who beats someone of a better rank changes places with them.
void settle(Account& challenger, Account& defender, bool won) {
    Standing& own = challenger.state<Standing>();
    Standing& theirs = defender.state<Standing>();
    // The distance climbed. Rank 9 beating rank 4 gives 5, so the winner becomes 4 and the loser
    // 9. A defeat, or a win over someone lower down, gives 0 and leaves both ranks alone. Because
    // the two ranks are swapped, no rank is lost or held twice.
    const int gain = won ? std::max(own.rank - theirs.rank, 0) : 0;
    // The values follow the order of Standing's fields and are all read before the assignment
    // takes place. A field added to Standing has to be added here too, or each bout would reset it
    // to its default.
    own = {own.rank - gain, won ? own.winsInARow + 1 : 0, own.fightsToday + 1, World::now() + kRestSeconds,
           own.fightsBought};
    theirs.rank += gain;
    // Both players remember the same bout from opposite sides, so the result and the sign of the
    // rank change are mirrored. The defender's streak, rest and count of fights stay as they were.
    remember(challenger, {defender.code, World::now(), true, won, gain});
    remember(defender, {challenger.code, World::now(), false, !won, -gain});
    sendStanding(challenger);
    // Without a change of rank the defender is sent nothing here and finds the bout in the history
    // alone.
    if (gain == 0) return;

    sendStanding(defender);
    defender.send(ArenaBroadcast{0, defender.name, challenger.name, ArenaBroadcast::Change::RankDown, theirs.rank});
    challenger.world.sendToAll(
        ArenaBroadcast{0, defender.name, challenger.name, ArenaBroadcast::Change::RankUp, own.rank});
}

// The checks run from the opponent to the allowance to the rest, so a player who is both out of
// fights and resting hears about the fights. A refusal changes no state.
void challenge(Account& account, const TournamentFightRequest& request) {
    enum Result : std::uint8_t { kFought, kNoFightsLeft, kResting, kNoSuchOpponent };

    const Standing& standing = account.state<Standing>();
    Account* opponent = account.world.find(request.userCode);
    if (!opponent || opponent == &account) return account.send(TournamentFightReply{kNoSuchOpponent});
    if (fightsLeft(standing) <= 0) return account.send(TournamentFightReply{kNoFightsLeft});
    if (standing.restLeft() > 0) return account.send(TournamentFightReply{kResting, standing.restLeft()});

    const Fight fight = resolveFight(sideOf(account), sideOf(*opponent));
    // The reply states the full rest before settle has stored it. Both use kRestSeconds, so the
    // client's countdown and the server's agree.
    account.send(TournamentFightReply{kFought, kRestSeconds});
    showFight(account, fight, kArenaFight);
    settle(account, *opponent, fight.attackerWon);
}

/// Everyone on the ladder, best first.
std::vector<Account*> ladder(World& world) {
    std::vector<Account*> ranked;
    for (Account& account : world.accounts()) ranked.push_back(&account);
    // The sort is stable, so accounts of equal rank keep the order in which the world lists them.
    // The pointers refer to the world's own accounts, and the list is meant for immediate use.
    std::ranges::stable_sort(ranked, {}, [](Account* account) { return account->state<Standing>().rank; });
    return ranked;
}

/// The opponents just above the player, or the best when the player leads.
void sendOpponents(Account& account) {
    const std::vector<Account*> ranked = ladder(account.world);
    const auto own = std::ranges::find(ranked, &account);
    const auto above = static_cast<std::size_t>(own - ranked.begin());
    // With 12 players above, the list starts at index 7 and takes 7 to 11. With 2 above it starts
    // at 0, and the loop passes over the player to take 0, 1, 3, 4 and 5. Testing first also keeps
    // the unsigned subtraction from wrapping.
    const std::size_t first = above > kOpponentsShown ? above - kOpponentsShown : 0;
    TournamentUserListPush list;
    for (std::size_t i = first; i < ranked.size() && list.records.size() < kOpponentsShown; ++i) {
        Account& other = *ranked[i];
        if (&other == &account) continue;
        list.records.push_back(
            {other.code, other.name, other.state<Standing>().rank, toByte(levelOf(other)), other.heroId});
    }
    account.send(std::move(list));
}

void inform(Account& account, const TournamentInfoRequest& /*request*/) {
    sendStanding(account);
    sendOpponents(account);
}

void clearRest(Account& account, const TournamentClearCdRequest& /*request*/) {
    enum Result : std::uint8_t { kCleared, kLacksStones, kRested };

    Standing& standing = account.state<Standing>();
    // Checked before payment, so a rest that has already run out costs nothing.
    if (standing.restLeft() <= 0) return account.send(TournamentClearCdReply{kRested});
    // The price depends on the seconds still left, so it has to be worked out before restsUntil is
    // cleared below.
    if (!spend(account, MoneyType::SpiritStones, TournamentConfig::getFightCDCost(standing.restLeft()))) {
        return account.send(TournamentClearCdReply{kLacksStones});
    }
    standing.restsUntil = 0;
    account.send(TournamentClearCdReply{kCleared});
    sendStanding(account);
}

void buyFight(Account& account, const TournamentBuyFightNumRequest& /*request*/) {
    enum Result : std::uint8_t { kBought, kLacksStones, kNoMoreToday };

    Standing& standing = account.state<Standing>();
    // The limit comes from the player's VIP level and is tested before spend, so a refused
    // purchase takes no stones.
    if (standing.fightsBought >= tables().vip.getCurrentVIP(account.vipLevel).arenaBuyCount) {
        return account.send(TournamentBuyFightNumReply{kNoMoreToday});
    }
    if (!spend(account, MoneyType::SpiritStones, kFightPrice))
        return account.send(TournamentBuyFightNumReply{kLacksStones});
    ++standing.fightsBought;
    account.send(TournamentBuyFightNumReply{kBought});
    sendStanding(account);
}

/// Rising or falling by the player's last bout.
std::int8_t rankStateOf(Account& account) {
    enum State : std::int8_t { kSteady, kRising, kFalling };
    const auto& bouts = account.state<ArenaHistory>().bouts;
    if (bouts.empty() || bouts.front().rankChange == 0) return kSteady;
    return bouts.front().rankChange > 0 ? kRising : kFalling;
}

void showTop(Account& account, const TournamentTopUserRequest& /*request*/) {
    TournamentTopUserReply reply;
    for (Account* ranked : ladder(account.world)) {
        // Stops at the full list. A shorter ladder simply ends the loop earlier.
        if (reply.records.size() == kTopShown) break;
        reply.records.push_back({ranked->code, ranked->name, ranked->state<Standing>().rank, toByte(levelOf(*ranked)),
                                 rankStateOf(*ranked), powerOf(*ranked), ranked->heroId});
    }
    account.send(std::move(reply));
}

}  // namespace

void installArena(World& world) {
    world.on(challenge);
    world.on(inform);
    world.on(clearRest);
    world.on(buyFight);
    world.on(showTop);
    // A new account takes the number of accounts as its rank, which puts it behind those created
    // earlier.
    world.created.add(
        [](Account& account) { account.state<Standing>().rank = static_cast<int>(account.world.accounts().size()); });
    // Rank, winning streak and a rest under way carry over into the new day.
    world.dayBegan.add([](Account& account) {
        Standing& standing = account.state<Standing>();
        standing.fightsToday = standing.fightsBought = 0;
    });
}

}  // namespace qiv::devserver
