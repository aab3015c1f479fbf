/*
 * Handles marriages between accounts, from proposal through tending the shared tree to divorce.
 * What the two share sits in the world's Marriages under an id, while each account's Wedlock holds
 * that id, the proposals received and the day's tending count. Both sides must therefore change
 * together: marry sets both ids and part clears them. Handlers check the state again at the moment
 * of acting, since a partner or suitor may have changed it since, and afterwards send fresh data
 * to those concerned.
 */
#include "devserver/features/Marriage.h"

#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "devserver/features/Friends.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Users.h"
#include "protocol/Broadcasts.h"
#include "protocol/SocialMessages.h"

// Rules of our own: both must be level 20 or more; a proposal waits until it is answered, and a bot accepts one after a
// moment. A couple starts at level 1. Watering costs copper and gives 10 experience, enriching the soil costs spirit
// stones and gives 30, and one time in five either gives twice as much. Tending all day enriches the soil as often as
// the day allows, for the sum of those prices. A divorce by agreement is paid by the one who asks, a forced one at
// once.
namespace qiv::devserver {
namespace {

constexpr int kLeastLevel = 20;
constexpr int kMostCandidates = 5;
constexpr int kWaterExp = 10;
constexpr int kSoilExp = 30;
constexpr int kLuckyOdds = 5;
constexpr double kBotThinks = 1.5;

// The values arrive in the requests; the divorce kind is also passed on to the price lookup.
enum GrowKind : std::uint8_t { kWater = 0, kSoil = 1 };
enum DivorceKind : std::uint8_t { kByAgreement = 0, kForced = 1 };

Wedlock& wedlockOf(Account& account) {
    return account.state<Wedlock>();
}

// Gives null when the account's id has no entry, which callers treat as being single. The pointer
// is valid until part erases the couple.
Couple* coupleOf(Account& account) {
    auto& couples = account.world.state<Marriages>().byId;
    const auto found = couples.find(wedlockOf(account).marriageId);
    return found == couples.end() ? nullptr : &found->second;
}

Account* partnerOf(Account& account) {
    const Couple* couple = coupleOf(account);
    if (!couple) return nullptr;
    // A couple holds two codes, and the partner's is the one that is not the account's own. The
    // result can be null even for a married account, so callers check it separately.
    return account.world.find(couple->codes[0] == account.code ? couple->codes[1] : couple->codes[0]);
}

Protocol_Spouse spouseRecord(Account& account) {
    return {.userCode = account.code, .nickname = account.name, .iconHeroId = account.heroId};
}

MarriageInfoReply marriageInfo(Account& account) {
    const Couple* couple = coupleOf(account);
    Account* partner = partnerOf(account);
    if (!couple || !partner) return {};
    // Seen from the receiving side: the one who asked for the divorce reads 1, the partner reads
    // 2, and 0 means that nobody has asked.
    const std::int32_t divorce = couple->divorceAskedBy == account.code    ? 1
                                 : couple->divorceAskedBy == partner->code ? 2
                                                                           : 0;
    return {.marriageId = wedlockOf(account).marriageId,
            .level = couple->level,
            .exp = couple->exp,
            .spouses = {spouseRecord(account), spouseRecord(*partner)},
            .divorceState = divorce};
}

/// The partner comes first, so that whoever hears of the marriage knows whom it is with.
void sendMarriage(Account& account) {
    account.send(marriageInfo(account));
    account.send(UserSocialInfoPush{wedlockOf(account).marriageId, wedlockOf(account).growCount});
}

// Each side gets its own message, because the divorce state and the tending count differ between
// the two.
void sendToCouple(Account& account) {
    Account* partner = partnerOf(account);
    sendMarriage(account);
    if (partner) sendMarriage(*partner);
}

// Looks in the other's blacklist, not in the account's own.
bool isBlockedBy(Account& account, Account& other) {
    return other.state<Contacts>().hasBlacklisted(account.code);
}

// Declared ahead because a bot's delayed answer in propose ends in the same function as a
// player's.
void acceptFrom(Account& account, Account& proposer);

void propose(Account& account, const MarryRequest& request) {
    enum : std::uint8_t { kSent, kAway, kMarried, kTheyAreMarried, kTooYoung, kRefused };
    Account* other = account.world.findByName(request.nickname);
    // An unknown name and an offline player get the same answer.
    if (!other || !other->isOnline()) return account.send(MarryReply{kAway});
    if (wedlockOf(account).marriageId != 0) return account.send(MarryReply{kMarried});
    if (wedlockOf(*other).marriageId != 0) return account.send(MarryReply{kTheyAreMarried});
    if (levelOf(*other) < kLeastLevel) return account.send(MarryReply{kTooYoung});
    // Proposing to oneself, being too young oneself and being blacklisted all yield kRefused, so
    // the reply does not reveal which it was.
    if (other == &account || levelOf(account) < kLeastLevel || isBlockedBy(account, *other))
        return account.send(MarryReply{kRefused});

    wedlockOf(*other).proposers.insert(account.code);
    account.send(MarryReply{kSent});
    other->send(MarryBroadcast{.kind = MarryBroadcast::Kind::Proposal, .name = account.name});
    if (other->isBot()) {
        World& world = account.world;
        // The callback keeps codes instead of Account pointers and looks both accounts up when it
        // runs. By then the proposal may be gone, for instance because the bot has married someone
        // else, so it is tested again.
        const std::int64_t suitor = account.code;
        const std::int64_t bot = other->code;
        world.after(kBotThinks, [&world, suitor, bot] {
            Account* proposer = world.find(suitor);
            Account* answerer = world.find(bot);
            if (proposer && answerer && wedlockOf(*answerer).proposers.contains(suitor))
                acceptFrom(*answerer, *proposer);
        });
    }
}

/// The answer goes to the one who accepts; the proposer hears of it as news.
std::uint8_t weddingResult(Account& account, Account& proposer) {
    // acceptFrom takes 0 as success, so kWed must stay first. kRefused is not returned here, but
    // it keeps kLapsed at 6.
    enum : std::uint8_t { kWed, kAway, kMarried, kTheyAreMarried, kTooYoung, kRefused, kLapsed };
    // A proposal can wait a long time, so conditions that held when it was made are tested again:
    // the proposer may have logged off, and either may have married.
    if (!wedlockOf(account).proposers.contains(proposer.code)) return kLapsed;
    if (!proposer.isOnline()) return kAway;
    if (wedlockOf(account).marriageId != 0) return kMarried;
    if (wedlockOf(proposer).marriageId != 0) return kTheyAreMarried;
    if (levelOf(account) < kLeastLevel) return kTooYoung;
    return kWed;
}

void acceptFrom(Account& account, Account& proposer) {
    const std::uint8_t result = weddingResult(account, proposer);
    // Erased only after weddingResult, which needs the entry. The proposal is used up even if the
    // wedding fails, so the suitor has to ask again.
    wedlockOf(account).proposers.erase(proposer.code);
    // Sent before marry, so the one who accepts gets this answer ahead of the wedding broadcast.
    account.send(ReplyMarryReply{result, proposer.name});
    if (result != 0) return;
    marry(proposer, account);
    proposer.send(MarryBroadcast{.kind = MarryBroadcast::Kind::Answer, .name = account.name});
}

void answer(Account& account, const ReplyMarryRequest& request) {
    Account* proposer = account.world.findByName(request.nickname);
    // The 1 matches kAway in weddingResult.
    if (!proposer) return account.send(ReplyMarryReply{1, request.nickname});
    if (!request.accept) {
        // A refusal just removes the proposal; neither side is sent a message.
        wedlockOf(account).proposers.erase(proposer->code);
        return;
    }
    acceptFrom(account, *proposer);
}

void sendInfo(Account& account, const MarriageInfoRequest&) {
    account.send(marriageInfo(account));
}

void sendCandidates(Account& account, const RandomUnmarriedUsersRequest&) {
    std::vector<Account*> candidates;
    for (Account& other : account.world.accounts()) {
        if (&other != &account && other.isOnline() && wedlockOf(other).marriageId == 0 && levelOf(other) >= kLeastLevel)
            candidates.push_back(&other);
    }
    RandomUnmarriedUsersReply reply;
    // Draws at random and removes each pick, so nobody is listed twice. With fewer than five
    // candidates the list is simply shorter.
    while (!candidates.empty() && std::ssize(reply.records) < kMostCandidates) {
        const auto pick = candidates.begin() + account.world.random(0, static_cast<int>(candidates.size()) - 1);
        Account& other = **pick;
        reply.records.push_back({other.code, other.name, other.heroId, toByte(levelOf(other)), toByte(other.vipLevel)});
        candidates.erase(pick);
    }
    account.send(reply);
}

/// Gives the couple's tree experience, and tells everyone of the level that it reaches.
void grow(Account& account, Couple& couple, int exp) {
    // The old level is kept so that a rise can be noticed. One broadcast names the level reached,
    // even if several were gained at once.
    const int before = couple.level;
    couple.exp += exp;
    couple.level = tables().marry.getTargetLevel(couple.level, couple.exp);
    if (couple.level == before) return;
    Account* partner = partnerOf(account);
    account.world.sendToAll(MarryBroadcast{.kind = MarryBroadcast::Kind::LevelUp,
                                           .name = account.name,
                                           .partnerName = partner ? partner->name : std::string{},
                                           .level = toByte(couple.level)});
}

int growsLeft(Account& account, const Couple& couple) {
    // The limit belongs to the couple's level, but each partner has a count of their own: at a
    // limit of 10, one who has tended 4 times has 6 left, whatever the other has done. Both ways
    // of tending draw on this count.
    return std::max(0, tables().marry.getMaxGrowCount(couple.level) - wedlockOf(account).growCount);
}

void tend(Account& account, const GrowMarryRequest& request) {
    enum : std::uint8_t { kGrown, kSingle, kEnough, kTooPoor };
    Couple* couple = coupleOf(account);
    // Any kind other than kSoil is treated as watering.
    const bool soil = request.kind == kSoil;
    const MoneyType money = soil ? MoneyType::SpiritStones : MoneyType::Copper;
    const auto reply = [&](std::uint8_t result, bool lucky = false) {
        account.send(GrowMarryReply{result, static_cast<std::uint8_t>(money), lucky});
    };
    if (!couple) return reply(kSingle);
    if (growsLeft(account, *couple) == 0) return reply(kEnough);
    // The price depends on how often the account has tended today, so the count is read before it
    // is raised.
    const int count = wedlockOf(account).growCount;
    const int price = soil ? MarryConfig::getGrowCashPrice(count) : MarryConfig::getGrowCopperPrice(count);
    if (!spend(account, money, price)) return reply(kTooPoor);

    const bool lucky = account.world.random(1, kLuckyOdds) == 1;
    ++wedlockOf(account).growCount;
    // A lucky soil enrichment gives 30 * 2 = 60, a plain watering 10.
    grow(account, *couple, (soil ? kSoilExp : kWaterExp) * (lucky ? 2 : 1));
    reply(kGrown, lucky);
    // The experience is shared, so the partner's view is refreshed too.
    sendToCouple(account);
}

void tendAllDay(Account& account, const FastGrowMarryRequest&) {
    enum : std::uint8_t { kGrown, kSingle, kEnough, kTooPoor };
    const auto reply = [&](std::uint8_t result) {
        account.send(FastGrowMarryReply{result, static_cast<std::uint8_t>(MoneyType::SpiritStones)});
    };
    Couple* couple = coupleOf(account);
    if (!couple) return reply(kSingle);
    // Fixed before the tree grows, so times that a new level might add are neither charged nor
    // used here.
    const int left = growsLeft(account, *couple);
    if (left == 0) return reply(kEnough);
    const int used = wedlockOf(account).growCount;
    int price = 0;
    // Adds up the price of each single time: with 2 used and 3 left, those for counts 2, 3 and 4.
    for (int count = used; count < used + left; ++count) price += MarryConfig::getGrowCashPrice(count);
    if (!spend(account, MoneyType::SpiritStones, price)) return reply(kTooPoor);

    wedlockOf(account).growCount += left;
    // No luck is drawn here: three times give exactly 90.
    grow(account, *couple, kSoilExp * left);
    account.world.sendToAll(MarryBroadcast{.kind = MarryBroadcast::Kind::BigGrow, .name = account.name});
    reply(kGrown);
    sendToCouple(account);
}

/// Each hears of it under the other's name.
void part(Account& account) {
    // Must come before the erase, as partnerOf finds the partner through the couple. For the same
    // reason the id is cleared only after it has served as the key.
    Account* partner = partnerOf(account);
    account.world.state<Marriages>().byId.erase(wedlockOf(account).marriageId);
    wedlockOf(account).marriageId = 0;
    sendMarriage(account);
    // If the partner cannot be found, only this side is updated and no divorce news is sent.
    if (!partner) return;
    wedlockOf(*partner).marriageId = 0;
    sendMarriage(*partner);
    partner->send(MarryBroadcast{.kind = MarryBroadcast::Kind::Divorce, .name = account.name});
    account.send(MarryBroadcast{.kind = MarryBroadcast::Kind::Divorce, .name = partner->name});
}

void divorce(Account& account, const DivorceRequest& request) {
    enum : std::uint8_t { kDone, kSingle, kTooPoor };
    const auto reply = [&](std::uint8_t result, bool ended = false) {
        account.send(DivorceReply{result, static_cast<std::uint8_t>(MoneyType::SpiritStones), ended});
    };
    Couple* couple = coupleOf(account);
    if (!couple) return reply(kSingle);
    Account* partner = partnerOf(account);
    // Asking back when the partner has asked already is agreeing.
    const bool agreed = partner && couple->divorceAskedBy == partner->code;
    // A forced divorce ends the marriage at once, and so does asking after the partner has asked.
    const bool ends = request.kind == kForced || agreed;
    // Asking a second time while waiting changes nothing and costs nothing.
    if (couple->divorceAskedBy == account.code && !ends) return reply(kDone);
    // The price goes by the requested kind, and whoever sends this request pays it, even if it
    // completes the partner's.
    if (!spend(account, MoneyType::SpiritStones, MarryConfig::getDivorcePrice(request.kind))) return reply(kTooPoor);
    if (ends) {
        reply(kDone, true);
        // part destroys the couple, so the pointer must not be used after this call.
        return part(account);
    }
    couple->divorceAskedBy = account.code;
    reply(kDone);
    sendToCouple(account);
}

void answerDivorce(Account& account, const ReplyDivorceRequest& request) {
    enum : std::uint8_t { kParted, kSingle, kNotAsked };
    Couple* couple = coupleOf(account);
    if (!couple) return account.send(ReplyDivorceReply{kSingle});
    Account* partner = partnerOf(account);
    if (!partner || couple->divorceAskedBy != partner->code) return account.send(ReplyDivorceReply{kNotAsked});
    // A refusal withdraws the request, and both learn of it through the refreshed marriage data;
    // no ReplyDivorceReply is sent. Agreeing costs nothing here, since the partner paid when
    // asking.
    if (!request.agree) {
        couple->divorceAskedBy = 0;
        return sendToCouple(account);
    }
    account.send(ReplyDivorceReply{kParted});
    part(account);
}

}  // namespace

// Makes no checks of its own, so callers must make sure that both are single. The returned
// reference lasts until the couple parts.
Couple& marry(Account& first, Account& second) {
    World& world = first.world;
    const std::int64_t id = world.newCode();
    Couple& couple = world.state<Marriages>().byId[id];
    couple.codes = {first.code, second.code};
    // Both ids must be set before sendMarriage below, which finds the couple through them.
    wedlockOf(first).marriageId = id;
    wedlockOf(second).marriageId = id;
    // Drops what other suitors have asked of either one. Proposals that the two made to others
    // remain, but weddingResult turns them down.
    wedlockOf(first).proposers.clear();
    wedlockOf(second).proposers.clear();
    world.sendToAll(
        MarryBroadcast{.kind = MarryBroadcast::Kind::Wedding, .name = first.name, .partnerName = second.name});
    sendMarriage(first);
    sendMarriage(second);
    return couple;
}

void installMarriage(World& world) {
    world.on(propose);
    world.on(answer);
    world.on(sendInfo);
    world.on(sendCandidates);
    world.on(tend);
    world.on(tendAllDay);
    world.on(divorce);
    world.on(answerDivorce);
    // Login sends just the id and the day's count; the couple's details go out when the client
    // asks for them.
    world.loggedIn.add([](Account& account) {
        account.send(UserSocialInfoPush{wedlockOf(account).marriageId, wedlockOf(account).growCount});
    });
    // The tending count starts again each day, while the couple's level and experience carry on.
    world.dayBegan.add([](Account& account) {
        wedlockOf(account).growCount = 0;
        account.send(UserSocialInfoPush{wedlockOf(account).marriageId, 0});
    });
}

}  // namespace qiv::devserver
