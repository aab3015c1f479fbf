#pragma once

#include "devserver/World.h"

namespace qiv::devserver {

struct Wallet {
    std::array<int, 5> amounts{};  ///< By `MoneyType`.
    int copperBoughtToday = 0;
    int energyBoughtToday = 0;

    int& operator[](MoneyType type) { return amounts.at(static_cast<std::size_t>(type)); }
    int operator[](MoneyType type) const { return amounts.at(static_cast<std::size_t>(type)); }
};

/// The item that stands for a currency in drops and rewards.
constexpr std::int32_t moneyItem(MoneyType type) {
    return static_cast<std::int32_t>(type);
}

// These tell the player of the change.
void earn(Account& account, MoneyType type, int amount);
/// False, with nothing spent, when the player has too little.
bool spend(Account& account, MoneyType type, int amount);

void sendWallet(Account& account);

/// A channel's payment service would tell the game server of a recharge; here the desktop host's payment does, through
/// the web page "pay.php". The form names the login ("account") and the amount; the player gets the VIP points and
/// spirit stones at once, online or not. The first payment also earns the first-recharge gift, which the player
/// claims from its notice.
constexpr std::int64_t kLargestPayment = 100000;
constexpr int kStonesPerUnit = 10;
std::string creditPayment(World& world, const std::map<std::string, std::string>& form);
/// The player's name, meridians, purchases of the day and tutorial tasks.
void sendBasicInfo(Account& account);

}  // namespace qiv::devserver
