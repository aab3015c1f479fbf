#include "protocol/TaskMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {
namespace {

/// The question's buttons, counted from its last target (the cover behind its box): close, cancel, confirm.
constexpr std::uint8_t kConfirm = fromTheBack(3);
constexpr std::uint8_t kCancel = fromTheBack(2);

}  // namespace

std::vector<WindowSeed> systemSeeds() {
    std::vector<WindowSeed> seeds;
    const auto settings = windowOfDialog(DialogTypeId::SystemSet);
    const auto worldmap = windowOfPanel(PanelSlot::Worldmap);
    const auto notice = windowOfDialog(DialogTypeId::Notice);
    const auto moduleTip = windowOfPanel(PanelSlot::OpenModuleTip);
    if (!settings || !worldmap || !notice || !moduleTip) return seeds;

    // The settings: each of the three boxes (others hidden, music, sound effects) turned off and on again; the about
    // page opened, scrolled and closed; a switch of account asked and cancelled; then a switch of character asked and
    // confirmed, which logs out, and the game logs in again. That login also sets the furnaces shown back to the
    // player's own, after a visit to a friend's. Its touch targets: the window, the boxes, switch character, switch
    // account, about, close.
    {
        constexpr std::uint8_t kFirstBox = fromTheFront(1);
        constexpr int kBoxes = 3;
        constexpr std::uint8_t kSwitchCharacter = fromTheFront(4);
        constexpr std::uint8_t kSwitchAccount = fromTheFront(5);
        constexpr std::uint8_t kAbout = fromTheFront(6);
        constexpr std::uint8_t kPage = fromTheFront(1);
        constexpr std::uint8_t kGotIt = fromTheBack(1);
        std::string input;
        for (int box = 0; box < kBoxes; ++box) {
            for (int twice = 0; twice < 2; ++twice) {
                input += tapOn(WindowOperation::Tap, static_cast<std::uint8_t>(kFirstBox + box));
            }
        }
        input += tapOn(WindowOperation::Tap, kAbout);
        input += operation(WindowOperation::Drag, {kPage, kMiddle, 0x20, kPage, kMiddle, 0xE0});
        input += tapOn(WindowOperation::Tap, kGotIt);
        input += operation(WindowOperation::Return);
        input += tapOn(WindowOperation::Tap, kSwitchAccount);
        input += tapOn(WindowOperation::TapBrought, kCancel);
        input += tapOn(WindowOperation::Tap, kSwitchCharacter);
        input += tapOn(WindowOperation::TapBrought, kConfirm);
        input += frames(4);
        seeds.push_back({"system-settings-switched", *settings, input});
    }

    // The world map: each map tapped in turn, which chooses it as the place to go, and the map reopened after a tap
    // that closed it. The player's figure walks there on the map in the game; the target's town makes no figure of
    // the player, so the walk and the request at its end are not reached from here. Its touch targets: the panel, the
    // maps, the back button.
    {
        constexpr std::uint8_t kFirstMap = fromTheFront(1);
        constexpr int kMaps = 4;
        std::string input;
        for (int map = kMaps - 1; map >= 0; --map) {
            input += tapOn(WindowOperation::Tap, static_cast<std::uint8_t>(kFirstMap + map));
            input += frames(4);
            input += operation(WindowOperation::Return);
        }
        seeds.push_back({"system-worldmap-chosen", *worldmap, input});
    }

    // The notice, whose page comes from the web server: scrolled down and up once it has come.
    {
        constexpr std::uint8_t kPage = fromTheFront(1);
        std::string input;
        input += frames(30);
        input += operation(WindowOperation::Drag, {kPage, kMiddle, 0x10, kPage, kMiddle, 0xF0});
        input += operation(WindowOperation::Drag, {kPage, kMiddle, 0xF0, kPage, kMiddle, 0x10});
        seeds.push_back({"system-notice-scrolled", *notice, input});
    }

    // The tip that announces a feature: closed as it was opened, with nothing to do after; then opened by the game
    // itself, as the escort task handed in unlocks the escort, and closed, which shows the feature's button.
    {
        constexpr int kEscortTask = 8;
        constexpr std::uint8_t kContinue = fromTheBack(0);
        std::string input;
        input += tapOn(WindowOperation::Tap, kContinue);
        input += reply(encode(TaskFinishReply{.result = 0, .taskId = kEscortTask}));
        input += tapOn(WindowOperation::Tap, kContinue);
        input += frames(4);
        seeds.push_back({"system-feature-announced", *moduleTip, input});
    }
    return seeds;
}

}  // namespace qiv::fuzz::seeds
