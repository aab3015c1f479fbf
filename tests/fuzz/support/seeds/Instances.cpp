#include "protocol/BattleMessages.h"
#include "protocol/Broadcasts.h"
#include "protocol/InstanceMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {
namespace {

constexpr int kFirstInstance = 1;
constexpr int kEliteInstance = 11;
/// The veteran's heroes as the development server makes them, and one that he does not have.
constexpr std::int32_t kHeroes[] = {2, 17, 14, 11, 99};
/// The corner of a floor's card where its auto-fight and reward buttons stand, as two bytes of a tap.
constexpr std::uint8_t kCornerAcross = 0xCC;
constexpr std::uint8_t kCornerUp = 0xDA;

/// The server's account of an instance: how many floors are open, and its rating.
std::string instanceInfo(int instance, std::uint8_t openFloors, std::uint8_t stars, std::uint8_t rewardTaken = 0,
                         std::uint8_t resetsUsed = 0) {
    return reply(encode(InstanceInfoReply{.instanceId = instance,
                                          .openFloorCount = openFloors,
                                          .stars = stars,
                                          .ratingRewardFlag = rewardTaken,
                                          .eliteResetsUsed = resetsUsed}));
}

/// The first floors of an instance won with one to three stars, none fought today.
std::string floorsWon(int instance, std::uint8_t count) {
    InstanceFloorInfoPush push{.instanceId = instance};
    for (std::uint8_t floor = 0; floor < count; ++floor) {
        push.floors.push_back({.floor = floor, .stars = static_cast<std::uint8_t>(floor % 3 + 1), .fought = false});
    }
    return reply(encode(push));
}

/// A fight won on a floor, by the heroes that fought, with the items that dropped.
std::string fightWon(bool automatic, int instance, std::uint8_t floor, std::uint8_t stars, std::size_t heroes,
                     std::size_t items) {
    InstanceFightResultPush push{.automatic = automatic,
                                 .instanceId = instance,
                                 .floor = floor,
                                 .defenceScore = 70,
                                 .attackScore = 95,
                                 .stars = stars};
    for (std::size_t i = 0; i < heroes; ++i) push.heroes.push_back({kHeroes[i % std::size(kHeroes)], 120});
    for (std::size_t i = 0; i < items; ++i) push.items.push_back({static_cast<std::int32_t>(401 + i), 2});
    return reply(encode(push));
}

/// The auto-fight window once it runs: fights won one after another, then the rest finished at once for spirit
/// stones (or the question refused), and the run stopped if it still goes on. Each fight that the server finishes
/// takes energy that the inputs after this one need, so a run that finishes is of one fight. Counted from the back:
/// "close", then "stop", then "finish"; the question's "confirm" and "cancel" come first and second.
std::string runAutoFights(int instance, std::uint8_t floor, bool finish) {
    constexpr std::uint8_t kStop = 1;
    constexpr std::uint8_t kFinish = 2;
    std::string input;
    for (std::uint8_t fight = 0; fight < 5; ++fight) {
        input += fightWon(true, instance, static_cast<std::uint8_t>(floor + fight % 2), 3, fight + 1, fight);
        input += frames(8);
    }
    input += tapOn(WindowOperation::Tap, fromTheBack(kFinish));
    input += tapOn(WindowOperation::TapBrought, fromTheFront(finish ? 1 : 2));
    input += tapOn(WindowOperation::Tap, fromTheBack(kStop));
    return input;
}

/// The end of a run of fights that an input before may have started and left going, which would keep the
/// auto-fight window from its start.
std::string noAutoFights() {
    return reply(encode(InstanceAutoFlushReply{.result = 0}));
}

}  // namespace

