#include "protocol/ItemMessages.h"
#include "protocol/UserMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {
namespace {

/// Codes of items that the seeds put in the bag themselves, far above those that the server hands out, so that they
/// take the place of the veteran's own however the inputs before have left the bag.
constexpr std::int64_t kFirstCode = 900'000;

// Items of the sample content, of each kind and each hint that the item's tooltip gives.
constexpr int kPeachwoodSword = 101;   // equipment for anyone, the base of a recipe
constexpr int kRiverSteelSword = 111;  // equipment, the base of a recipe that lacks a material
constexpr int kHeavensEdge = 131;      // equipment of level 50 for one race
constexpr int kNineTailFan = 132;      // equipment of level 50 for another race
constexpr int kClayTigerSeal = 300;
constexpr int kStarCraneSeal = 315;
constexpr int kMoonleaf = 401;  // a material that a recipe makes something of
constexpr int kWolfFang = 402;
constexpr int kBlackIron = 404;    // a material that recipes need
constexpr int kSwordRecipe = 451;  // a recipe's ticket, whose base may be worn
constexpr int kCloudRecipe = 453;
constexpr int kRedEnvelope = 502;  // a gift
constexpr int kImmortalsGourd = 504;

struct Stock {
    int itemId;
    std::uint8_t count = 1;
    std::int32_t strengthenLevel = 0;
    std::int32_t price = 0;
};

/// An update that puts `stock` into `container` from position 0 on, with codes from `firstCode` on.
std::string stocked(ItemContainerType container, std::int64_t firstCode, std::initializer_list<Stock> stock) {
    ItemUpdatePush push;
    std::uint8_t position = 0;
    for (const Stock& each : stock) {
        push.records.push_back({.container = container,
                                .position = position,
                                .code = firstCode + position,
                                .itemId = each.itemId,
                                .count = each.count,
                                .price = each.price,
                                .attribs = {20, 0, 5, 0, 100},
                                .strengthenLevel = each.strengthenLevel});
        ++position;
    }
    return reply(encode(push));
}

/// A container's capacity as the server sets it: its positions up to `last`.
std::string capacity(ItemContainerType container, std::int8_t last) {
    return reply(encode(ItemContainerExtendReply{.location = {.container = container, .position = last}}));
}

/// The first page of the bag, three rows of three.
constexpr std::uint8_t kBagCells = 9;

/// Each of `cells` tapped (counted from the front), then in its tooltip each button in turn, and in what a button
/// opened (a question) the first answer after the box. The window is opened afresh after each cell, since
/// "synthesise", the first button where there is one and so the last pressed, opens a window beside it.
std::string everyButtonOf(std::uint8_t firstCell, std::uint8_t cells) {
    // The tooltip's buttons: at most "synthesise", the item's action, "drop" and "close", after the box itself.
    constexpr std::uint8_t kMostButtons = 4;
    std::string input;
    for (std::uint8_t cell = firstCell; cell < firstCell + cells; ++cell) {
        for (std::uint8_t button = kMostButtons; button >= 1; --button) {
            input += tapOn(WindowOperation::Tap, fromTheFront(cell));
            input += tapOn(WindowOperation::TapBrought, fromTheFront(button));
            input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
        }
        input += operation(WindowOperation::Reopen);
    }
    return input;
}

}  // namespace

