#include "protocol/SpiritMessages.h"
#include "protocol/UserMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {
namespace {

constexpr int kMainHero = 2;
// The veteran's currencies: energy, copper, spirit stones, prestige and the meridians' currency.
constexpr int kStations = 5;
// The veteran's package has this many cells open, as the development server makes it.
constexpr std::uint8_t kVeteransOpenCells = 14;
// Spirits of the sample game's table, by kind: two of one kind that differ in quality, one of the kind that the
// veteran's main hero wears, one of a kind it does not, and the two materials.
constexpr int kTerrapin = 11;
constexpr int kTortoise = 12;
constexpr int kElderTiger = 22;
constexpr int kFirebird = 41;
constexpr int kYoungOx = 31;
constexpr int kSpiritDew = 1;
constexpr int kWisp = 2;
/// Codes of the seeds' own spirits, which the server does not know: what it is asked of them it refuses.
constexpr std::int64_t kFirstCode = 9'100'000;

Protocol_SpiritInfo spiritAt(std::int64_t code, int spiritId, SpiritLocation location, int position, int level = 1) {
    return {.code = code,
            .spiritId = spiritId,
            .exp = 30 * level,
            .level = static_cast<std::uint8_t>(level),
            .location = location,
            .heroId = location == SpiritLocation::Hero ? kMainHero : 0,
            .position = static_cast<std::uint8_t>(position)};
}

/// The spirit gone, as the server tells of one that was absorbed or sold.
Protocol_SpiritInfo gone(std::int64_t code) {
    return {.code = code, .location = SpiritLocation::None};
}

void addStarSeeds(std::vector<WindowSeed>& seeds) {
    const auto stars = windowOfDialog(DialogTypeId::ZhanXing);
    if (!stars) return;
    // The window's touch targets: the window, "recharge", the station that can be read at (the others are disabled),
    // the direct read below the station it leads to, the spirits read; then "read all", "pick all", "sell all",
    // "spirits", help and "leave", counted from the back. A station's tip has "read"; a question "confirm", "cancel".
    constexpr std::uint8_t kStation = 2;
    constexpr std::uint8_t kDirect = 3;
    constexpr std::uint8_t kReadAll = fromTheBack(5);
    constexpr std::uint8_t kPickAll = fromTheBack(4);
    constexpr std::uint8_t kSellAll = fromTheBack(3);
    constexpr std::uint8_t kRead = 1;
    constexpr std::uint8_t kCancel = 2;
    constexpr int kListCells = 20;
    const auto atStation = [](int station) {
        return reply(encode(SpiritContainerInfoPush{.tien = static_cast<std::uint8_t>(station),
                                                    .packageOpenCount = kVeteransOpenCells}));
    };

    // Each station's tip, the window opened on it, and a read there; the direct read asked and cancelled from the
    // stations below it.
    std::string input;
    for (int station = 0; station < kStations; ++station) {
        input += atStation(station);
        input += operation(WindowOperation::Reopen);
        input += tapOn(WindowOperation::Tap, kStation);
        input += tapOn(WindowOperation::TapBrought, kRead);
        input += tapOn(WindowOperation::Tap, kDirect);
        input += tapOn(WindowOperation::TapBrought, kCancel);
    }
    // A station's tip open while a spirit of another station arrives: the station read at is no longer this one.
    input += atStation(1);
    input += operation(WindowOperation::Reopen);
    input += tapOn(WindowOperation::Tap, kStation);
    input += reply(encode(SpiritInfoUpdatePush{{{.code = kFirstCode,
                                                 .spiritId = kTerrapin,
                                                 .level = 1,
                                                 .location = SpiritLocation::Temporary,
                                                 .position = 0,
                                                 .tien = 2}}}));
    input += tapOn(WindowOperation::TapBrought, kRead);
    // The list filled, in which every read is refused; a spirit that comes then moves the station on without showing
    // it, so the tip's read must wait.
    SpiritInfoUpdatePush full;
    for (int cell = 1; cell <= kListCells; ++cell) {
        full.records.push_back({.code = kFirstCode + cell,
                                .spiritId = cell % 2 == 0 ? kTortoise : kWisp,
                                .level = 1,
                                .location = SpiritLocation::Temporary,
                                .tien = 2});
    }
    input += reply(encode(full));
    input += tapOn(WindowOperation::Tap, kReadAll);
    input += tapOn(WindowOperation::Tap, kDirect);
    input += reply(encode(SpiritInfoUpdatePush{{{.code = kFirstCode + kListCells + 1,
                                                 .spiritId = kTortoise,
                                                 .location = SpiritLocation::Temporary,
                                                 .tien = 3}}}));
    input += tapOn(WindowOperation::Tap, kStation);
    input += tapOn(WindowOperation::TapBrought, kRead);
    input += atStation(2);
    input += operation(WindowOperation::Reopen);
    input += tapOn(WindowOperation::Tap, kStation);
    input += tapOn(WindowOperation::TapBrought, kRead);
    input += tapOn(WindowOperation::Tap, kPickAll);
    input += tapOn(WindowOperation::Tap, kSellAll);
    // The seeds' spirits gone again, from the middle of the list first, and the later ones close the gap.
    SpiritInfoUpdatePush cleared;
    for (const int cell : {10, 1, 20, 21, 0}) cleared.records.push_back(gone(kFirstCode + cell));
    for (int cell = 2; cell < kListCells; ++cell) {
        if (cell != 10) cleared.records.push_back(gone(kFirstCode + cell));
    }
    input += reply(encode(cleared));
    // With the list empty, there is nothing to pick up or sell.
    input += tapOn(WindowOperation::Tap, kPickAll);
    input += tapOn(WindowOperation::Tap, kSellAll);
    // The server's refusals of a read; one for want of copper offers to buy some, which opens the copper window beside
    // this one. The offer came with a reply, not a gesture, so its "confirm" is counted from the back: the box's close
    // button and its cover come after it.
    for (const std::uint8_t result : {1, 3, 4, 2}) input += reply(encode(SpiritReadReply{.result = result}));
    constexpr std::uint8_t kConfirmFromTheBack = fromTheBack(3);
    input += tapOn(WindowOperation::Tap, kConfirmFromTheBack);
    input += operation(WindowOperation::Reopen);
    // Without the spirit stones that a direct read costs, it offers to recharge instead.
    input += atStation(1);
    input += operation(WindowOperation::Reopen);
    input += reply(encode(CurrencyUpdatePush{
        .currencies = {kVeteransWallet[0], kVeteransWallet[1], 0, kVeteransWallet[3], kVeteransWallet[4]}}));
    input += tapOn(WindowOperation::Tap, kDirect);
    input += tapOn(WindowOperation::TapBrought, kCancel);
    input += veteransWallet();
    input += atStation(0);
    input += frames(2);
    seeds.push_back({"spirits-stars-stations", *stars, input});
}

void addSpiritCellSeeds(std::vector<WindowSeed>& seeds) {
    const auto spiritsWindow = windowOfDialog(DialogTypeId::YuanYing);
    if (!spiritsWindow) return;
    // The window's touch targets: the window, the tabs' list, three tabs, "fuse all", "read the stars", "close". Its
    // cells take the window's own touches: the package's twenty in rows of five, the hero's eight slots in two
    // columns beside its figure. The cells' node lies at (210, 104) on the screen.
    const auto cell = [](int index) { return onScreen(210 + 446 + 92 * (index % 5), 104 + 368 - 104 * (index / 5)); };
    const auto slot = [](int index) { return onScreen(210 + 50 + 280 * (index / 4), 104 + 368 - 104 * (index % 4)); };
    constexpr std::uint8_t kSecondTab = 3;
    constexpr std::uint8_t kFirstTab = 2;
    constexpr std::uint8_t kFuseAll = 5;
    constexpr std::uint8_t kCancel = 2;
    const Spot nowhere = onScreen(640, 60);
    // The veteran's own spirits: three on the main hero's first slots, three in the package's first cells.
    constexpr int kVeteransSlot = 2;
    constexpr int kEmptySlot = 4;
    constexpr int kOxSlot = 3;
    // The last slots open only beyond the main hero's level.
    constexpr int kLockedSlot = 7;
    constexpr int kFreeCell = 12;
    constexpr int kLockedCell = 15;

    // The seeds' spirits come while the window is open: a better and a lesser one of a kind, the two materials, one
    // of the kind the hero wears, one of a kind it does not; and one on the hero's slot, which then goes.
    const std::int64_t tortoise = kFirstCode + 100;
    const std::int64_t terrapin = tortoise + 1;
    const std::int64_t dew = tortoise + 2;
    const std::int64_t wisp = tortoise + 3;
    const std::int64_t tiger = tortoise + 4;
    const std::int64_t firebird = tortoise + 5;
    const std::int64_t ox = tortoise + 6;
    // The main hero's slots shown, whichever hero the window was left on.
    std::string input = tapOn(WindowOperation::Tap, kFirstTab);
    input += reply(encode(SpiritExpansionReply{.packageOpenCount = kVeteransOpenCells}));
    input += reply(encode(SpiritInfoUpdatePush{{spiritAt(tortoise, kTortoise, SpiritLocation::Package, 5, 3),
                                                spiritAt(terrapin, kTerrapin, SpiritLocation::Package, 6),
                                                spiritAt(dew, kSpiritDew, SpiritLocation::Package, 7),
                                                spiritAt(wisp, kWisp, SpiritLocation::Package, 8),
                                                spiritAt(tiger, kElderTiger, SpiritLocation::Package, 9, 2),
                                                spiritAt(firebird, kFirebird, SpiritLocation::Package, 10, 2)}}));
    input += reply(encode(SpiritInfoUpdatePush{{spiritAt(ox, kYoungOx, SpiritLocation::Hero, kOxSlot)}}));
    // Taps: a spirit's tip, a locked cell's offer of more cells (cancelled), an empty cell.
    input += tapSpot(cell(5));
    input += tapSpot(nowhere);
    input += tapSpot(cell(kLockedCell));
    input += tapOn(WindowOperation::TapBrought, kCancel);
    input += tapSpot(cell(kFreeCell));
    // Drags: each way a spirit and another meet (the weaker is absorbed, a material always), two materials, which
    // cannot, a spirit to an empty cell, to the hero's slot when it wears one of the kind and when it does not, from
    // the hero's slot to the package and back, onto a locked cell and onto nothing.
    input += dragSpots(cell(6), cell(5));
    input += dragSpots(cell(5), cell(6));
    input += dragSpots(cell(7), cell(5));
    input += dragSpots(cell(5), cell(7));
    input += dragSpots(cell(7), cell(8));
    input += dragSpots(cell(6), cell(11));
    input += dragSpots(cell(9), slot(kEmptySlot));
    input += dragSpots(cell(10), slot(kEmptySlot));
    input += dragSpots(slot(kVeteransSlot), cell(kFreeCell));
    input += dragSpots(cell(kFreeCell), slot(kVeteransSlot));
    input += dragSpots(cell(6), cell(kLockedCell));
    input += dragSpots(cell(6), slot(kLockedSlot));
    input += tapSpot(slot(kLockedSlot));
    input += dragSpots(cell(5), nowhere);
    input += dragSpots(slot(kOxSlot), slot(kEmptySlot + 1));
    // Another hero's slots, and back.
    input += tapOn(WindowOperation::Tap, kSecondTab);
    input += dragSpots(cell(10), slot(0));
    input += tapOn(WindowOperation::Tap, kFirstTab);
    input += tapOn(WindowOperation::Tap, kFuseAll);
    input += tapOn(WindowOperation::TapBrought, kCancel);
    // The seeds' spirits go, the package's cells beyond all there are are bought and then the veteran's again.
    SpiritInfoUpdatePush cleared;
    for (const std::int64_t code : {ox, tortoise, terrapin, dew, wisp, tiger, firebird}) {
        cleared.records.push_back(gone(code));
    }
    input += reply(encode(cleared));
    input += reply(encode(SpiritExpansionReply{.packageOpenCount = 30}));
    input += reply(encode(SpiritExpansionReply{.result = 1}));
    input += reply(encode(SpiritExpansionReply{.packageOpenCount = kVeteransOpenCells}));
    input += frames(2);
    seeds.push_back({"spirits-cells-dragged", *spiritsWindow, input});
}

}  // namespace

std::vector<WindowSeed> spiritSeeds() {
    std::vector<WindowSeed> seeds;
    addStarSeeds(seeds);
    addSpiritCellSeeds(seeds);
    return seeds;
}

}  // namespace qiv::fuzz::seeds
