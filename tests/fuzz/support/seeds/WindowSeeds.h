#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Wire.h"
#include "tests/fuzz/support/WindowOperations.h"

// The seeds of the `windows` target, written in its operations. Some are made alike for every window; the others are
// written for the windows of one folder of src/windows, in a file of that folder's name here, and bring them to the
// states that the generic ones leave unseen: a fight's result, a running timer, a piece dragged onto another.
namespace qiv::fuzz::seeds {

/// The longest seed; libFuzzer takes it as the longest input to try, and longer inputs are slower.
inline constexpr std::size_t kLongestSeed = 6000;

struct WindowSeed {
    std::string name;
    /// The target's first byte: which window the seed opens (`windowOfDialog` and the others).
    std::uint8_t window;
    std::string operations;
};

/// An operation and the bytes that follow it.
std::string operation(WindowOperation which, std::initializer_list<std::uint8_t> arguments = {});
/// A tap in the middle of a touch target, `Tap` or `TapBrought`.
std::string tapOn(WindowOperation among, std::uint8_t target);
/// A tap at a place in a touch target: `across` and `up` from 0, one edge, to 255, the other.
std::string tapAt(WindowOperation among, std::uint8_t target, std::uint8_t across, std::uint8_t up);
/// Text typed into an edit box of the open windows (counted as the touch targets are), confirmed with the enter key
/// or not. A character of several bytes is written as itself.
std::string type(std::uint8_t box, std::string_view text, bool confirm = true);
/// A drag from the middle of one touch target to the middle of another.
std::string drag(std::uint8_t from, std::uint8_t to);
/// At least `count` frames, a sixtieth of a second each, in operations of at most eight.
std::string frames(int count);
/// A place on the screen of 1280 x 768 design points, as a gesture on a window that covers it reaches it: its first
/// touch target.
struct Spot {
    std::uint8_t across;
    std::uint8_t up;
};

constexpr Spot onScreen(int x, int y) {
    constexpr int kWidth = 1280;
    constexpr int kHeight = 768;
    return {static_cast<std::uint8_t>((x * 255 + kWidth / 2) / kWidth),
            static_cast<std::uint8_t>((y * 255 + kHeight / 2) / kHeight)};
}

/// A tap at a spot, and a drag from one spot to another.
std::string tapSpot(Spot spot);
std::string dragSpots(Spot from, Spot to);

/// The veteran as the development server makes him: his VIP level and points, and his currencies (energy, copper,
/// spirit stones, prestige and the meridians' currency), which the seeds that change them give back.
inline constexpr std::uint8_t kVeteransVip = 6;
inline constexpr std::int32_t kVeteransVipPoints = 13500;
inline constexpr std::array kVeteransWallet{160, 2'480'000, 8800, 9200, 1500};
/// Replies that give the veteran back his VIP level and his currencies.
std::string veteransVip();
std::string veteransWallet();

/// A reply that carries `message`, as the server would send it.
std::string reply(WireView message);

/// The seeds made alike for every window: a share of the server's replies, each changed and cut as well, and every
/// control pressed in turn.
std::vector<WindowSeed> genericSeeds(std::span<const WireBytes> replies);

// The seeds written for the windows of each folder.
std::vector<WindowSeed> alchemySeeds();
std::vector<WindowSeed> arenaSeeds();
std::vector<WindowSeed> chatSeeds();
std::vector<WindowSeed> commonSeeds();
std::vector<WindowSeed> escortSeeds();
std::vector<WindowSeed> guildSeeds();
std::vector<WindowSeed> heroSeeds();
std::vector<WindowSeed> instanceSeeds();
std::vector<WindowSeed> inventorySeeds();
std::vector<WindowSeed> questSeeds();
std::vector<WindowSeed> rewardSeeds();
std::vector<WindowSeed> socialSeeds();
std::vector<WindowSeed> spiritSeeds();
std::vector<WindowSeed> systemSeeds();
std::vector<WindowSeed> teamSeeds();

/// All of the above.
std::vector<WindowSeed> windowSeeds(std::span<const WireBytes> replies);

}  // namespace qiv::fuzz::seeds
