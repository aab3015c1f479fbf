#include "devserver/features/Arena.h"

#include "devserver/features/Features.h"
#include "devserver/features/Fights.h"
#include "protocol/ArenaMessages.h"
#include "protocol/Broadcasts.h"

namespace qiv::devserver {
namespace {

/// The client shows any type of fight that it has no name for in the plain way.
constexpr FightType kArenaFight{3};
constexpr int kFightsADay = 10;
constexpr int kRestSeconds = 600;
constexpr std::size_t kBoutsRemembered = 10;

/// Everybody starts at the foot of the ladder.
struct Standing {
    int rank = 0;
    int winsInARow = 0;
    int fightsToday = 0;
    std::int32_t restsUntil = 0;

    int restLeft() const { return std::max(restsUntil - World::now(), 0); }
};

void sendStanding(Account& account) {
    const Standing& standing = account.state<Standing>();
    account.send(TournamentInfoReply{.winCount = static_cast<std::uint16_t>(standing.winsInARow),
                                     .fightsLeft = toByte(kFightsADay - standing.fightsToday),
                                     .fightCdSeconds = standing.restLeft(),
                                     .rank = standing.rank});
}

void remember(Account& account, const ArenaBout& bout) {
    auto& bouts = account.state<ArenaHistory>().bouts;
    bouts.insert(bouts.begin(), bout);
    if (bouts.size() > kBoutsRemembered) bouts.pop_back();
}

/// A challenger who beats someone of a better rank changes places with them.
void settle(Account& challenger, Account& defender, bool won) {
    Standing& own = challenger.state<Standing>();
    Standing& theirs = defender.state<Standing>();
    const int gain = won ? std::max(own.rank - theirs.rank, 0) : 0;
    own = {own.rank - gain, won ? own.winsInARow + 1 : 0, own.fightsToday + 1, World::now() + kRestSeconds};
    theirs.rank += gain;
    remember(challenger, {defender.code, World::now(), true, won, gain});
    remember(defender, {challenger.code, World::now(), false, !won, -gain});
    sendStanding(challenger);
    if (gain == 0) return;

    sendStanding(defender);
    defender.send(ArenaBroadcast{0, defender.name, challenger.name, ArenaBroadcast::Change::RankDown, theirs.rank});
    challenger.world.sendToAll(
        ArenaBroadcast{0, defender.name, challenger.name, ArenaBroadcast::Change::RankUp, own.rank});
}

void challenge(Account& account, const TournamentFightRequest& request) {
    enum Result : std::uint8_t { kFought, kNoFightsLeft, kResting, kNoSuchOpponent };

    const Standing& standing = account.state<Standing>();
    Account* opponent = account.world.find(request.userCode);
    if (!opponent || opponent == &account) return account.send(TournamentFightReply{kNoSuchOpponent});
    if (standing.fightsToday >= kFightsADay) return account.send(TournamentFightReply{kNoFightsLeft});
    if (standing.restLeft() > 0) return account.send(TournamentFightReply{kResting, standing.restLeft()});

    const Fight fight = resolveFight(sideOf(account), sideOf(*opponent));
    account.send(TournamentFightReply{kFought, kRestSeconds});
    showFight(account, fight, kArenaFight);
    settle(account, *opponent, fight.attackerWon);
}

}  // namespace

void installArena(World& world) {
    world.on(challenge);
    world.created.add(
        [](Account& account) { account.state<Standing>().rank = static_cast<int>(account.world.accounts().size()); });
    world.dayBegan.add([](Account& account) { account.state<Standing>().fightsToday = 0; });
}

}  // namespace qiv::devserver
