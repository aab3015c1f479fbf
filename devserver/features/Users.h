#pragma once

#include "devserver/World.h"

namespace qiv::devserver {

/// The currencies, by the numbers that the tables and the wire use.
enum Money : std::uint8_t { kEnergy, kCopper, kSpiritStones, kPrestige, kQi };

struct Wallet {
    std::array<int, 5> amounts{};
    int copperBoughtToday = 0;
    int energyBoughtToday = 0;
};

// These tell the player of the change.
void earn(Account& account, int moneyType, int amount);
/// False, with nothing spent, when the player has too little.
bool spend(Account& account, int moneyType, int amount);

void sendWallet(Account& account);

}  // namespace qiv::devserver
