#include "protocol/BattleMessages.h"
#include "protocol/SpiritMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {
namespace {

/// The design size of the screen, which a dialog covers whole: a place on it in the bytes of `tapAt`.
/// Codes of spirits that the seeds hand out themselves, far above the server's own.
constexpr std::int64_t kFirstSpiritCode = 800'000;

// Spirits of the sample content, of each kind that their tooltip tells apart.
constexpr int kSpiritDew = 1;  // food for the others
constexpr int kWisp = 2;       // only to be sold
constexpr int kTortoise = 12;
constexpr int kElderTiger = 22;
constexpr int kFirebird = 41;

struct Held {
    int spiritId;
    std::uint8_t level = 1;
};

/// The server's news of spirits at `location` from position 0 on, worn by `heroId` for the hero's slots.
std::string spiritsAt(SpiritLocation location, std::int64_t firstCode, std::initializer_list<Held> held,
                      int heroId = 0) {
    SpiritInfoUpdatePush push;
    std::uint8_t position = 0;
    for (const Held& each : held) {
        push.records.push_back({.code = firstCode + position,
                                .spiritId = each.spiritId,
                                .exp = 40 * each.level,
                                .level = each.level,
                                .location = location,
                                .heroId = heroId,
                                .position = position,
                                .tien = 2});
        ++position;
    }
    return reply(encode(push));
}

}  // namespace

std::vector<WindowSeed> commonSeeds() {
    std::vector<WindowSeed> seeds;
    // The world boss's result with the rewards that the server lists, among them an item that the tables lack: each
    // is a cell of the item catalogue with its count beside it. The panel is opened again on them.
    if (const auto result = windowOfPanel(PanelSlot::BossWarLost)) {
        constexpr int kUnknownItem = 9999;
        const BattleBossFightPush rewards{.value = 1200,
                                          .rewards = {{101, 1}, {300, 5}, {502, 2}, {kUnknownItem, 1}, {410, 12}}};
        std::string input = reply(encode(rewards));
        input += operation(WindowOperation::Reopen);
        input += frames(2);
        input += reply(encode(BattleBossFightPush{}));
        seeds.push_back({"common-boss-rewards-listed", *result, input});
    }

    // The spirits window: each hero's tab, then every cell of the package and of the hero's slots tapped where it
    // lies (the cells are drawn by the window, which tells them apart by the place of the touch), and the tooltip's
    // first button pressed: a spirit put on or taken off, a locked cell's offer taken. The window's tabs are its
    // touch targets 2 to 4.
    if (const auto spirits = windowOfDialog(DialogTypeId::YuanYing)) {
        // Where the window's node of cells lies on the screen, and the cells in it.
        constexpr int kNodeX = 210;
        constexpr int kNodeY = 104;
        constexpr int kPackageColumns[] = {446, 538, 630, 722, 814};
        constexpr int kHeroColumns[] = {50, 330};
        constexpr int kRows[] = {368, 264, 160, 56};
        constexpr std::uint8_t kFirstTab = 2;
        constexpr std::uint8_t kTabs = 2;
        // The package's first cells hold a spirit of each kind; the first hero's slots, two of them.
        std::string input = spiritsAt(SpiritLocation::Package, kFirstSpiritCode + 10,
                                      {{kSpiritDew}, {kWisp}, {kTortoise, 2}, {kElderTiger, 5}, {kFirebird, 3}});
        input += operation(WindowOperation::Reopen);
        for (std::uint8_t tab = kFirstTab; tab < kFirstTab + kTabs; ++tab) {
            input += tapOn(WindowOperation::Tap, fromTheFront(tab));
            for (const int y : kRows) {
                for (const int x : kPackageColumns) {
                    input += tapSpot(onScreen(kNodeX + x, kNodeY + y));
                    input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
                }
                for (const int x : kHeroColumns) {
                    input += tapSpot(onScreen(kNodeX + x, kNodeY + y));
                    input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
                }
            }
        }
        seeds.push_back({"common-spirit-cells", *spirits, input});
    }

    // The star reading's spirits that wait to be picked, two pairs that the server hands out (one to be sold only,
    // one to feed others, two spirits proper): each tapped, and its tooltip's "pick up" and "sell" pressed in turn.
    // They are the window's touch targets 4 and 5.
    if (const auto stars = windowOfDialog(DialogTypeId::ZhanXing)) {
        constexpr std::uint8_t kFirstWaiting = 4;
        std::string input;
        for (std::uint8_t button = 1; button <= 2; ++button) {
            input += spiritsAt(SpiritLocation::Temporary, kFirstSpiritCode, {{kWisp}, {kTortoise, 3}});
            input += operation(WindowOperation::Reopen);
            for (std::uint8_t cell = kFirstWaiting; cell < kFirstWaiting + 2; ++cell) {
                input += tapOn(WindowOperation::Tap, fromTheFront(cell));
                input += tapOn(WindowOperation::TapBrought, fromTheFront(button));
            }
            input += spiritsAt(SpiritLocation::Temporary, kFirstSpiritCode + 2, {{kSpiritDew}, {kElderTiger, 4}});
            input += operation(WindowOperation::Reopen);
            for (std::uint8_t cell = kFirstWaiting; cell < kFirstWaiting + 2; ++cell) {
                input += tapOn(WindowOperation::Tap, fromTheFront(cell));
                input += tapOn(WindowOperation::TapBrought, fromTheFront(button));
            }
        }
        seeds.push_back({"common-star-spirits-waiting", *stars, input});
    }

    // The hero window: the strip of hero tabs dragged so that the last, cut off at the edge, comes into view and is
    // chosen, and dragged back; then on each hero's tab each piece worn opens its tooltip, which offers to take it
    // off (and to take it to the synthesis where a recipe starts from it), and is closed with its last button. The
    // touch targets are the window, the strip, its three tabs in view, then the seven cells of the pieces.
    if (const auto heroes = windowOfDialog(DialogTypeId::Hero)) {
        constexpr std::uint8_t kStrip = 1;
        constexpr std::uint8_t kFirstTab = 2;
        constexpr std::uint8_t kTabs = 3;
        constexpr std::uint8_t kFirstPiece = 5;
        constexpr std::uint8_t kPieces = 7;
        std::string input = operation(WindowOperation::Drag, {kStrip, 0xE0, kMiddle, kStrip, 0x20, kMiddle});
        input += frames(20);
        input += tapAt(WindowOperation::Tap, fromTheFront(kFirstTab + kTabs - 1), 0xC0, kMiddle);
        input += operation(WindowOperation::Drag, {kStrip, 0x20, kMiddle, kStrip, 0xE0, kMiddle});
        input += frames(20);
        for (std::uint8_t tab = kFirstTab; tab < kFirstTab + kTabs; ++tab) {
            input += tapOn(WindowOperation::Tap, fromTheFront(tab));
            for (std::uint8_t piece = kFirstPiece; piece < kFirstPiece + kPieces; ++piece) {
                input += tapOn(WindowOperation::Tap, fromTheFront(piece));
                input += tapOn(WindowOperation::TapBrought, fromTheBack(0));
            }
        }
        seeds.push_back({"common-hero-pieces-worn", *heroes, input});
    }

    return seeds;
}

}  // namespace qiv::fuzz::seeds
