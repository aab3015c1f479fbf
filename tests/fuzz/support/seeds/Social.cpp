#include <fmt/format.h>

#include "protocol/FriendMessages.h"
#include "protocol/GuildMessages.h"
#include "protocol/RankMessages.h"
#include "protocol/SocialMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {
namespace {

/// Players of the seeds' own lists, from this code on: the server knows none of them, so that nothing done to them
/// changes what it holds of the veteran's friends.
constexpr std::int64_t kStrangers = 9000;
/// The "no" of a question, among what the tap that asked it brought: the box comes first, then "yes".
constexpr std::uint8_t kNo = fromTheFront(2);
/// The first and last button of the player menu, among what the tap that opened it brought.
constexpr std::uint8_t kFirstAction = fromTheFront(1);
constexpr int kMostActions = 7;

Protocol_RandomUserInfo stranger(int index) {
    return {.userCode = kStrangers + index,
            .nickname = index % 2 == 0 ? fmt::format("Wanderer {}", index) : fmt::format("Wanderer Far Hill {}", index),
            .heroId = 11 + index % 6,
            .level = static_cast<std::uint8_t>(20 + index),
            .vipLevel = static_cast<std::uint8_t>(index % 8)};
}

/// Each action of the player menu that `open` brings, in turn, with the window opened again after each.
std::string everyAction(const std::string& open, const std::string& refill = {}) {
    std::string input;
    for (int action = 0; action < kMostActions; ++action) {
        input += refill + open;
        input += tapOn(WindowOperation::TapBrought, static_cast<std::uint8_t>(kFirstAction + action));
        input += operation(WindowOperation::Reopen);
    }
    return input;
}

std::vector<WindowSeed> friendSeeds() {
    std::vector<WindowSeed> seeds;
    const auto friends = windowOfDialog(DialogTypeId::Friend);
    if (!friends) return seeds;
    // The lists of friends and of the blacklist, of players that the server does not know (some with names of
    // mark-up, too long to be kept in place), online and not, with the marks of their furnaces; each action of the
    // menu of a friend and of a blacklisted player, the name box sent empty and filled on each tab, "furnaces" and
    // "find friends". Those online come first: the seed's, since the server's own friends are not, so that the menus
    // act on players that the server does not know. Its touch targets: the window, the two tabs, the list and its
    // rows, the name box and its scroll view, then "befriend" (or "blacklist"), "furnaces", "find friends", "close".
    {
        constexpr std::uint8_t kFriendsTab = 1;
        constexpr std::uint8_t kBlacklistTab = 2;
        constexpr std::uint8_t kFirstRow = 4;
        constexpr std::uint8_t kBox = 0;
        // From the back: "close", "find friends", "furnaces" (on the friends' tab), "befriend" or "blacklist", the
        // box, its scroll view, then the last row.
        constexpr std::uint8_t kAdd = fromTheBack(3);
        constexpr std::uint8_t kFurnaces = fromTheBack(2);
        constexpr std::uint8_t kFindFriends = fromTheBack(1);
        FriendListPush list;
        for (int i = 0; i < 6; ++i) {
            list.records.push_back(
                {.userCode = kStrangers + 100 + i,
                 .nickname = i % 2 == 0 ? fmt::format("Companion {}", i) : fmt::format("Companion <{}> & Co", i),
                 .relationType = static_cast<std::uint8_t>(i < 4 ? 1 : 2),
                 .iconHeroId = 11 + i,
                 .level = static_cast<std::uint8_t>(30 + i),
                 .vipLevel = static_cast<std::uint8_t>(i),
                 .online = i % 2 == 1});
        }
        FriendAlchemyStateReply furnaces;
        for (int i = 0; i < 4; ++i) furnaces.records.push_back({kStrangers + 100 + i, static_cast<std::uint8_t>(i)});
        const std::string refill = reply(encode(list)) + reply(encode(furnaces));
        std::string input = refill;
        input += tapOn(WindowOperation::Tap, kAdd);
        input += type(kBox, "Companion 9", false);
        input += tapOn(WindowOperation::Tap, kAdd);
        input += reply(encode(FriendAddReply{.result = 0, .record = list.records[0]}));
        input += reply(encode(FriendAddReply{.result = 1}));
        input += tapOn(WindowOperation::Tap, kFurnaces);
        input += everyAction(tapOn(WindowOperation::Tap, kFirstRow), refill);
        input += tapOn(WindowOperation::Tap, kBlacklistTab);
        input += tapOn(WindowOperation::Tap, kBlacklistTab);
        input += type(kBox, "Companion 8", false);
        input += tapOn(WindowOperation::Tap, fromTheBack(2));
        input +=
            everyAction(tapOn(WindowOperation::Tap, kBlacklistTab) + tapOn(WindowOperation::Tap, kFirstRow), refill);
        input += tapOn(WindowOperation::Tap, kBlacklistTab);
        input += tapOn(WindowOperation::Tap, kFriendsTab);
        input += tapOn(WindowOperation::Tap, kFindFriends);
        seeds.push_back({"social-friends-menus", *friends, input});
    }
    return seeds;
}

std::vector<WindowSeed> proposalSeeds() {
    std::vector<WindowSeed> seeds;
    // The panel that proposes players to befriend: a full list of ten, and a longer one that is cut to ten, some
    // ticked twice (and so not), the ticked befriended; an empty list leaves the rows as they are. Its touch targets:
    // the panel, "befriend the ticked", then the rows' ticks.
    if (const auto proposals = windowOfPanel(PanelSlot::AddFriendList)) {
        constexpr std::uint8_t kBefriend = 1;
        constexpr std::uint8_t kFirstTick = 2;
        RandomUsersReply many;
        for (int i = 0; i < 12; ++i) many.records.push_back(stranger(i));
        std::string input = reply(encode(many));
        for (std::uint8_t tick = kFirstTick; tick < kFirstTick + 10; ++tick) input += tapOn(WindowOperation::Tap, tick);
        input += tapOn(WindowOperation::Tap, kFirstTick);
        input += reply(encode(RandomUsersReply{}));
        input += frames(1);
        input += tapOn(WindowOperation::Tap, kBefriend);
        input += operation(WindowOperation::Reopen);
        input += reply(encode(RandomUsersReply{.records = {stranger(20), stranger(21)}}));
        input += tapOn(WindowOperation::Tap, kFirstTick);
        input += tapOn(WindowOperation::Tap, kBefriend);
        seeds.push_back({"social-find-friends-ticked", *proposals, input});
    }
    // The players proposed for marriage: one of no code, which shows no row, and others, each proposed to (which the
    // server refuses: it knows none of them), and "others" for a new list.
    if (const auto suitors = windowOfDialog(DialogTypeId::MarriageHero)) {
        RandomUnmarriedUsersReply list;
        list.records.push_back({.userCode = 0, .nickname = "Nobody"});
        for (int i = 0; i < 6; ++i) list.records.push_back(stranger(30 + i));
        std::string input = reply(encode(list));
        for (std::uint8_t row = 2; row < 8; ++row) input += tapOn(WindowOperation::Tap, row);
        input += reply(encode(MarryReply{.result = 1}));
        input += reply(encode(ReplyMarryReply{.result = 0, .nickname = "Wanderer 30"}));
        input += tapOn(WindowOperation::Tap, fromTheBack(1));
        input += reply(encode(list));
        input += tapOn(WindowOperation::Tap, fromTheBack(0));
        seeds.push_back({"social-suitors-proposed", *suitors, input});
    }
    return seeds;
}

std::vector<WindowSeed> marriageSeeds() {
    std::vector<WindowSeed> seeds;
    const auto marriage = windowOfDialog(DialogTypeId::Marriage);
    if (!marriage) return seeds;
    // The marriage at each level of the tree and past them, its growth empty, part full and over full; each way to
    // tend it, with the server's answers; "divorce" and "force divorce" asked and answered "no"; a divorce asked by
    // the partner, which "agree" answers, and one asked by the player; the partner's menu; then the player single,
    // whose "find a mate" opens the list of suitors. The answers come after the server's own, which asks for the
    // marriage as the window opens. Its touch targets: the window, the partner's picture, "water", "enrich soil",
    // "tend all day", "divorce" (or "agree"), "force divorce", "help" and "close".
    {
        constexpr std::uint8_t kPartner = 1;
        constexpr std::uint8_t kWater = 2;
        constexpr std::uint8_t kSoil = 3;
        constexpr std::uint8_t kTendAll = 4;
        constexpr std::uint8_t kDivorce = 5;
        constexpr std::uint8_t kForceDivorce = 6;
        const auto married = [](int level, int exp, int divorceState) {
            MarriageInfoReply info{.marriageId = 77, .level = level, .exp = exp, .divorceState = divorceState};
            info.spouses[0] = {.userCode = kStrangers + 200, .nickname = "Wanderer Bride", .iconHeroId = 12};
            info.spouses[1] = {.userCode = kStrangers + 201, .nickname = "Wanderer Groom", .iconHeroId = 13};
            return reply(encode(info));
        };
        std::string input;
        for (int level = 0; level <= 11; ++level) {
            input += married(level, level * 300, 0);
            input += frames(1);
        }
        input += married(3, 0, 0);
        input += reply(encode(UserSocialInfoPush{.marriageId = 77, .growCount = 9}));
        input += married(3, 1'000'000, 0);
        for (const std::uint8_t tend : {kWater, kSoil, kTendAll}) input += tapOn(WindowOperation::Tap, tend);
        input += reply(encode(GrowMarryReply{.result = 0, .moneyType = 1, .flag = true}));
        input += reply(encode(GrowMarryReply{.result = 2, .moneyType = 2}));
        input += reply(encode(FastGrowMarryReply{.result = 0, .moneyType = 2}));
        for (const std::uint8_t divorce : {kDivorce, kForceDivorce}) {
            input += married(3, 640, 0);
            input += tapOn(WindowOperation::Tap, divorce);
            input += tapOn(WindowOperation::TapBrought, kNo);
        }
        input += married(3, 640, 2);
        input += tapOn(WindowOperation::Tap, kDivorce);
        input += reply(encode(ReplyDivorceReply{.result = 1}));
        input += reply(encode(DivorceReply{.result = 0, .flag = true}));
        input += reply(encode(DivorceReply{.result = 3, .moneyType = 1}));
        input += married(4, 700, 1);
        input += frames(1);
        input += everyAction(tapOn(WindowOperation::Tap, kPartner), married(3, 640, 0));
        input += reply(encode(MarriageInfoReply{}));
        input += tapOn(WindowOperation::Tap, 1);
        input += frames(2);
        seeds.push_back({"social-marriage-tended", *marriage, input});
    }
    return seeds;
}

std::vector<WindowSeed> rankingSeeds() {
    std::vector<WindowSeed> seeds;
    const auto ranking = windowOfDialog(DialogTypeId::Ranking);
    if (!ranking) return seeds;
    // Each board of the ranking: a page of a board of 35 whose first three wear medals, a row whose detail is too
    // short, boards that the window does not show; the guilds' board, where a row opens that guild's window and the
    // player's own does nothing; the list dragged for the pages after and before. Its touch targets: the window, the
    // seven tabs, the list, its rows, "help" and "close".
    {
        constexpr std::uint8_t kFirstTab = 1;
        constexpr int kTabs = 7;
        constexpr std::uint8_t kList = 8;
        constexpr std::uint8_t kFirstRow = 9;
        constexpr std::int64_t kOwnGuild = 7001;
        const std::uint8_t boards[kTabs] = {1, 2, 3, 5, 6, 8, 0};
        // A full page where the rows are tapped, a short one elsewhere.
        const auto page = [](std::uint8_t board, int firstRank, int rows = 4) {
            RankListReply list{.type = RankListType{board}, .total = 35};
            for (int i = 0; i < rows; ++i) {
                const int rank = firstRank + i;
                const std::int64_t id = board == 0 ? (i == 1 ? kOwnGuild : 7100 + rank) : kStrangers + 300 + rank;
                const std::string detail =
                    i == 3 ? "Short,1" : fmt::format("Name {},{},{},Sect {}", rank, i % 3, 90 - rank, i);
                list.records.push_back({.rank = rank, .id = id, .detail = detail});
            }
            return reply(encode(list));
        };
        std::string input = reply(encode(GuildUserInfoPush{.guildId = kOwnGuild, .job = GuildJob::Leader}));
        for (int tab = 0; tab < kTabs; ++tab) {
            input += tapOn(WindowOperation::Tap, static_cast<std::uint8_t>(kFirstTab + tab));
            input += page(boards[tab], 1);
            input += frames(1);
        }
        // The tab already shown asks for nothing.
        input += tapOn(WindowOperation::Tap, kFirstTab + kTabs - 1);
        input += page(4, 1, 1);
        input += page(9, 1, 1);
        // On the guilds' board, the player's own guild, then another, whose window goes back to the ranking.
        input += tapOn(WindowOperation::Tap, kFirstRow + 1);
        input += tapOn(WindowOperation::Tap, kFirstRow);
        input += frames(1);
        input += tapOn(WindowOperation::Tap, fromTheBack(1));
        input += page(1, 1, 3);
        input += drag(kList, 0);
        input += page(1, 11, 3);
        input += drag(kList, fromTheBack(0));
        input += page(1, 1, 3);
        seeds.push_back({"social-ranking-boards", *ranking, input});
        // The heroes of the first player of the board of levels as the server ranks them, a player that it knows:
        // "view heroes" in the row's menu opens them, and its touch targets are then probed.
        {
            std::string input = operation(WindowOperation::Answers);
            input += tapOn(WindowOperation::Tap, kFirstRow);
            input += tapOn(WindowOperation::TapBrought, kFirstAction);
            input += operation(WindowOperation::Answers);
            input += frames(4);
            // The window's touch targets: the window, the tabs' list, the first hero's tab, "spirits", the growth bar,
            // the attributes' scroll view and "close", which goes back to the ranking.
            constexpr std::uint8_t kFirstHero = 2;
            constexpr std::uint8_t kSpirits = 3;
            constexpr std::uint8_t kAttributes = 5;
            input += tapOn(WindowOperation::Tap, kFirstHero);
            input += drag(kAttributes, 0);
            input += tapOn(WindowOperation::Tap, kSpirits);
            input += frames(2);
            input += tapOn(WindowOperation::TapBrought, fromTheFront(0));
            input += tapOn(WindowOperation::Tap, fromTheBack(0));
            input += frames(1);
            seeds.push_back({"social-ranking-heroes", *ranking, input});
        }
        // Each action of the menu of a row of the board of levels.
        seeds.push_back(
            {"social-ranking-menu", *ranking, everyAction(tapOn(WindowOperation::Tap, kFirstRow + 2), page(1, 1, 3))});
    }
    return seeds;
}

std::vector<WindowSeed> ownHeroSeeds() {
    std::vector<WindowSeed> seeds;
    // The player's own heroes, viewed as another's through the menu of the player's own name (the panel that the
    // target opens alone): each hero's tab in turn, with its attributes and spirits. The window's touch targets:
    // the window, the tabs' list, then the tabs, "spirits", the growth bar, the attributes and "close".
    if (const auto menu = windowOfPanel(PanelSlot::FriendProperty)) {
        constexpr std::uint8_t kViewHeroes = 1;
        constexpr std::uint8_t kTabs = 1;
        constexpr std::uint8_t kFirstHero = 2;
        constexpr std::uint8_t kHeroes = 3;
        std::string input = tapOn(WindowOperation::Tap, kViewHeroes);
        input += operation(WindowOperation::Answers);
        input += frames(4);
        for (std::uint8_t hero = kFirstHero + kHeroes; hero-- > kFirstHero;) {
            input += tapOn(WindowOperation::Tap, hero);
            input += frames(1);
        }
        input += drag(kTabs + 1, kTabs);
        input += tapOn(WindowOperation::Tap, fromTheBack(3));
        input += frames(2);
        input += tapOn(WindowOperation::TapBrought, fromTheFront(0));
        input += tapOn(WindowOperation::Tap, fromTheBack(0));
        seeds.push_back({"social-own-heroes-viewed", *menu, input});
    }
    return seeds;
}

std::vector<WindowSeed> flowerSeeds() {
    std::vector<WindowSeed> seeds;
    // The flowers for a friend whose name is mark-up, chosen in the friends' window by "give flowers" in the menu of
    // the friend's row: each kind's "give", which opens the panel of its price with a greeting, changed and sent
    // (which the server refuses: it knows no such player) or cancelled, then "close". The friends' window's touch
    // targets: the window, the two tabs, the list, then the rows, the first the seed's friend, who alone is online;
    // the menu's: the panel, then "view heroes", "whisper", "blacklist", "remove", "visit furnaces" and "give
    // flowers". The flowers' window's: the window, the three "give" and "close"; the panel's: the panel, its text's
    // scroll view and box, "send" and "cancel".
    if (const auto friends = windowOfDialog(DialogTypeId::Friend)) {
        constexpr std::uint8_t kFirstRow = 4;
        constexpr std::uint8_t kGiveFlowers = 6;
        constexpr std::uint8_t kSend = fromTheBack(1);
        constexpr std::uint8_t kCancel = fromTheBack(0);
        const FriendListPush friendly{{{.userCode = kStrangers + 150,
                                        .nickname = "Plum <b>&amp; Moon",
                                        .relationType = 1,
                                        .iconHeroId = 14,
                                        .level = 41,
                                        .vipLevel = 3,
                                        .online = true}}};
        std::string input = reply(encode(friendly));
        input += tapOn(WindowOperation::Tap, kFirstRow);
        input += tapOn(WindowOperation::TapBrought, kGiveFlowers);
        input += operation(WindowOperation::Answers);
        for (std::uint8_t give = 1; give <= 3; ++give) {
            input += tapOn(WindowOperation::Tap, give);
            input += type(fromTheBack(0), "For the 梅 of spring", false);
            input += tapOn(WindowOperation::Tap, give == 2 ? kCancel : kSend);
        }
        input += tapOn(WindowOperation::Tap, fromTheBack(0));
        seeds.push_back({"social-flowers-given", *friends, input});
    }
    return seeds;
}

}  // namespace

std::vector<WindowSeed> socialSeeds() {
    std::vector<WindowSeed> seeds;
    for (const auto written : {friendSeeds, proposalSeeds, marriageSeeds, rankingSeeds, ownHeroSeeds, flowerSeeds}) {
        for (auto& seed : written()) {
            // The server's answers to what the window asks for as it opens come first, so that the replies of the
            // seed are the last word.
            seed.operations.insert(0, operation(WindowOperation::Answers));
            seeds.push_back(std::move(seed));
        }
    }
    return seeds;
}

}  // namespace qiv::fuzz::seeds
