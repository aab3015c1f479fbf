#include "protocol/InstanceMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {

std::vector<WindowSeed> instanceSeeds() {
    std::vector<WindowSeed> seeds;
    // The window of an instance's floors, each of its cells tapped on its card, its auto-fight corner and its reward
    // corner, each time after the server has opened two floors of the first instance and rated it: the veteran's own
    // state may leave the window empty, and a tap may bring it back.
    if (const auto floors = windowOfDialog(DialogTypeId::Instance)) {
        constexpr int kFirstInstance = 1;
        const std::string opened =
            reply(encode(InstanceInfoReply{.instanceId = kFirstInstance, .openFloorCount = 2, .stars = 2}));
        std::string input;
        // The window, its list, then the cells.
        for (std::uint8_t cell = 2; cell < 6; ++cell) {
            for (const auto& [across, up] : {std::pair{0x80, 0x80}, std::pair{0x20, 0xE0}, std::pair{0xE0, 0x20}}) {
                input += opened;
                input +=
                    tapAt(WindowOperation::Tap, cell, static_cast<std::uint8_t>(across), static_cast<std::uint8_t>(up));
                input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
                input += operation(WindowOperation::Return);
            }
        }
        seeds.push_back({"press-instance-floors", *floors, input});
    }
    return seeds;
}

}  // namespace qiv::fuzz::seeds
