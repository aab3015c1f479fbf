/*
 * Lets a player pay to roll new practice values for a hero and then decide whether to keep them. A
 * paid roll waits in PendingPractice, one per account, and reaches the hero only when a save
 * request follows; letting it go needs no request.
 */
#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Users.h"

namespace qiv::devserver {
namespace {

enum PracticeResult : std::uint8_t { kPractised, kLacksMoney, kRefused };

/// The roll that waits to be kept or let go; a new roll replaces it.
struct PendingPractice {
    int heroId = 0;
    std::array<std::int32_t, 3> values{};
};

/// Each kind of practice leans further towards a gain.
std::int32_t roll(World& world, std::int32_t value, int type, int limit) {
    // For type 1 the bounds are -5 and 10, for type 2 they are -4 and 14. The clamp also pulls a
    // value that stands above the limit down to it.
    const int change = world.random(-6 + type, 6 + 4 * type);
    return std::clamp(value + change, 0, std::max(limit, 0));
}

void practise(Account& account, const HeroPracticeRequest& request) {
    Hero* hero = findHero(account, request.heroId);
    const PRACTICE_INFO* kind = tables().practice.getPracticeInfo(request.type);
    const bool allowed = kind && request.type <= tables().vip.getCurrentVIP(account.vipLevel).openModel;
    if (!hero || !allowed) return account.send(HeroPracticeReply{kRefused});
    const auto money = static_cast<MoneyType>(kind->moneyType);
    // The range check runs before spend, so a currency number outside the enum never reaches the
    // wallet.
    if (kind->moneyType < 0 || kind->moneyType > static_cast<int>(MoneyType::Channel) ||
        !spend(account, money, kind->price)) {
        return account.send(HeroPracticeReply{kLacksMoney, static_cast<std::uint8_t>(kind->moneyType)});
    }
    const int limit = tables().practice.getLimit(hero->level);
    PendingPractice& pending = account.state<PendingPractice>() = {hero->id};
    for (std::size_t i = 0; i < pending.values.size(); ++i) {
        pending.values[i] = roll(account.world, hero->practiceValues[i], request.type, limit);
    }
    account.send(HeroPracticeReply{kPractised, 0, pending.values});
}

void save(Account& account, const HeroPracticeSaveRequest& /*request*/) {
    PendingPractice& pending = account.state<PendingPractice>();
    // Reading the hero id also clears it, so a repeated save looks up hero 0 instead of applying
    // the same roll again.
    Hero* hero = findHero(account, std::exchange(pending.heroId, 0));
    if (!hero) return;
    hero->practiceValues = pending.values;
    sendHero(account, *hero);
}

}  // namespace

void installPractice(World& world) {
    world.on(practise);
    world.on(save);
}

}  // namespace qiv::devserver
