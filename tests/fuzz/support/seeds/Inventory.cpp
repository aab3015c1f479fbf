#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {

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
    return seeds;
}

}  // namespace qiv::fuzz::seeds
