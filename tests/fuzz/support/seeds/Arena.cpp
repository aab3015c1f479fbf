#include <fmt/core.h>

#include "protocol/ArenaMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {

std::vector<WindowSeed> arenaSeeds() {
    std::vector<WindowSeed> seeds;
    // The arena with a fight cool-down running: its time counts down while the clouds move, "clear" asks what it
    // costs and is confirmed, and with the most fights there are "more fights" is refused. Its touch targets: the
    // window, "more fights", "clear" (shown only while the cool-down runs), the ticker, help, "leave", "top players"
    // and the six figures.
    if (const auto arena = windowOfDialog(DialogTypeId::TianTi)) {
        constexpr std::uint8_t kMoreFights = 1;
        constexpr std::uint8_t kClear = 2;
        constexpr int kMostFights = 100;
        std::string input;
        input += reply(encode(TournamentInfoReply{
            .winCount = 12, .fightsBought = 1, .fightsLeft = 3, .fightCdSeconds = 600, .rank = 40}));
        input += frames(16);
        input += tapOn(WindowOperation::Tap, kClear);
        input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
        // A wait of a second runs out while the question is open, which leaves nothing to pay for.
        input += reply(encode(TournamentInfoReply{
            .winCount = 12, .fightsBought = 9, .fightsLeft = kMostFights, .fightCdSeconds = 1, .rank = 1}));
        input += tapOn(WindowOperation::Tap, kClear);
        input += frames(90);
        input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
        input += tapOn(WindowOperation::Tap, kMoreFights);
        input += operation(WindowOperation::Reopen);
        seeds.push_back({"arena-cooldown-cleared", *arena, input});
    }

    // The arena with fewer opponents than figures: the player stands among them, the figures left over are cleared,
    // an opponent with a long name shows it whole, and one whose hero the tables do not know shows nothing. Each figure
    // is tapped: the player's own is refused, an empty one does nothing, the others offer what can be done with the
    // opponent, of which the last, "challenge", is pressed.
    if (const auto arena = windowOfDialog(DialogTypeId::TianTi)) {
        constexpr int kFigures = 6;
        constexpr int kUnknownHero = 9999;
        TournamentUserListPush list;
        list.records.push_back(
            {.userCode = 7101, .nickname = "Shan of the West Peak", .rank = 3, .level = 55, .heroId = 2});
        list.records.push_back({.userCode = 7102, .nickname = "Yue", .rank = 9, .level = 40, .heroId = kUnknownHero});
        list.records.push_back({.userCode = 7103, .nickname = "Mu", .rank = 1, .level = 70, .heroId = 4});
        std::string input = reply(encode(list));
        input += frames(2);
        for (int figure = 0; figure < kFigures; ++figure) {
            input += tapOn(WindowOperation::Tap, fromTheBack(figure));
            input += tapOn(WindowOperation::TapBrought, fromTheBack(0));
            input += operation(WindowOperation::Return);
        }
        seeds.push_back({"arena-opponents-few", *arena, input});
    }

    // The top players, more of them than the list shows, with short names and long ones, among them a row without a
    // player, which is left blank and takes no tap, and every standing of the ranking: each shown row is tapped and
    // the last of what it offers pressed, then the list is dragged to its end and its rows tapped again, each followed
    // by "view heroes". Its touch targets: the window, the list, the rows and "close".
    if (const auto top = windowOfDialog(DialogTypeId::TianTiRank)) {
        constexpr int kPlayers = 14;
        TournamentTopUserReply players;
        for (int i = 0; i < kPlayers; ++i) {
            players.records.push_back(
                {.userCode = i == 3 ? 0 : 7200 + i,
                 .nickname = i % 2 == 0 ? fmt::format("Top {}", i) : fmt::format("Top {} of the Cloud Sea", i),
                 .rank = i + 1,
                 .level = static_cast<std::uint8_t>(70 - i),
                 .rankState = static_cast<std::int8_t>(i % 4 - 1),
                 .fightLevel = 9000 - 100 * i,
                 .heroId = 1 + i % 7});
        }
        constexpr std::uint8_t kList = 1;
        std::string input = reply(encode(players));
        input += frames(2);
        for (int row = 2; row < 7; ++row) {
            input += tapOn(WindowOperation::Tap, fromTheFront(row));
            input += tapOn(WindowOperation::TapBrought, fromTheBack(0));
            input += operation(WindowOperation::Return);
        }
        input += reply(encode(players));
        for (int drag = 0; drag < 4; ++drag) {
            input += operation(WindowOperation::Drag, {kList, kMiddle, 0x10, kList, kMiddle, 0xF0});
            input += frames(24);
        }
        for (int row = 2; row < 7; ++row) {
            input += tapOn(WindowOperation::Tap, fromTheFront(row));
            input += tapOn(WindowOperation::TapBrought, fromTheFront(1));
        }
        seeds.push_back({"arena-top-players-paged", *top, input});
    }
    return seeds;
}

}  // namespace qiv::fuzz::seeds
