#pragma once

#include <cstdint>

/// What the item tooltip's buttons do. An action checks what the client can, asks where it cannot be undone, sends its
/// request and closes the tooltip. It holds on to the item's code only, so the tooltip may go before the player
/// answers.
namespace qiv::itemAction {

// On the selected hero.
void equip(std::int64_t code);
void unequip(std::int64_t code);
void useSeal(std::int64_t code);

void openGift(std::int64_t code);
void drop(std::int64_t code);

void buy(std::int64_t itemId);
void sell(std::int64_t code);
void buyBack(std::int64_t code);

void store(std::int64_t code);
void takeOut(std::int64_t code);

/// Shows the item in the synthesis window.
void synthesise(std::int64_t code);
/// Walks to the instance that drops the item.
void findPath(std::int64_t itemId);

}  // namespace qiv::itemAction