std::vector<WindowSeed> instanceSeeds() {
    std::vector<WindowSeed> seeds;
    // The window of an instance's floors, each of its cells tapped on its card, its auto-fight corner and its reward
    // corner, each time after the server has opened two floors of the first instance and rated it: the veteran's own
    // state may leave the window empty, and a tap may bring it back.
    if (const auto floors = windowOfDialog(DialogTypeId::Instance)) {
        const std::string opened = instanceInfo(kFirstInstance, 2, 2);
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
    // The floors' window with the first two floors won, from which the first floor's auto-fight corner opens the
    // auto-fight window on it: the number of fights set with the arrows and "most" and brought down to one again,
    // the run started, and then run and finished (`runAutoFights`). The auto-fight window's targets from the back:
    // "close", "start", "most", "more", "fewer".
    if (const auto floors = windowOfDialog(DialogTypeId::Instance)) {
        constexpr std::uint8_t kFirstFloor = 2;
        constexpr std::uint8_t kStart = 1;
        constexpr std::uint8_t kMost = 2;
        constexpr std::uint8_t kMore = 3;
        constexpr std::uint8_t kFewer = 4;
        std::string input = noAutoFights() + instanceInfo(kFirstInstance, 3, 0) + floorsWon(kFirstInstance, 2);
        input += tapAt(WindowOperation::Tap, fromTheFront(kFirstFloor), kCornerAcross, kCornerUp);
        for (const std::uint8_t button : {kMore, kMore, kMore, kFewer, kMost}) {
            input += tapOn(WindowOperation::Tap, fromTheBack(button));
        }
        // The veteran has energy for no more than this many.
        constexpr int kMostFights = 20;
        for (int fewer = 0; fewer < kMostFights; ++fewer) input += tapOn(WindowOperation::Tap, fromTheBack(kFewer));
        input += tapOn(WindowOperation::Tap, fromTheBack(kStart));
        input += runAutoFights(kFirstInstance, 0, true);
        seeds.push_back({"instances-auto-fight-floor", *floors, input});
    }
    // The elite instance with every floor open and won, and its resets: "reset" asked and refused, then the
    // auto-fight window opened from "auto-fight", started and run, and its finishing refused (`runAutoFights`); then
    // the floors shown used up and the first tapped, and the instance reset with none left. The window's targets from
    // the back: "close", "help", "auto-fight" (when the guide has opened it) and "reset"; from the front, the window,
    // its tabs, the tab of the one elite instance, the floors' list and the floors.
    if (const auto elite = windowOfDialog(DialogTypeId::EliteInstance)) {
        constexpr std::uint8_t kAutoFight = 2;
        constexpr std::uint8_t kReset = 3;
        constexpr std::uint8_t kTab = 2;
        constexpr std::uint8_t kFirstFloor = 4;
        constexpr std::uint8_t kStart = 1;
        // The window asks for the instance as it opens, and the server's answer, which comes with the first tap,
        // would replace the floors told before it: so they are told again before "auto-fight".
        const std::string allWon = instanceInfo(kEliteInstance, 5, 0) + floorsWon(kEliteInstance, 5);
        std::string input = noAutoFights() + allWon;
        input += tapOn(WindowOperation::Tap, fromTheBack(kReset));
        input += tapOn(WindowOperation::TapBrought, fromTheFront(2));
        input += allWon;
        input += tapOn(WindowOperation::Tap, fromTheBack(kAutoFight));
        input += tapOn(WindowOperation::Tap, fromTheBack(kStart));
        input += runAutoFights(kEliteInstance, 0, false);
        input += operation(WindowOperation::Reopen);
        InstanceFloorInfoPush usedUp{.instanceId = kEliteInstance};
        for (std::uint8_t floor = 0; floor < 5; ++floor) usedUp.floors.push_back({floor, 3, true});
        input += reply(encode(usedUp));
        input += tapOn(WindowOperation::Tap, fromTheFront(kTab));
        input += tapOn(WindowOperation::Tap, fromTheFront(kFirstFloor));
        input += tapOn(WindowOperation::Tap, fromTheBack(kAutoFight));
        input += instanceInfo(kEliteInstance, 5, 0, 0, 200);
        input += tapOn(WindowOperation::Tap, fromTheBack(kReset));
        seeds.push_back({"instances-elite-reset-and-auto-fight", *elite, input});
    }
    // The floors' window with the instance rated and its reward to take: the reward corner of the rating's cell,
    // which is the last cell before "close", takes it and closes the window.
    if (const auto floors = windowOfDialog(DialogTypeId::Instance)) {
        constexpr std::uint8_t kRating = 1;
        std::string input;
        for (std::uint8_t stars = 1; stars <= 3; ++stars) {
            input += instanceInfo(kFirstInstance, 5, stars) + floorsWon(kFirstInstance, 5);
            input += tapAt(WindowOperation::Tap, fromTheBack(kRating), kCornerAcross, kCornerUp);
            input += operation(WindowOperation::Reopen);
        }
        input += instanceInfo(kFirstInstance, 5, 3, 1);
        input += tapAt(WindowOperation::Tap, fromTheBack(kRating), kCornerAcross, kCornerUp);
        seeds.push_back({"instances-rating-reward", *floors, input});
    }
    // The result of a floor won with none to three stars, by a party of none to all of the veteran's heroes and one
    // that he does not have, with none to many items: each shown afresh, then its buttons pressed.
    if (const auto won = windowOfPanel(PanelSlot::InstanceBattlesWon)) {
        std::string input;
        for (std::uint8_t stars = 0; stars <= 3; ++stars) {
            input += fightWon(false, kFirstInstance, 0, stars, stars * 2, stars * 3);
            input += operation(WindowOperation::Reopen);
        }
        input += fightWon(false, kFirstInstance, 1, 3, 9, 10);
        input += operation(WindowOperation::Reopen);
        input += frames(8);
        for (std::uint8_t button = 0; button < 4; ++button) {
            input += tapOn(WindowOperation::Tap, fromTheBack(button));
            input += operation(WindowOperation::Return);
        }
        seeds.push_back({"instances-floor-won", *won, input});
    }
    // The world bosses' list while the first boss is out on its map, with its "kill" button pressed, and again once
    // it has left.
    if (const auto bosses = windowOfDialog(DialogTypeId::XiangMo)) {
        constexpr std::int16_t kFloodDragon = 901;
        constexpr std::int32_t kDragonMarsh = 4;
        constexpr std::uint8_t kKill = 2;
        const auto news = [](BossBroadcast::Kind kind, std::int32_t value) {
            return reply(encode(BossBroadcast{.bossId = kFloodDragon, .kind = kind, .value = value}));
        };
        std::string input = news(BossBroadcast::Kind::Start, kDragonMarsh);
        input += operation(WindowOperation::Reopen);
        input += drag(fromTheFront(3), fromTheFront(2));
        input += tapOn(WindowOperation::Tap, fromTheFront(kKill));
        input += operation(WindowOperation::Return);
        input += tapOn(WindowOperation::Tap, fromTheBack(1));
        input += news(BossBroadcast::Kind::Leave, 0);
        input += operation(WindowOperation::Reopen);
        seeds.push_back({"instances-boss-out", *bosses, input});
    }
    // The wait after a boss has won: "return" asked and confirmed, which the server answers by ending the wait; then
    // asked again and left open while the wait runs out, which closes the question with the panel. The panel drops
    // in from above, and its button takes taps once it has come down.
    if (const auto wait = windowOfPanel(PanelSlot::BossReturnCD)) {
        constexpr std::uint8_t kReturn = 1;
        std::string input = frames(40);
        input += tapOn(WindowOperation::Tap, fromTheFront(kReturn));
        input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
        input += frames(70);
        input += operation(WindowOperation::Reopen);
        input += frames(40);
        input += tapOn(WindowOperation::Tap, fromTheFront(kReturn));
        input += frames(150);
        input += reply(encode(BattleStatePush{.deathCdSeconds = 1}));
        input += operation(WindowOperation::Reopen);
        input += frames(40);
        input += tapOn(WindowOperation::Tap, fromTheFront(kReturn));
        input += tapOn(WindowOperation::TapBrought, fromTheFront(2));
        seeds.push_back({"instances-boss-wait", *wait, input});
    }
    return seeds;
}

}  // namespace qiv::fuzz::seeds