std::vector<WindowSeed> inventorySeeds() {
    std::vector<WindowSeed> seeds;
    // The copper window with the count raised to all that is left today and bought, and "buy" pressed again: with
    // none left, the window offers the top-up window instead, which "recharge" opens. Its touch targets are the
    // window, the buttons for less and more, "buy" and "close"; the question's are the box, "recharge" and the rest.
    if (const auto copper = windowOfDialog(DialogTypeId::BuyItem)) {
        constexpr std::uint8_t kMore = 2;
        constexpr std::uint8_t kBuy = 3;
        constexpr int kMostPerDay = 40;
        std::string input;
        for (int i = 0; i < kMostPerDay; ++i) input += tapOn(WindowOperation::Tap, kMore);
        input += tapOn(WindowOperation::Tap, kBuy);
        input += tapOn(WindowOperation::Tap, kBuy);
        input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
        seeds.push_back({"press-copper-bought-out", *copper, input});
    }

    // The copper window's slider, with none bought today as the server says: dragged along its bar to the end and
    // back, the count stepped down and up, and bought. Then counts from the server that the window must take in:
    // below 0, beyond the day's allowance (which offers the top-up window) and a refusal; then a VIP level without
    // the slider, on which a drag changes nothing. The veteran's VIP is given back last. The slider lies between the
    // buttons for less and more, which are the touch targets 1 and 2; a drag along it is made on the window itself.
    if (const auto copper = windowOfDialog(DialogTypeId::BuyItem)) {
        constexpr std::uint8_t kLess = 1;
        constexpr std::uint8_t kMore = 2;
        constexpr std::uint8_t kBuy = 3;
        // The bar's ends and height on the screen, in the bytes of a place on the window.
        constexpr std::uint8_t kBarStart = 94;
        constexpr std::uint8_t kBarEnd = 156;
        constexpr std::uint8_t kBarMiddle = 112;
        constexpr std::uint8_t kBar = 118;
        constexpr std::uint8_t kWindow = fromTheFront(0);
        const auto along = [](std::uint8_t from, std::uint8_t to) {
            return operation(WindowOperation::Drag, {kWindow, from, kBar, kWindow, to, kBar});
        };
        const auto bought = [](std::int32_t count, std::uint8_t result = 0) {
            return reply(encode(BuyCopperReply{.result = result, .boughtToday = count}));
        };
        std::string input = bought(0);
        input += along(kBarStart, kBarEnd);
        input += along(kBarEnd, kBarMiddle);
        for (const std::uint8_t press : {kLess, kLess, kMore, kBuy}) input += tapOn(WindowOperation::Tap, press);
        input += bought(-5);
        input += bought(1000);
        input += tapOn(WindowOperation::Tap, kBuy);
        input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
        input += operation(WindowOperation::Reopen);
        input += bought(3, 1);
        input += reply(encode(VipUpdateReply{.vipLevel = 0, .change = VipChange::Down}));
        input += along(kBarStart, kBarEnd);
        input += tapOn(WindowOperation::Tap, kBuy);
        input += veteransVip();
        input += bought(0);
        seeds.push_back({"inventory-copper-slider", *copper, input});
    }

    // The bag alone, its first page filled by the server with an item of every kind, two pages' worth in turn: each
    // cell's tooltip with each of its buttons pressed and the question that one asks answered. So the equipment is
    // put on (or refused for the hero's race), the seals broken, the gifts opened, the items dropped, and the
    // recipes' bases taken to the synthesis. The bag's touch targets are the window, its list, then the cells.
    if (const auto bag = windowOfDialog(DialogTypeId::Package)) {
        constexpr std::uint8_t kFirstCell = 2;
        std::string input;
        input += stocked(ItemContainerType::Package, kFirstCode,
                         {{kPeachwoodSword},
                          {kHeavensEdge},
                          {kNineTailFan, 1, 12},
                          {kClayTigerSeal, 5},
                          {kStarCraneSeal},
                          {kRedEnvelope, 2},
                          {kImmortalsGourd},
                          {kMoonleaf, 30},
                          {kBlackIron, 99, 0, 50}});
        input += everyButtonOf(kFirstCell, kBagCells);
        input += stocked(ItemContainerType::Package, kFirstCode + kBagCells,
                         {{kRiverSteelSword, 1, 3}, {kSwordRecipe, 2}, {kClayTigerSeal, 99}, {kRedEnvelope}});
        input += everyButtonOf(kFirstCell, 4);
        seeds.push_back({"inventory-bag-every-kind", *bag, input});
    }

    // The bag with only four positions open: each locked cell offers the positions up to it for a price, and the
    // offer is taken. Then the bag is opened again with the veteran's capacity. The warehouse beside it the same.
    if (const auto beside = windowOfDialog(DialogTypeId::Storage)) {
        constexpr std::uint8_t kFirstBagCell = 2;
        constexpr std::uint8_t kFirstStorageCell = 17;
        constexpr std::uint8_t kStorageCells = 12;
        constexpr std::int8_t kVeteransBag = 35;
        constexpr std::int8_t kVeteransWarehouse = 23;
        std::string input;
        input += capacity(ItemContainerType::Package, 3);
        input += capacity(ItemContainerType::Warehouse, 5);
        for (std::uint8_t cell = kFirstBagCell + 4; cell < kFirstBagCell + kBagCells; ++cell) {
            input += tapOn(WindowOperation::Tap, fromTheFront(cell));
            input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
        }
        for (std::uint8_t cell = kFirstStorageCell + 6; cell < kFirstStorageCell + kStorageCells; ++cell) {
            input += tapOn(WindowOperation::Tap, fromTheFront(cell));
            input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
        }
        input += capacity(ItemContainerType::Package, kVeteransBag);
        input += capacity(ItemContainerType::Warehouse, kVeteransWarehouse);
        // Items of each kind on both sides: stored from the bag, taken out of the warehouse.
        input += stocked(ItemContainerType::Package, kFirstCode + 20,
                         {{kPeachwoodSword}, {kClayTigerSeal, 3}, {kRiverSteelSword, 1, 3}});
        input += stocked(ItemContainerType::Warehouse, kFirstCode + 30,
                         {{kHeavensEdge}, {kSwordRecipe}, {kImmortalsGourd, 4}});
        input += everyButtonOf(kFirstBagCell, 3);
        input += everyButtonOf(kFirstStorageCell, 3);
        seeds.push_back({"inventory-bag-locked-and-warehouse", *beside, input});
    }

    // The shop beside the bag: each of the wares' tooltips with "buy", the second page of wares, and the bag's items
    // sold; then the server's list of what may be bought back (one of them a stack), each bought back, and the tabs
    // pressed twice each. The touch targets are the bag's 15, then the shop window, its two tabs, its list and its
    // cells.
    if (const auto shop = windowOfDialog(DialogTypeId::Shop)) {
        constexpr std::uint8_t kFirstBagCell = 2;
        constexpr std::uint8_t kWaresTab = 16;
        constexpr std::uint8_t kBuyBackTab = 17;
        constexpr std::uint8_t kList = 18;
        constexpr std::uint8_t kFirstWare = 19;
        constexpr std::uint8_t kWaresOnAPage = 8;
        std::string input;
        for (std::uint8_t ware = kFirstWare; ware < kFirstWare + kWaresOnAPage; ++ware) {
            input += tapOn(WindowOperation::Tap, fromTheFront(ware));
            input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
        }
        input += operation(WindowOperation::Drag, {kList, 0xF0, kMiddle, kList, 0x10, kMiddle});
        input += frames(30);
        for (std::uint8_t ware = kFirstWare; ware < kFirstWare + kWaresOnAPage; ++ware) {
            input += tapOn(WindowOperation::Tap, fromTheFront(ware));
            input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
        }
        input += stocked(ItemContainerType::Package, kFirstCode + 40,
                         {{kPeachwoodSword}, {kClayTigerSeal, 7}, {kRiverSteelSword, 1, 3}, {kRedEnvelope}});
        input += everyButtonOf(kFirstBagCell, 4);
        input += stocked(ItemContainerType::Recover, kFirstCode + 50,
                         {{kHeavensEdge, 1, 0, 6000}, {kBlackIron, 20, 0, 50}, {kSwordRecipe}});
        for (const std::uint8_t tab : {kWaresTab, kWaresTab, kBuyBackTab, kBuyBackTab}) {
            input += tapOn(WindowOperation::Tap, fromTheFront(tab));
        }
        for (std::uint8_t ware = kFirstWare; ware < kFirstWare + 3; ++ware) {
            input += tapOn(WindowOperation::Tap, fromTheFront(ware));
            input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
        }
        seeds.push_back({"inventory-shop-sold-and-bought-back", *shop, input});
    }

    // The synthesis, opened from the tooltip of a strengthened sword in the bag: the box that keeps the
    // strengthening ticked and unticked, and the synthesis that buys what is missing, confirmed. Then a recipe's
    // ticket taken to the window that is open, and a sword whose materials are all held, made; its materials'
    // tooltips and their ways to where they drop. Last the sword is moved away, which closes the window. The
    // synthesis's touch targets are counted from the back: "close", the box, whichever of "buy & make" and
    // "synthesise" is enabled, then its seven cells. The windows are given time to slide into place.
    if (const auto bag = windowOfDialog(DialogTypeId::Package)) {
        constexpr std::uint8_t kFirstCell = 2;
        constexpr std::uint8_t kKeep = fromTheBack(1);
        constexpr std::uint8_t kMake = fromTheBack(2);
        constexpr std::uint8_t kFirstMaterial = 3;
        constexpr std::uint8_t kMaterials = 7;
        constexpr std::uint8_t kChange = 1;  // the tooltip's first button, of an item that a recipe takes
        constexpr int kSlide = 30;
        std::string input = stocked(ItemContainerType::Package, kFirstCode + 60,
                                    {{kRiverSteelSword, 1, 3}, {kCloudRecipe}, {kPeachwoodSword}, {kSwordRecipe}});
        input += tapOn(WindowOperation::Tap, fromTheFront(kFirstCell));
        input += tapOn(WindowOperation::TapBrought, fromTheFront(kChange));
        input += frames(kSlide);
        // The box is the left end of its target, which its label follows.
        for (int i = 0; i < 3; ++i) input += tapAt(WindowOperation::Tap, kKeep, 0x10, kMiddle);
        input += tapOn(WindowOperation::Tap, kMake);
        input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
        input += tapOn(WindowOperation::Tap, fromTheFront(kFirstCell + 1));
        input += tapOn(WindowOperation::TapBrought, fromTheFront(kChange));
        input += tapOn(WindowOperation::Tap, kMake);
        input += tapOn(WindowOperation::TapBrought, fromTheBack(0));
        input += stocked(ItemContainerType::Package, kFirstCode + 70,
                         {{kPeachwoodSword}, {kSwordRecipe}, {kWolfFang, 2}, {kBlackIron, 3}});
        input += tapOn(WindowOperation::Tap, fromTheFront(kFirstCell));
        input += tapOn(WindowOperation::TapBrought, fromTheFront(kChange));
        input += tapOn(WindowOperation::Tap, kMake);
        // The way to where a material drops opens the map over the windows: last.
        for (std::uint8_t cell = kFirstMaterial; cell < kFirstMaterial + kMaterials; ++cell) {
            input += tapOn(WindowOperation::Tap, fromTheBack(cell));
            input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
        }
        input += stocked(ItemContainerType::Warehouse, kFirstCode + 70, {{kPeachwoodSword}});
        input += frames(2);
        seeds.push_back({"inventory-synthesis-from-the-bag", *bag, input});
    }

    // The strengthening window on every hero's tab and the bag's, its button pressed on each; in the bag, pieces
    // that the server has strengthened to the hero's level, far enough that the price is in tens of thousands and
    // more than the veteran's copper (which offers the copper window), and an ordinary one, which the server then
    // strengthens: its new level shows with the effect. The touch targets are the window, the tabs' strip, the tabs,
    // the list and its cells; "strengthen" is the third from the back.
    if (const auto strengthen = windowOfDialog(DialogTypeId::Strengthen)) {
        constexpr std::uint8_t kFirstTab = 2;
        constexpr std::uint8_t kTabs = 6;
        constexpr std::uint8_t kBagTab = kFirstTab + kTabs - 1;
        constexpr std::uint8_t kFirstCell = 9;
        constexpr std::uint8_t kStrengthen = fromTheBack(2);
        constexpr std::int32_t kHeroLevel = 60;
        std::string input = stocked(ItemContainerType::Package, kFirstCode + 80,
                                    {{kPeachwoodSword},
                                     {kHeavensEdge, 1, 45},
                                     {kClayTigerSeal},
                                     {kRiverSteelSword, 1, kHeroLevel},
                                     {kNineTailFan, 1, 8}});
        for (std::uint8_t tab = kFirstTab; tab < kFirstTab + kTabs; ++tab) {
            input += tapOn(WindowOperation::Tap, fromTheFront(tab));
            input += tapOn(WindowOperation::Tap, kStrengthen);
            input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
            input += operation(WindowOperation::Return);
        }
        input += tapOn(WindowOperation::Tap, fromTheFront(kBagTab));
        for (std::uint8_t cell = kFirstCell + 3; cell >= kFirstCell; --cell) {
            input += tapOn(WindowOperation::Tap, fromTheFront(cell));
            input += tapOn(WindowOperation::Tap, kStrengthen);
            input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
            input += operation(WindowOperation::Return);
        }
        input += stocked(ItemContainerType::Package, kFirstCode + 80, {{kPeachwoodSword, 1, 1}});
        input += frames(20);
        seeds.push_back({"inventory-strengthen-every-tab", *strengthen, input});
    }
    return seeds;
}

}  // namespace qiv::fuzz::seeds
