#pragma once

#include <array>
#include <cstdint>

namespace qiv::devserver {

struct Account;

struct Stove {
    std::uint8_t level = 0;  ///< 0 until it is opened.
    std::uint8_t pillType = 0;
    std::uint8_t pillQuality = 0;
    std::int32_t heroId = 0;
    std::int32_t pillEnd = 0;  ///< Server time; a pill whose end has come is ready.
    std::int32_t firewoodEnd = 0;
    std::int32_t protectEnd = 0;
    std::uint8_t stealCount = 0;
};

struct Furnaces {
    std::array<Stove, 9> stoves{};
    std::array<std::uint8_t, 2> pillQuality{};  ///< Of the next copper and experience pill.
    int refreshCount = 0;
    int stealsLeft = -1;  ///< -1 until the day's allowance is given.
    int addWoodLeft = -1;
    int fireCount = -1;
    int fireBought = 0;
    std::int32_t fireRefillEnd = 0;
};

/// What the owner's furnaces offer a friend: bit 0 a pill still brewing that takes firewood, bit 1 a ready copper pill
/// that can be stolen from.
std::uint8_t furnaceMarks(Account& owner);

}  // namespace qiv::devserver
