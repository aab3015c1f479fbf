/*
 * Runs cart escorts from preparation to payment. Refreshing, adding power and inviting a guard
 * shape the next cart in an account's Escorting state; start moves that cart onto the road, where
 * others may rob it until it arrives. A check each second unloads arrived carts and offers owner
 * and guard their shares. Accounts that have the escort view open are marked as watching and
 * receive each change on the road. Code that reads onRoad directly relies on its caller having
 * made sure that a cart is there.
 */
#include "devserver/features/Escorts.h"

#include "configs/ConfigCenter.h"
#include "configs/EscortShare.h"
#include "devserver/features/Features.h"
#include "devserver/features/Fights.h"
#include "devserver/features/Friends.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Notices.h"
#include "devserver/features/Users.h"
#include "protocol/Broadcasts.h"
#include "protocol/EscortMessages.h"
#include "util/LocalTime.h"

namespace qiv::devserver {
namespace {

enum Purchase : std::uint8_t { kDone, kLacksStones, kNotPossible };
// Refusals start at 1 here and in the enums below because they share a reply field with kDone,
// which is 0.
enum StartRefusal : std::uint8_t { kNoEscortsLeft = 1, kAlreadyOnRoad };
enum InviteRefusal : std::uint8_t { kAway = 1, kFriendHasNoGuardsLeft, kDeclined, kHasGuard };
enum AnswerRefusal : std::uint8_t { kLapsed = 1, kNoGuardsLeft, kGuardedAlready };
enum RobberyRefusal : std::uint8_t { kNoRobberiesLeft = 1, kLyingLow, kPickedClean, kNotFairGame };

using News = EscortBroadcast::Kind;

// Carts of this kind or better are announced to everyone when they are drawn and when they are
// robbed.
constexpr int kNewsworthyKind = 4;
constexpr int kBestKind = 5;
constexpr int kMaxRefreshPrice = 10;
// 5 * 60 = 300 seconds, counted from the attempt, whether it succeeds or not.
constexpr int kRobberyCooldown = 5 * kSecondsPerMinute;
// Per point of added power: 3 points raise a fighter's 1000 health to 1300.
constexpr int kPercentPerPower = 10;
/// A bot that is asked to guard takes a few seconds to answer, and says no one time in four.
constexpr int kBotThinksAtLeast = 2;
constexpr int kBotThinksAtMost = 5;
constexpr int kBotRefusesOneIn = 4;

const EscortSettings& rules() {
    return tables().escort.settings();
}

const ESCORT_INFO& kindOf(const Cart& cart) {
    return tables().escort.rows().at(cart.kind);
}

Escorting& escorting(Account& account) {
    return account.state<Escorting>();
}

int secondsUntil(std::int32_t time) {
    return std::max(time - World::now(), 0);
}

// Gives 0 both for a cart that has just arrived and for an owner without one, so unloadArrivals
// has to test onRoad as well.
int secondsLeft(Account& owner) {
    const auto& cart = escorting(owner).onRoad;
    return cart ? secondsUntil(cart->arrival) : 0;
}

int guardsLeft(Account& account) {
    return rules().dailyGuards - escorting(account).today.guards;
}

std::string guardName(const Cart& cart) {
    return cart.guard ? cart.guard->name : "";
}

// The owner's level counts for all three roles, so a strong guard or robber earns no more than a
// weak one from the same cart.
EscortShare shareOf(EscortRole role, Account& owner, const Cart& cart) {
    return escortShare(role, kindOf(cart), levelOf(owner), cart.timesRobbed);
}

void pay(Account& account, EscortShare share) {
    earn(account, MoneyType::Copper, share.copper);
    earn(account, MoneyType::Prestige, share.prestige);
}

// The road

void sendState(Account& account) {
    const Escorting& state = escorting(account);
    account.send(EscortEnterReply{.escortSeconds = secondsLeft(account),
                                  .escortsLeft = toByte(rules().dailyEscorts - state.today.escorts),
                                  .refreshCount = state.today.refreshes,
                                  .robCdSeconds = secondsUntil(state.robsAgainAt),
                                  .robberiesLeft = toByte(rules().dailyRobberies - state.today.robberies),
                                  .guardsLeft = toByte(guardsLeft(account)),
                                  .escortType = toByte(state.next.kind),
                                  .addedPower = state.next.addedPower,
                                  .guardName = guardName(state.next)});
}

// Needs a cart on the road.
Protocol_EscortPlayerInfo cartRecordOf(Account& owner) {
    const Cart& cart = *escorting(owner).onRoad;
    return {owner.code,        owner.name,         toByte(levelOf(owner)),  guardName(cart),
            toByte(cart.kind), secondsLeft(owner), toByte(cart.timesRobbed)};
}

void tellWatchers(World& world, const auto& message) {
    for (Account& account : world.accounts()) {
        if (escorting(account).watching) account.send(message);
    }
}

void sendProgress(Account& owner) {
    const int timesRobbed = escorting(owner).onRoad->timesRobbed;
    tellWatchers(owner.world, EscortProcessNotifyPush{owner.code, secondsLeft(owner), toByte(timesRobbed)});
}

// The flag is set before the list goes out, so the account also gets the changes that follow.
// Leaving merely clears it and sends nothing.
void watch(Account& account, const EscortEnterRequest& request) {
    escorting(account).watching = request.entering;
    if (!request.entering) return;
    sendState(account);
    EscortPlayerListPush list;
    for (Account& owner : account.world.accounts()) {
        if (escorting(owner).onRoad) list.records.push_back(cartRecordOf(owner));
    }
    account.sendBatches(list);
}

// Pays nothing yet. The amount is fixed now and kept in the callback, so a later change of level
// does not alter what is paid out when the reward is claimed.
void offerShare(Account& account, News news, EscortShare share) {
    offerReward(account, EscortBroadcast{.kind = news, .prestige = share.prestige, .copper = share.copper},
                [share](Account& claimer) { pay(claimer, share); });
}

void arrive(Account& owner) {
    // Watchers are told first, because sendProgress reads the cart that the next line takes away.
    sendProgress(owner);
    // The cart is copied out and the road emptied in one step. The shares below are worked out
    // from the copy, and the check that runs each second cannot unload the same cart twice.
    const Cart cart = *std::exchange(escorting(owner).onRoad, std::nullopt);
    // A bot sets out again at once with the same kind and guard, and no shares are offered for the
    // finished trip. Robberies and added power start afresh, since they are not passed on.
    if (owner.isBot()) return putOnRoad(owner, {.kind = cart.kind, .guard = cart.guard});
    sendState(owner);
    offerShare(owner, News::Finished, shareOf(EscortRole::Owner, owner, cart));
    if (cart.guard) offerShare(*cart.guard, News::GuardFinished, shareOf(EscortRole::Guard, owner, cart));
}

void unloadArrivals(World& world) {
    // Goes through all accounts, connected or not, so a cart also arrives while its owner is away.
    for (Account& owner : world.accounts()) {
        if (escorting(owner).onRoad && secondsLeft(owner) == 0) arrive(owner);
    }
}

void start(Account& owner, const EscortStartRequest& /*request*/) {
    Escorting& state = escorting(owner);
    // Tested before the daily limit, so a player with a cart on the road learns how long it still
    // needs. Neither refusal uses up an escort or touches the prepared cart.
    if (state.onRoad) return owner.send(EscortStartReply{kAlreadyOnRoad, secondsLeft(owner)});
    if (state.today.escorts >= rules().dailyEscorts) return owner.send(EscortStartReply{kNoEscortsLeft});
    ++state.today.escorts;
    // Hands over the prepared cart with its guard and power and leaves a default one behind, so
    // nothing of them carries over to the next trip. The reply comes after this because it reads
    // the cart on the road.
    putOnRoad(owner, std::exchange(state.next, {}));
    owner.send(EscortStartReply{kDone, secondsLeft(owner), toByte(state.onRoad->kind)});
}

void speedUp(Account& owner, const EscortSpeedUpRequest& request) {
    auto& cart = escorting(owner).onRoad;
    const int step = rules().speedUpMinutes * kSecondsPerMinute;
    // The second test also keeps a step of 0 in the settings from reaching the division below.
    if (!cart || step <= 0) return owner.send(EscortSpeedUpReply{kNotPossible});
    // Finishing takes enough steps to pass the arrival time: with 1500 seconds left and steps of
    // 600, 1500 / 600 + 1 = 3 steps move it 1800 seconds forward.
    const int steps = request.finish ? secondsLeft(owner) / step + 1 : 1;
    if (!spend(owner, MoneyType::SpiritStones, steps * rules().speedUpPrice))
        return owner.send(EscortSpeedUpReply{kLacksStones});
    cart->arrival -= steps * step;
    owner.send(EscortSpeedUpReply{kDone});
    // A cart that has now arrived is unloaded at once instead of at the next check. Nothing may
    // use the cart after this, as arrive empties the road.
    secondsLeft(owner) > 0 ? sendProgress(owner) : arrive(owner);
}

// Making a cart ready

int drawKind(World& world) {
    std::vector<int> lots;
    // Puts each kind in as often as its weight says and draws one lot: weights 3 and 1 give four
    // lots, so the first kind comes up three times in four. At least one weight has to be above 0,
    // or there is nothing to draw.
    for (const auto& [kind, info] : tables().escort.rows()) lots.insert(lots.end(), info.refreshWeight, kind);
    return lots.at(world.random(0, static_cast<int>(lots.size()) - 1));
}

/// A refresh never brings a worse cart.
void refresh(Account& account, const EscortRefreshRequest& request) {
    Escorting& state = escorting(account);
    const int before = state.next.kind;
    // Refused before any payment when there is nothing better to gain, or when the player's VIP
    // level does not allow going straight to the best kind.
    if (before == kBestKind || (request.toBest && !tables().vip.getCurrentVIP(account.vipLevel).escortDirectMax))
        return account.send(EscortRefreshReply{kNotPossible});
    // The ordinary price grows with the day's refreshes up to the cap: a base price of 3 gives 3,
    // 6, 9, 10 and then 10 again. Going straight to the best has its own fixed price.
    const int price = request.toBest ? rules().changeMaxPrice
                                     : std::min((state.today.refreshes + 1) * rules().changePrice, kMaxRefreshPrice);
    if (!spend(account, MoneyType::SpiritStones, price)) return account.send(EscortRefreshReply{kLacksStones});

    // Both ways of refreshing count, so a jump to the best cart also raises the price of later
    // ordinary refreshes that day.
    ++state.today.refreshes;
    // The larger of the old and the drawn kind is kept, so an unlucky draw costs stones but not
    // the cart.
    const int kind = state.next.kind = request.toBest ? kBestKind : std::max(before, drawKind(account.world));
    account.send(EscortRefreshReply{kDone, toByte(kind)});
    // Needs a real improvement, so drawing the same good kind again is not announced twice.
    if (kind > before && kind >= kNewsworthyKind)
        account.world.sendToAll(
            EscortBroadcast{.kind = News::GoodCart, .name = account.name, .escortType = toByte(kind)});
}

void addPower(Account& account, const EscortAddFightLevelRequest& /*request*/) {
    // A reference into the next cart, so the increment in the reply below is what stores the new
    // point.
    int& power = escorting(account).next.addedPower;
    if (power >= rules().abilityMax) return account.send(EscortAddFightLevelReply{kNotPossible});
    if (!spend(account, MoneyType::SpiritStones, rules().abilityPrice))
        return account.send(EscortAddFightLevelReply{kLacksStones});
    account.send(EscortAddFightLevelReply{kDone, ++power});
}

// Guards

/// Any connected player will do as well as a friend, so that two new accounts can try an invitation.
bool mayBeAsked(Account& owner, Account& other) {
    // The blacklist of the one who is asked counts here, not the owner's own.
    if (&other == &owner || !other.isOnline() || other.state<Contacts>().hasBlacklisted(owner.code)) return false;
    const auto& relations = owner.state<Contacts>().relations;
    // Someone listed in the owner's contacts has to be there as a friend. Anyone else has to be a
    // person, so a bot can be asked only after it has been befriended.
    return relations.contains(other.code) ? relations.at(other.code) == FriendRelation::Friend : !other.isBot();
}

void listGuards(Account& owner, const EscortGuardListRequest& /*request*/) {
    EscortGuardListReply list;
    for (Account& other : owner.world.accounts()) {
        // Those with no guard duties left are listed too, with 0 beside their name; invite is what
        // refuses them.
        if (mayBeAsked(owner, other)) list.records.push_back({other.name, toByte(guardsLeft(other))});
    }
    owner.sendBatches(list);
}

// The duty is charged to the guard on acceptance, not when the invitation is sent. The caller has
// already checked that one is left.
void appoint(Account& owner, Account& guard) {
    ++escorting(guard).today.guards;
    escorting(owner).next.guard = &guard;
    owner.send(EscortInviteGuardReply{kDone, guard.name});
}

void answerInvitation(Account& guard, const EscortReplyInviteRequest& request) {
    Account* owner = guard.world.findByName(request.inviterName);
    // Erasing the entry uses up the invitation, whatever the answer and its outcome, so one
    // invitation cannot be answered twice. An answer to an invitation that was never made leaves
    // invited false.
    const bool invited = owner && escorting(guard).inviters.erase(owner->code) > 0;
    if (!request.accept) {
        if (invited) owner->send(EscortInviteGuardReply{kDeclined});
        return;
    }
    // The situation may have changed since the invitation, so it is checked again here: an owner
    // who has left or set out can no longer take on a guard, and one who has found another is
    // caught two lines below.
    if (!invited || !owner->isOnline() || escorting(*owner).onRoad) return guard.send(EscortReplyInviteReply{kLapsed});
    if (guardsLeft(guard) <= 0) return guard.send(EscortReplyInviteReply{kNoGuardsLeft});
    if (escorting(*owner).next.guard) return guard.send(EscortReplyInviteReply{kGuardedAlready});
    appoint(*owner, guard);
    guard.send(EscortReplyInviteReply{kDone, owner->name});
}

/// As a player would, and so with the same chances that the owner has set out or found a guard meanwhile.
void letBotAnswer(Account& bot, Account& owner) {
    World& world = bot.world;
    const bool accepts = world.random(1, kBotRefusesOneIn) != 1;
    // The name is copied and the owner looked up again when the timer fires, just as for an answer
    // from a client. The bot itself is held by reference and has to exist until then.
    world.after(world.random(kBotThinksAtLeast, kBotThinksAtMost), [&bot, inviter = owner.name, accepts] {
        answerInvitation(bot, {inviter, accepts});
    });
}

/// A player's answer, and a bot's, is awaited.
void invite(Account& owner, const EscortInviteGuardRequest& request) {
    Account* guard = owner.world.findByName(request.nickname);
    if (escorting(owner).next.guard) return owner.send(EscortInviteGuardReply{kHasGuard});
    if (!guard || !mayBeAsked(owner, *guard)) return owner.send(EscortInviteGuardReply{kAway});
    if (guardsLeft(*guard) <= 0) return owner.send(EscortInviteGuardReply{kFriendHasNoGuardsLeft});
    // Recorded before anyone is told, because answerInvitation treats an answer without this entry
    // as lapsed.
    escorting(*guard).inviters.insert(owner.code);
    if (guard->isBot()) return letBotAnswer(*guard, owner);
    guard->send(EscortInviteNotifyPush{owner.name});
}

// Robbery

std::optional<RobberyRefusal> refusalOf(Account& robber, Account* owner) {
    const Escorting& state = escorting(robber);
    // This test has to come first, since the next line uses the owner.
    if (!owner || owner == &robber) return kNotFairGame;
    const auto& cart = escorting(*owner).onRoad;
    // The cart's own guard may not rob it.
    if (!cart || cart->guard == &robber) return kNotFairGame;
    if (state.today.robberies >= rules().dailyRobberies) return kNoRobberiesLeft;
    if (secondsUntil(state.robsAgainAt) > 0) return kLyingLow;
    // The cap belongs to the cart, not to the robber, and counts successful robberies by anyone.
    if (cart->timesRobbed >= rules().robbedLimit) return kPickedClean;
    return std::nullopt;
}

/// A guard fights in the owner's stead.
Side defendersOf(Account& owner, const Cart& cart) {
    Side side = sideOf(cart.guard ? *cart.guard : owner);
    for (Fighter& fighter : side.fighters) {
        // Health and both kinds of attack grow by the power bought for the cart, also when they
        // are the guard's. Multiplying before dividing keeps small values from being rounded away:
        // 55 * 1 * 10 / 100 adds 5. The change is made to a local Side and lasts for this fight.
        for (const Attrib attrib : {kHealth, kAttack, kSkillAttack})
            fighter.attribs[attrib] += fighter.attribs[attrib] * cart.addedPower * kPercentPerPower / 100;
    }
    return side;
}

/// Tells owner and guard what was at stake, before the cart has been marked as robbed.
void reportAttack(Account& robber, Account& owner, const Cart& cart, bool lost) {
    const auto report = [&](Account& account, EscortRole role, News news) {
        // What is at stake is the share as it stands less the share after one more robbery: 1000
        // copper now and 900 afterwards make a report of 100. A repelled attack is reported with
        // the same amounts, and lost tells the two apart.
        const EscortShare whole = shareOf(role, owner, cart);
        const EscortShare rest = escortShare(role, kindOf(cart), levelOf(owner), cart.timesRobbed + 1);
        account.send(EscortBroadcast{.kind = news,
                                     .prestige = whole.prestige - rest.prestige,
                                     .copper = whole.copper - rest.copper,
                                     .name = robber.name,
                                     .lost = lost});
    };
    report(owner, EscortRole::Owner, News::Attacked);
    if (cart.guard) report(*cart.guard, EscortRole::Guard, News::GuardAttacked);
}

void rob(Account& robber, const EscortRobberyRequest& request) {
    Account* owner = robber.world.find(request.ownerCode);
    if (const auto refusal = refusalOf(robber, owner)) return robber.send(EscortRobberyReply{*refusal});
    // The attempt and the wait are charged before the fight, so a defeat costs them as well.
    ++escorting(robber).today.robberies;
    escorting(robber).robsAgainAt = World::now() + kRobberyCooldown;
    robber.send(EscortRobberyReply{kDone});

    // refusalOf has confirmed that this cart exists, which makes the direct access valid.
    Cart& cart = *escorting(*owner).onRoad;
    const Fight fight = resolveFight(sideOf(robber), defendersOf(*owner, cart));
    showFight(robber, fight, FightType::Escort);
    reportAttack(robber, *owner, cart, fight.attackerWon);
    if (!fight.attackerWon) return;

    // Worked out before the count goes up, so the robber's share is based on the state in which
    // the cart was attacked. It is paid at once, without the claim that owner and guard have to
    // make.
    pay(robber, shareOf(EscortRole::Robber, *owner, cart));
    ++cart.timesRobbed;
    // Comes after the count, so that watchers see the new number of robberies.
    sendProgress(*owner);
    if (cart.kind < kNewsworthyKind) return;
    robber.world.sendToAll(EscortBroadcast{
        .kind = News::GoodCartRobbed, .name = owner->name, .robberName = robber.name, .escortType = toByte(cart.kind)});
}

void clearCooldown(Account& robber, const EscortRobberyClearCdRequest& /*request*/) {
    std::int32_t& robsAgainAt = escorting(robber).robsAgainAt;
    // A wait that ran out while the player was being asked costs nothing.
    const bool cleared =
        secondsUntil(robsAgainAt) == 0 || spend(robber, MoneyType::SpiritStones, rules().robberyForcePrice);
    if (cleared) robsAgainAt = 0;
    robber.send(EscortRobberyClearCdReply{cleared ? kDone : kLacksStones});
}

}  // namespace

// Puts the cart in place of whatever the owner had on the road, so start refuses a second one and
// arrive empties the road first. percent scales the journey: 20 minutes at 50 percent become 20 *
// 60 * 50 / 100 = 600 seconds.
void putOnRoad(Account& owner, Cart cart, int percent) {
    cart.arrival = World::now() + kindOf(cart).escortMinutes * kSecondsPerMinute * percent / 100;
    escorting(owner).onRoad = cart;
    EscortPlayerListPush list;
    // Built after the arrival time and the cart have been stored, because the record reads both
    // from the account.
    list.records.push_back(cartRecordOf(owner));
    tellWatchers(owner.world, list);
}

void installEscorts(World& world) {
    world.loggedIn.add(sendState);
    // Stops updates to a player who has left; a cart on the road is not affected.
    world.loggedOut.add([](Account& account) { escorting(account).watching = false; });
    // Clears the daily counters alone. The prepared cart, the one on the road and the wait between
    // robberies last beyond the change of day.
    world.dayBegan.add([](Account& account) { escorting(account).today = {}; });
    world.every(1, [&world] { unloadArrivals(world); });
    world.on(watch);
    world.on(start);
    world.on(speedUp);
    world.on(refresh);
    world.on(addPower);
    world.on(listGuards);
    world.on(invite);
    world.on(answerInvitation);
    world.on(rob);
    world.on(clearCooldown);
}

}  // namespace qiv::devserver
