#include "devserver/features/Alchemy.h"

#include <algorithm>

#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Users.h"
#include "protocol/AlchemyMessages.h"

// Rules of our own: a pill brews for two hours; the open request opens the first closed furnace while there is one,
// and else upgrades the first of the lowest level; a normal refinement raises the quality by one; a theft takes the
// table's share of what the pill would yield, and a log of firewood shortens the pill and earns the helper prestige.
namespace qiv::devserver {
namespace {

constexpr int kBrewSeconds = 2 * kSecondsPerHour;
constexpr int kTopQuality = 4;
constexpr int kPrestigePerLog = 5;

enum Result : std::uint8_t { kDone = 0, kRefused = 1, kVipTooLow = 2, kProtected = 2, kCollected = 3 };

const AlchemySettings& settings() {
    return tables().alchemy.settings();
}

/// The day's allowances, given when they are first needed.
Furnaces& furnacesOf(Account& account) {
    Furnaces& furnaces = account.state<Furnaces>();
    if (furnaces.fireCount < 0) furnaces.fireCount = settings().maxFire;
    if (furnaces.stealsLeft < 0) furnaces.stealsLeft = settings().stealLimit;
    if (furnaces.addWoodLeft < 0) furnaces.addWoodLeft = settings().addWoodLimit;
    if (furnaces.stoves[0].level == 0) furnaces.stoves[0].level = 1;  // the first furnace comes free
    return furnaces;
}

int left(std::int32_t end) {
    return std::max(0, end - World::now());
}

bool isReady(const Stove& stove) {
    return stove.pillType != 0 && left(stove.pillEnd) == 0;
}

Protocol_Stove record(const Stove& stove) {
    return {stove.level,         stove.pillType,         stove.pillQuality,       stove.heroId,    0,
            left(stove.pillEnd), left(stove.protectEnd), left(stove.firewoodEnd), stove.stealCount};
}

Stove* stoveAt(Account& account, int index) {
    auto& stoves = furnacesOf(account).stoves;
    return index >= 0 && index < static_cast<int>(stoves.size()) ? &stoves[static_cast<std::size_t>(index)] : nullptr;
}

/// What the pill yields its owner: copper grows with the player's level, experience with the hero's.
int yieldOf(Account& owner, const Stove& stove) {
    const Hero* hero = findHero(owner, stove.heroId);
    const int level = stove.pillType == 2 ? levelOf(owner) : hero ? hero->level : levelOf(owner);
    return tables().alchemy.getDrugAward(level, stove.pillType, stove.pillQuality, stove.level);
}

void sendState(Account& account, const AlchemyStateRequest& request) {
    Furnaces& own = furnacesOf(account);
    account.send(
        AlchemyStateReply{.pillQuality = own.pillQuality,
                          .refreshCount = own.refreshCount,
                          .stealsLeft = toByte(own.stealsLeft),
                          .addWoodLeft = toByte(own.addWoodLeft),
                          .fireCount = toByte(own.fireCount),
                          .fireRefillSeconds = own.fireCount < settings().maxFire ? left(own.fireRefillEnd) : 0,
                          .fireBought = own.fireBought});
    Account* owner = account.world.find(request.ownerCode);
    if (!owner) return;
    AlchemyStoveStatePush push{request.ownerCode};
    for (std::size_t index = 0; const Stove& stove : furnacesOf(*owner).stoves) push.stoves[index++] = record(stove);
    account.send(push);
}

void upgrade(Account& account, const AlchemyStoveUpgradeRequest&) {
    auto& stoves = furnacesOf(account).stoves;
    const auto closed = std::ranges::find(stoves, std::uint8_t{0}, &Stove::level);
    Stove* chosen = nullptr;
    int price = 0;
    if (closed != stoves.end()) {
        chosen = &*closed;
        price = tables().alchemy.getOpenStovePrice(static_cast<int>(closed - stoves.begin()));
    } else {
        chosen = &*std::ranges::min_element(stoves, {}, &Stove::level);
        const STOVE_INFO* row = tables().alchemy.getStoveInfo(chosen->level);
        if (!row || chosen->level >= tables().alchemy.getMaxStoveLevel())
            return account.send(AlchemyStoveUpgradeReply{kRefused});
        if (chosen->level >= tables().vip.getCurrentVIP(account.vipLevel).tripodMaxLevel) {
            return account.send(AlchemyStoveUpgradeReply{kVipTooLow});
        }
        price = row->upgradePrice;
    }
    if (!spend(account, MoneyType::SpiritStones, price)) return account.send(AlchemyStoveUpgradeReply{kRefused});
    ++chosen->level;
    account.send(AlchemyStoveUpgradeReply{kDone, static_cast<std::uint8_t>(chosen - stoves.data())});
}

void refresh(Account& account, const AlchemyRefreshRequest& request) {
    Furnaces& furnaces = furnacesOf(account);
    if (request.pillType < 1 || request.pillType > 2) return;
    std::uint8_t& quality = furnaces.pillQuality[request.pillType - 1];
    if (quality >= kTopQuality) return account.send(AlchemyRefreshReply{kRefused});
    if (request.toTop && !tables().vip.getCurrentVIP(account.vipLevel).drugMaxQuality) {
        return account.send(AlchemyRefreshReply{kRefused});
    }
    const int price =
        request.toTop ? settings().refreshMaxPrice : settings().refreshPrice * (furnaces.refreshCount + 1);
    if (!spend(account, MoneyType::SpiritStones, price)) return account.send(AlchemyRefreshReply{kRefused});
    if (request.toTop) {
        quality = kTopQuality;
    } else {
        ++quality;
        ++furnaces.refreshCount;
    }
    account.send(AlchemyRefreshReply{kDone, request.pillType, quality, furnaces.refreshCount});
}

void begin(Account& account, const AlchemyBeginRequest& request) {
    Furnaces& furnaces = furnacesOf(account);
    Stove* stove = stoveAt(account, request.stove);
    const Hero* hero = findHero(account, request.heroId);
    const bool known = request.pillType == 1 || request.pillType == 2;
    if (!stove || stove->level == 0 || stove->pillType != 0 || !known || !hero || hero->id == account.heroId) {
        return account.send(AlchemyBeginReply{kRefused});
    }
    if (request.pillType == 2 && hero->level >= levelOf(account)) return account.send(AlchemyBeginReply{kRefused});
    if (request.pillType == 1) {
        if (furnaces.fireCount <= 0) return account.send(AlchemyBeginReply{kRefused});
        if (furnaces.fireCount-- == settings().maxFire) {
            furnaces.fireRefillEnd = World::now() + settings().fireRefillSeconds;
        }
    }
    std::uint8_t& quality = furnaces.pillQuality[request.pillType - 1];
    *stove = {.level = stove->level,
              .pillType = request.pillType,
              .pillQuality = std::exchange(quality, 0),
              .heroId = hero->id,
              .pillEnd = World::now() + kBrewSeconds};
    account.send(
        AlchemyBeginReply{kDone, request.stove, request.pillType, stove->pillQuality, kBrewSeconds, stove->heroId, 0});
}

void hurry(Account& account, const AlchemyFlushRequest& request) {
    Stove* stove = stoveAt(account, request.stove);
    if (!stove || stove->pillType == 0 || isReady(*stove)) return account.send(AlchemyFlushReply{kRefused});
    if (!spend(account, MoneyType::SpiritStones, tables().alchemy.getDrugCDCost(left(stove->pillEnd)))) {
        return account.send(AlchemyFlushReply{kRefused});
    }
    stove->pillEnd = World::now();
    account.send(AlchemyFlushReply{kDone, request.stove});
}

void reap(Account& account, const AlchemyReapRequest& request) {
    Stove* stove = stoveAt(account, request.stove);
    if (!stove || !isReady(*stove)) return account.send(AlchemyReapReply{kRefused});
    const int amount = yieldOf(account, *stove);
    if (stove->pillType == 1) {
        earn(account, MoneyType::Copper, amount);
    } else if (Hero* hero = findHero(account, stove->heroId)) {
        // As a fight's experience does: it may level the hero up.
        grantExp(account, *hero, amount);
    }
    account.send(AlchemyReapReply{kDone, request.stove, stove->pillType, stove->heroId, amount});
    *stove = {.level = stove->level};
}

void buyFire(Account& account, const AlchemyFireBuyRequest&) {
    Furnaces& furnaces = furnacesOf(account);
    const bool allowed = furnaces.fireBought < tables().vip.getCurrentVIP(account.vipLevel).buyFireCount &&
                         furnaces.fireCount < settings().maxFire;
    if (!allowed || !spend(account, MoneyType::SpiritStones, tables().alchemy.getBuyFirePrice(furnaces.fireBought))) {
        return account.send(AlchemyFireBuyReply{kRefused});
    }
    ++furnaces.fireCount;
    ++furnaces.fireBought;
    account.send(AlchemyFireBuyReply{kDone, toByte(furnaces.fireCount), furnaces.fireBought});
}

void steal(Account& account, const AlchemyStealRequest& request) {
    Furnaces& thief = furnacesOf(account);
    Account* owner = account.world.find(request.ownerCode);
    Stove* stove = owner && owner != &account ? stoveAt(*owner, request.stove) : nullptr;
    const auto reply = [&](std::uint8_t result, int amount = 0) {
        account.send(AlchemyStealReply{result, request.stove, stove ? stove->pillType : std::uint8_t{0}, amount,
                                       stove ? stove->stealCount : std::uint8_t{0}, toByte(thief.stealsLeft),
                                       stove ? left(stove->protectEnd) : 0});
    };
    if (thief.stealsLeft <= 0) return reply(kRefused);
    if (!stove || stove->pillType != 1 || !isReady(*stove) || stove->stealCount >= settings().stealLimit) {
        return reply(kCollected);
    }
    if (left(stove->protectEnd) > 0) return reply(kProtected);
    const int amount = yieldOf(*owner, *stove) * settings().stealPercent / 100;
    earn(account, MoneyType::Copper, amount);
    --thief.stealsLeft;
    ++stove->stealCount;
    stove->protectEnd = World::now() + settings().protectMinutes * kSecondsPerMinute;
    reply(kDone, amount);
}

void addWood(Account& account, const AlchemyAddWoodRequest& request) {
    Furnaces& helper = furnacesOf(account);
    Account* owner = account.world.find(request.ownerCode);
    Stove* stove = owner && owner != &account ? stoveAt(*owner, request.stove) : nullptr;
    const auto reply = [&](std::uint8_t result, int amount = 0) {
        account.send(AlchemyAddWoodReply{result, request.stove, toByte(helper.addWoodLeft),
                                         stove ? left(stove->firewoodEnd) : 0, amount});
    };
    if (!stove || stove->pillType == 0 || isReady(*stove) || left(stove->firewoodEnd) > 0) return reply(kRefused);
    if (helper.addWoodLeft <= 0) return reply(2);
    --helper.addWoodLeft;
    stove->pillEnd = std::max(World::now(), stove->pillEnd - settings().addWoodMinutes * kSecondsPerMinute);
    stove->firewoodEnd = World::now() + settings().addWoodPauseMinutes * kSecondsPerMinute;
    earn(account, MoneyType::Prestige, kPrestigePerLog);
    reply(kDone, kPrestigePerLog);
}

}  // namespace

std::uint8_t furnaceMarks(Account& owner) {
    enum : std::uint8_t { kTakesFirewood = 1, kCanBeStolenFrom = 2 };
    std::uint8_t marks = 0;
    for (const Stove& stove : furnacesOf(owner).stoves) {
        if (stove.pillType != 0 && !isReady(stove) && left(stove.firewoodEnd) == 0) marks |= kTakesFirewood;
        const bool stealable = stove.pillType == 1 && isReady(stove) && left(stove.protectEnd) == 0 &&
                               stove.stealCount < settings().stealLimit;
        if (stealable) marks |= kCanBeStolenFrom;
    }
    return marks;
}

void installAlchemy(World& world) {
    world.on(sendState);
    world.on(upgrade);
    world.on(refresh);
    world.on(begin);
    world.on(hurry);
    world.on(reap);
    world.on(buyFire);
    world.on(steal);
    world.on(addWood);
}

}  // namespace qiv::devserver
