/*
 * Keeps what a player owns and has paid: the wallet, the daily purchases of copper and energy, the
 * VIP points and the first-recharge gift. Purchases and payments change the wallet through earn
 * and spend, which send it to the client after each change. creditPayment turns a payment into
 * points and stones and offers the gift after the first one. A repeating timer runs
 * watchForMidnight, which raises dayBegan for the accounts when the date has changed; beginDay and
 * handlers of other features hang on that event.
 */
#include "devserver/features/Users.h"

#include "configs/ConfigCenter.h"
#include "devserver/features/Chat.h"
#include "devserver/features/Features.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Items.h"
#include "devserver/features/Notices.h"
#include "devserver/features/Tasks.h"
#include "protocol/Broadcasts.h"
#include "protocol/UserMessages.h"
#include "util/LocalTime.h"
#include "util/Saturate.h"

namespace qiv::devserver {
namespace {

// Both the energy of a new account and the level to which beginDay fills it up.
constexpr int kDailyEnergy = 200;
constexpr int kEnergyPerPurchase = 180;

enum PurchaseResult : std::uint8_t { kBought, kLacksStones, kNoneLeft };

/// One of the daily purchases of copper or energy for spirit stones.
struct Purchase {
    // Pointers to members let buyLots serve both currencies: they name the counter, the allowance
    // and the price function to use.
    int Wallet::*boughtToday;
    int VIP_INFO::*allowance;
    int (BuyCurrencyConfig::*price)(int count, int boughtToday) const;
    MoneyType currency;
};

constexpr Purchase kCopperPurchase{&Wallet::copperBoughtToday, &VIP_INFO::buyCopperCount,
                                   &BuyCurrencyConfig::getCopperPrice, MoneyType::Copper};
constexpr Purchase kEnergyPurchase{&Wallet::energyBoughtToday, &VIP_INFO::buyEnergyCount,
                                   &BuyCurrencyConfig::getEnergyPrice, MoneyType::Energy};

// The allowance is checked first, then the stones are taken, and the count goes up last, because
// the price depends on how many lots were bought before. With an allowance of 5 and 3 bought, a
// count of 2 passes and 3 gives kNoneLeft. A refusal changes nothing.
PurchaseResult buyLots(Account& account, const Purchase& purchase, int count, int gainEach) {
    const VIP_INFO* vip = tables().vip.getVIP(account.vipLevel);
    int& bought = account.state<Wallet>().*purchase.boughtToday;
    if (!vip || count < 1 || count > vip->*purchase.allowance - bought) return kNoneLeft;
    if (!spend(account, MoneyType::SpiritStones, (tables().buyCurrency.*purchase.price)(count, bought)))
        return kLacksStones;
    bought += count;
    earn(account, purchase.currency, multiplyAdd(count, gainEach));
    return kBought;
}

void buyCopper(Account& account, const BuyCopperRequest& request) {
    const auto result =
        buyLots(account, kCopperPurchase, request.count, GlobalConfig::getCopperPerCount(levelOf(account)));
    // The count is read after the purchase, so it includes the new lots, or stays the same after a
    // refusal.
    account.send(BuyCopperReply{result, account.state<Wallet>().copperBoughtToday});
}

void buyEnergy(Account& account, const BuyEnergyRequest& request) {
    const auto result = buyLots(account, kEnergyPurchase, request.count, kEnergyPerPurchase);
    account.send(BuyEnergyReply{result, account.state<Wallet>().energyBoughtToday});
}

void sendVip(Account& account, const GetPayRequest& /*request*/) {
    account.send(VipUpdateReply{toByte(account.vipLevel), account.vipPoints});
}

/// The highest level whose points the player has gathered.
int vipLevelOf(int points) {
    // Looks at all rows, so their order in the table doesn't matter; with too few points for any
    // row the level is 0.
    int level = 0;
    for (const VIP_INFO& row : tables().vip.rows()) {
        if (points >= row.needPoints) level = std::max(level, row.level);
    }
    return level;
}

/// Nothing but a payment gives VIP points here, so a player without any has never recharged.
bool hasRecharged(const Account& account) {
    return account.vipPoints > 0;
}

/// What the first-recharge window shows: the first rows of the table.
std::span<const ItemCountInfo> firstRechargeGift() {
    constexpr std::size_t kShownRows = 4;
    const auto rows = tables().checkin.rechargeRewards();
    return rows.first(std::min(rows.size(), kShownRows));
}

// Declared ahead because offering and giving call for each other: a claim that meets a full bag
// makes the offer again.
void offerFirstRechargeGift(Account& account);

/// A full bag keeps the gift waiting rather than losing it.
void giveFirstRechargeGift(Account& account) {
    // Room is checked for the whole gift before the first item is given, so it is never handed out
    // in part.
    if (!hasRoomFor(account, firstRechargeGift())) {
        tellPlayer(account, "Your bag is full. Make room, then claim your first-recharge gift.");
        return offerFirstRechargeGift(account);
    }
    for (const ItemCountInfo& gift : firstRechargeGift()) giveItem(account, gift.id, gift.count);
}

/// The broadcast with an id ends the offer on the client and waits there to be claimed.
void offerFirstRechargeGift(Account& account) {
    offerReward(account, FirstChargeBroadcast{}, giveFirstRechargeGift);
}

void beginDay(Account& account) {
    Wallet& wallet = account.state<Wallet>();
    // Fills up rather than adds: 40 becomes 200, while 350 stays 350.
    wallet[MoneyType::Energy] = std::max(wallet[MoneyType::Energy], kDailyEnergy);
    wallet.copperBoughtToday = 0;
    wallet.energyBoughtToday = 0;
    account.send(DayResetBroadcast{});
    sendWallet(account);
}

// Packs the date into one number that differs from day to day: month 3 and day 7 make it end in
// 0307.
int today() {
    const LocalTime time = toLocalTime(World::now());
    return (time.year * 100 + time.month) * 100 + time.day;
}

struct Calendar {
    int day = today();
};

void watchForMidnight(World& world) {
    // The exchange stores the new date while it returns the old one, so a change of day is noticed
    // once and the next tick finds both equal.
    if (std::exchange(world.state<Calendar>().day, today()) == today()) return;
    for (Account& account : world.accounts()) world.dayBegan(account);
}

}  // namespace

void sendBasicInfo(Account& account) {
    const Wallet& wallet = account.state<Wallet>();
    UserBasicInfoPush message{{account.code, account.name, account.state<Party>().channelLevels,
                               wallet.copperBoughtToday, wallet.energyBoughtToday}};
    const auto tasks = tutorialTasksOf(account);
    // The message has a fixed number of task entries, so the copy stops at the shorter of the two;
    // entries left over keep their defaults.
    std::copy_n(tasks.begin(), std::min(tasks.size(), message.tutorialTasks.size()), message.tutorialTasks.begin());
    account.send(message);
}

void sendWallet(Account& account) {
    account.send(CurrencyUpdatePush{toByte(account.group), account.state<Wallet>().amounts});
}

void earn(Account& account, MoneyType type, int amount) {
    int& owned = account.state<Wallet>()[type];
    // Added in 64 bits, as the sum of two ints may not fit into one. The amount is negative when
    // spend calls.
    owned = saturate(std::int64_t{owned} + amount);
    sendWallet(account);
}

bool spend(Account& account, MoneyType type, int amount) {
    // A negative amount would turn into a gain by the sign change below, so it is refused like a
    // lack of money.
    if (amount < 0 || account.state<Wallet>()[type] < amount) return false;
    earn(account, type, -amount);
    return true;
}

std::string creditPayment(World& world, const std::map<std::string, std::string>& form) {
    const auto field = [&](const char* name) { return form.contains(name) ? form.at(name) : std::string(); };
    Account* account = world.findByLogin(field("account"));
    const std::int64_t amount = StringUtil::toInt64(field("amount"));
    if (!account || amount < 1 || amount > kLargestPayment) return R"({"result":1})";
    // Read before the points go up, since afterwards every payer would count as having recharged.
    const bool first = !hasRecharged(*account);
    // A unit of money buys a VIP point and ten spirit stones.
    account->vipPoints = saturate(std::int64_t{account->vipPoints} + amount);
    const int level = vipLevelOf(account->vipPoints);
    const VipChange change = level > account->vipLevel ? VipChange::Up : VipChange::None;
    // The level never drops here, even if the account holds a higher one than its points would
    // give.
    account->vipLevel = std::max(account->vipLevel, level);
    account->send(VipUpdateReply{toByte(account->vipLevel), account->vipPoints, change});
    earn(*account, MoneyType::SpiritStones, static_cast<int>(amount * kStonesPerUnit));
    if (first) offerFirstRechargeGift(*account);
    return R"({"result":0})";
}

void installUsers(World& world) {
    world.on(sendVip);
    world.on(buyCopper);
    world.on(buyEnergy);
    world.created.add([](Account& account) { account.state<Wallet>().amounts = {kDailyEnergy, 1000, 100, 0, 0}; });
    world.loggedIn.add([](Account& account) {
        sendBasicInfo(account);
        sendWallet(account);
        sendVip(account, {});
        // The broadcast without an id offers the first-recharge gift.
        if (!hasRecharged(account)) account.send(FirstChargeBroadcast{});
    });
    world.dayBegan.add(beginDay);
    world.state<Calendar>().day = today();
    world.every(1, [&world] { watchForMidnight(world); });
}

}  // namespace qiv::devserver
