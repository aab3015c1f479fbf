#include <fmt/format.h>

#include "protocol/GuildMessages.h"
#include "tests/fuzz/support/seeds/WindowSeeds.h"

namespace qiv::fuzz::seeds {
namespace {

/// The guild that the seeds make the player's own, by replies of its own: the development server's guild ids come
/// from the order in which it fills its world, and an input before may have left the player in another guild or none.
constexpr std::int64_t kOwnGuild = 7001;
/// Other guilds of the seeds' lists, from this id on; the server knows none of them, so that no answer to them
/// changes what it holds.
constexpr std::int64_t kOtherGuilds = 7100;
/// The buttons of a question, among what the tap that asked it brought: the box comes first.
constexpr std::uint8_t kYes = fromTheFront(1);
constexpr std::uint8_t kNo = fromTheFront(2);

std::string membership(GuildJob job, std::int64_t guildId = kOwnGuild, bool signedIn = false, bool partyDone = false) {
    return reply(encode(GuildUserInfoPush{.guildId = guildId,
                                          .guildName = "Jade Pavilion",
                                          .job = job,
                                          .signedInToday = signedIn,
                                          .partyDoneToday = partyDone,
                                          .punchBonusFights = 3,
                                          .punchBonusValue = 120}));
}

/// A guild of the lists; every other one has names too long to be kept in place, the seventh a rank below zero and
/// the ninth one of nine digits.
Protocol_GuildInfo guildSummary(std::int64_t id, int rank, int level) {
    const bool longNames = rank % 2 == 0;
    return {.guildId = id,
            .rank = rank == 7   ? -7
                    : rank == 9 ? 123'456'789
                                : rank,
            .name = longNames ? fmt::format("Order of Jade Hill {}", rank) : fmt::format("Guild {}", rank),
            .leaderName = longNames ? fmt::format("Elder of the Pine {}", rank) : fmt::format("Leader {}", rank),
            .level = static_cast<std::uint8_t>(level),
            .memberCount = static_cast<std::uint8_t>(3 + rank),
            .memberMax = 30};
}

/// The player's own guild at that level, as the server describes it; past the levels of the table, with numbers of
/// many digits.
std::string ownGuild(int level, std::string notice = "Incense at dawn.") {
    const bool past = level > 10;
    return reply(encode(GuildInfoReply{.guild = {.guildId = kOwnGuild,
                                                 .rank = past ? 98'765 : 2,
                                                 .name = "Jade Pavilion",
                                                 .leaderName = "Master Yun",
                                                 .level = static_cast<std::uint8_t>(level),
                                                 .memberCount = 5,
                                                 .memberMax = 30},
                                       .exp = past ? 1'234'567'890 : 5200,
                                       .expMax = past ? -1 : 9000,
                                       .notice = std::move(notice)}));
}

/// A page of the guild list: `count` guilds ranked from `firstRank`, every third already applied to, the player's own
/// among them when `withOwn`.
std::string guildPage(int total, int firstRank, int count, bool withOwn, bool search = false) {
    GuildListReply page{.search = search, .total = total};
    for (int i = 0; i < count; ++i) {
        const int rank = firstRank + i;
        const std::int64_t id = withOwn && i == 1 ? kOwnGuild : kOtherGuilds + rank;
        page.records.push_back({.guild = guildSummary(id, rank, 1 + rank % 6), .applied = i % 3 == 2});
    }
    return reply(encode(page));
}

std::string invitation(int rank) {
    return reply(encode(GuildInviteNotifyPush{guildSummary(kOtherGuilds + 50 + rank, rank, 2)}));
}

/// A member of the player's own guild, or of another, with a code that the server knows for no one.
Protocol_GuildMember member(int index, GuildJob job, bool online) {
    return {.userCode = 8100 + index,
            .nickname = index % 2 == 0 ? fmt::format("Disciple {}", index) : fmt::format("Disciple of Pine {}", index),
            .level = static_cast<std::uint8_t>(20 + index),
            .heroId = 11,
            .job = job,
            .contribution = index == 3 ? 1'234'567'890 : 100 * index,
            .arenaValue = index == 4 ? -5 : 1000 + index,
            .logoutTime = online ? 0 : 1'780'000'000 - 3600 * index};
}

std::vector<WindowSeed> guildBrowserSeeds() {
    std::vector<WindowSeed> seeds;
    const auto browser = windowOfDialog(DialogTypeId::Faction);
    if (!browser) return seeds;
    // The list of guilds with a full first page of 35 and the rows' buttons: "apply" on the first, "view" on the
    // first that is not the player's own, which opens that guild's window with its members, and back; then the list
    // dragged both ways, which asks for the pages after and before. Its touch targets: the window, the two tabs, the
    // list, then "apply" and "view" of each row shown, and at the back "search", "found" and "close".
    {
        constexpr std::uint8_t kGuildsTab = 1;
        constexpr std::uint8_t kList = 3;
        constexpr std::uint8_t kFirstApply = 4;
        constexpr std::uint8_t kFirstView = 5;
        constexpr std::uint8_t kBackToList = 2;
        std::string input = membership(GuildJob::Leader) + guildPage(35, 1, 10, true);
        input += frames(2);
        input += tapOn(WindowOperation::Tap, kFirstView);
        GuildMemberListReply members{.guildId = kOtherGuilds + 1};
        for (int i = 0; i < 12; ++i)
            members.records.push_back(member(i, i == 0 ? GuildJob::Leader : GuildJob::Member, true));
        input += reply(encode(GuildInfoReply{
            .guild = guildSummary(kOtherGuilds + 1, 1, 5), .exp = 100, .expMax = 900, .notice = "Open to all."}));
        input += reply(encode(members));
        input += frames(2);
        input += tapOn(WindowOperation::Tap, kBackToList);
        input += operation(WindowOperation::Return);
        input += guildPage(35, 1, 10, true);
        input += tapOn(WindowOperation::Tap, kFirstApply);
        input += reply(encode(GuildApplyReply{.result = 0, .guildId = kOtherGuilds + 1}));
        input += drag(kList, kGuildsTab);
        input += guildPage(35, 11, 10, false);
        input += drag(kGuildsTab, kList);
        input += frames(4);
        seeds.push_back({"guild-browser-pages", *browser, input});
    }
    // The tab of invitations with three of them, to a player with no guild: a row's "view", which opens that guild's
    // window, another's "refuse", the last one's "join" (which the server refuses: it knows none of these guilds),
    // "refuse all", each on the invitations afresh; then the list's tab, twice. Its touch targets: the window, the
    // two tabs, the list, "join", "refuse" and "view" of each row, "refuse all", "search", "found" and "close".
    {
        constexpr std::uint8_t kGuildsTab = 1;
        constexpr std::uint8_t kInvitationsTab = 2;
        constexpr std::uint8_t kFirstView = 6;
        constexpr std::uint8_t kSecondRefuse = 8;
        constexpr std::uint8_t kThirdJoin = 10;
        constexpr std::uint8_t kRefuseAll = 13;
        std::string input = membership(GuildJob::None, 0);
        for (const std::uint8_t target : {kFirstView, kSecondRefuse, kThirdJoin, kRefuseAll}) {
            for (int rank = 1; rank <= 3; ++rank) input += invitation(rank);
            input += tapOn(WindowOperation::Tap, kInvitationsTab);
            input += tapOn(WindowOperation::Tap, target);
            input += frames(1);
            input += operation(WindowOperation::Reopen);
        }
        input += reply(encode(GuildReplyInviteReply{.result = 0}));
        input += tapOn(WindowOperation::Tap, kInvitationsTab);
        input += tapOn(WindowOperation::Tap, kInvitationsTab);
        input += tapOn(WindowOperation::Tap, kGuildsTab);
        input += membership(GuildJob::Leader);
        seeds.push_back({"guild-browser-invitations", *browser, input});
    }
    // A search: "search" opens the box of a name, which is refused empty and sent with one; the server's answer is a
    // page of its own and turns the button into "cancel the search", which asks for the first page again. A search
    // that finds nothing says so. Then "found" opens the same box for a new guild's name, asked once more before it is
    // sent, and a second time cancelled.
    {
        constexpr std::uint8_t kSearch = fromTheBack(2);
        constexpr std::uint8_t kFound = fromTheBack(1);
        constexpr std::uint8_t kOk = fromTheBack(1);
        std::string input = membership(GuildJob::Leader) + guildPage(35, 1, 10, true);
        input += tapOn(WindowOperation::Tap, kSearch);
        input += tapOn(WindowOperation::Tap, kOk);
        input += type(fromTheBack(0), "Guild 4");
        input += tapOn(WindowOperation::Tap, kOk);
        input += guildPage(2, 4, 2, false, true);
        input += tapOn(WindowOperation::Tap, kSearch);
        input += tapOn(WindowOperation::Tap, kOk);
        input += guildPage(35, 1, 10, true);
        input += tapOn(WindowOperation::Tap, kSearch);
        input += type(fromTheBack(0), "Nobody");
        input += tapOn(WindowOperation::Tap, kOk);
        input += reply(encode(GuildListReply{.search = true}));
        input += tapOn(WindowOperation::Tap, kFound);
        input += tapOn(WindowOperation::Tap, kOk);
        input += type(fromTheBack(0), "New Moon");
        input += tapOn(WindowOperation::Tap, kOk);
        input += tapOn(WindowOperation::TapBrought, kYes);
        input += operation(WindowOperation::Return);
        input += tapOn(WindowOperation::Tap, kFound);
        input += type(fromTheBack(0), "New Moon");
        input += tapOn(WindowOperation::Tap, kOk);
        input += tapOn(WindowOperation::TapBrought, kNo);
        seeds.push_back({"guild-browser-search-and-found", *browser, input});
    }
    return seeds;
}

/// The members of the player's own guild: a vice leader, members online and not, and one who has left.
std::string ownMembers() {
    GuildMemberListReply list{.guildId = kOwnGuild};
    list.records.push_back(member(0, GuildJob::Leader, true));
    list.records.push_back(member(1, GuildJob::ViceLeader, true));
    for (int i = 2; i < 5; ++i) list.records.push_back(member(i, GuildJob::Member, i % 2 == 0));
    list.records.push_back(member(5, GuildJob::Left, false));
    return reply(encode(list));
}

/// The guild's record: every kind of event, more than a window shows.
std::string events(int count) {
    GuildEventReply log;
    const char* kinds[] = {"1|Lin|120|1800|5200", "2|Lin|1|50",       "3|Mei",     "4|1|Mei", "5|0|Master Yun|1|Lin",
                           "6|1|Master Yun|Mei",  "7|Master Yun|Lin", "9|unknown", ""};
    for (int i = 0; i < count; ++i) log.records.push_back({1'780'000'000 + 600 * i, kinds[i % std::size(kinds)]});
    return reply(encode(log));
}

std::vector<WindowSeed> ownGuildSeeds() {
    std::vector<WindowSeed> seeds;
    // The player's guild as its leader, at the third level with today's sign-in and gathering done: the notice
    // edited and published, and published again when empty, an invitation sent to a name that no one has, "leave",
    // which offers the leader the dismissal and then asks again (answered "no"), and each tile, which opens its
    // window, back. Then the guild at the second level with neither done today, where the gathering's tile is shut,
    // and at the first, where the sign-in's is too. Its touch targets: the window, the notice's box, "publish", the
    // name's box, "invite", the tiles' list and the tiles shown, "leave", "help" and "close".
    if (const auto mine = windowOfDialog(DialogTypeId::FactionItem)) {
        // Edit boxes are counted among themselves.
        constexpr std::uint8_t kNoticeBox = 0;
        constexpr std::uint8_t kPublish = 2;
        constexpr std::uint8_t kNameBox = 1;
        constexpr std::uint8_t kInvite = 4;
        constexpr std::uint8_t kFirstTile = 6;
        constexpr std::uint8_t kTilesShown = 4;
        constexpr std::uint8_t kLeave = fromTheBack(2);
        std::string input = membership(GuildJob::Leader, kOwnGuild, true, true) + ownGuild(3);
        input += operation(WindowOperation::Reopen);
        input += ownGuild(3);
        input += type(kNoticeBox, "Dragon at dusk, 仙 at dawn");
        input += tapOn(WindowOperation::Tap, kPublish);
        input += ownGuild(3, "");
        input += tapOn(WindowOperation::Tap, kPublish);
        input += type(kNameBox, "Nobody Here", false);
        input += tapOn(WindowOperation::Tap, kInvite);
        input += tapOn(WindowOperation::Tap, kLeave);
        input += tapOn(WindowOperation::TapBrought, kYes);
        input += tapOn(WindowOperation::TapBrought, kNo);
        input += operation(WindowOperation::Reopen);
        input += tapOn(WindowOperation::Tap, kLeave);
        input += tapOn(WindowOperation::TapBrought, kNo);
        for (std::uint8_t tile = kFirstTile; tile < kFirstTile + kTilesShown; ++tile) {
            input += operation(WindowOperation::Reopen);
            input += tapOn(WindowOperation::Tap, tile);
            input += frames(1);
        }
        input += operation(WindowOperation::Reopen);
        input += membership(GuildJob::ViceLeader, kOwnGuild, false, false) + ownGuild(2);
        input += frames(1);
        input += membership(GuildJob::Leader, kOwnGuild, false, false) + ownGuild(1);
        input += tapOn(WindowOperation::Tap, kFirstTile);
        seeds.push_back({"guild-mine-leader", *mine, input});
    }
    // The same window for a plain member, which hides the notice's and invitation's controls, with the guild past the
    // levels of the table for a moment: "leave" asks once and sends the leaving, which the server refuses the
    // development server's veteran, its leader.
    if (const auto mine = windowOfDialog(DialogTypeId::FactionItem)) {
        constexpr std::uint8_t kLeave = fromTheBack(2);
        std::string input = membership(GuildJob::Member, kOwnGuild) + ownGuild(2);
        input += operation(WindowOperation::Reopen);
        input += ownGuild(99);
        input += frames(1);
        input += ownGuild(2);
        input += tapOn(WindowOperation::Tap, kLeave);
        input += tapOn(WindowOperation::TapBrought, kYes);
        input += operation(WindowOperation::Reopen);
        input += tapOn(WindowOperation::Tap, kLeave);
        input += tapOn(WindowOperation::TapBrought, kNo);
        input += membership(GuildJob::Leader, kOwnGuild);
        seeds.push_back({"guild-mine-member", *mine, input});
    }
    // The sign-in window with a record longer than it shows: each of the three ways asked and confirmed, the server's
    // answers of a sign-in and a refusal, an event as it happens; then the player with no guild, for whom the buttons
    // are shut and the record says so, and a guild of a level that the table does not have.
    if (const auto signIn = windowOfDialog(DialogTypeId::FactionQianDao)) {
        std::string input = membership(GuildJob::Leader, kOwnGuild) + ownGuild(3) + events(24);
        for (std::uint8_t way = 1; way <= 3; ++way) {
            input += tapOn(WindowOperation::Tap, way);
            input += tapOn(WindowOperation::TapBrought, kYes);
            input += operation(WindowOperation::Return);
        }
        input +=
            reply(encode(GuildPunchReply{.result = 0, .moneyType = 1, .punchBonusFights = 4, .punchBonusValue = 150}));
        input += reply(encode(GuildPunchReply{.result = 1, .moneyType = 2}));
        input += reply(encode(GuildEventNotifyPush{{1'780'100'000, "2|Master Yun|2|80"}}));
        input += tapOn(WindowOperation::Tap, fromTheBack(1));
        input += operation(WindowOperation::Reopen);
        input += membership(GuildJob::None, 0);
        input += frames(2);
        input += ownGuild(99);
        input += membership(GuildJob::Leader, kOwnGuild) + ownGuild(99);
        input += frames(2);
        input += ownGuild(3);
        seeds.push_back({"guild-sign-in-ways", *signIn, input});
    }
    // The record of the guild's events, longer than it holds, then none for a player with no guild; "close" goes back
    // to the guild's window.
    if (const auto record = windowOfDialog(DialogTypeId::FactionRecord)) {
        std::string input = membership(GuildJob::Leader, kOwnGuild) + events(40);
        input += frames(2);
        input += drag(1, 0);
        input += membership(GuildJob::None, 0);
        input += frames(2);
        input += membership(GuildJob::Leader, kOwnGuild);
        input += tapOn(WindowOperation::Tap, fromTheBack(0));
        seeds.push_back({"guild-record-full", *record, input});
    }
    return seeds;
}

std::vector<WindowSeed> guildListSeeds() {
    std::vector<WindowSeed> seeds;
    // The applications to the player's guild, as leader: three, each row's "view", "refuse" and "accept" (which the
    // server refuses, since it has no such applicants), an application that comes alone while the window is open, the
    // server's answer to one, "refuse all"; then as a plain member, whose rows have "view" alone, and with none left.
    // Its touch targets: the window, the list, the rows' buttons, "refuse all" and "close".
    if (const auto applications = windowOfDialog(DialogTypeId::FactionApplyList)) {
        const auto applier = [](int index) {
            return Protocol_GuildApplyer{.userCode = 8200 + index,
                                         .nickname = index % 2 == 0 ? fmt::format("Seeker {}", index)
                                                                    : fmt::format("Seeker of the Way {}", index),
                                         .level = static_cast<std::uint8_t>(25 + index),
                                         .heroId = 12};
        };
        std::string input = membership(GuildJob::Leader, kOwnGuild);
        input += reply(encode(GuildApplyListReply{.last = false, .records = {applier(0), applier(1)}}));
        input += reply(encode(GuildApplyListReply{.last = true, .records = {applier(2)}}));
        for (std::uint8_t target = 2; target < 11; ++target) {
            input += tapOn(WindowOperation::Tap, target);
            input += operation(WindowOperation::Reopen);
        }
        input += reply(encode(GuildApplyListReply{.last = true, .newApplication = true, .records = {applier(3)}}));
        input += reply(encode(GuildReplyApplyReply{.result = 0, .userCode = 8200}));
        input += reply(encode(GuildReplyApplyReply{.result = 2, .userCode = 8201}));
        input += reply(encode(GuildReplyApplyReply{.result = 1, .userCode = 8202}));
        input += tapOn(WindowOperation::Tap, fromTheBack(1));
        input += membership(GuildJob::Member, kOwnGuild);
        input += operation(WindowOperation::Reopen);
        input += reply(encode(GuildApplyListReply{.last = true, .records = {applier(4)}}));
        input += tapOn(WindowOperation::Tap, 2);
        input += operation(WindowOperation::Return);
        input += membership(GuildJob::None, 0);
        input += operation(WindowOperation::Reopen);
        input += membership(GuildJob::Leader, kOwnGuild);
        seeds.push_back({"guild-applications", *applications, input});
    }
    // The members of the player's guild, with each post: "manage" on the leader's, a vice leader's and a member's
    // rows, which opens the player menu that the two posts allow, with each of the posts that it offers pressed (the
    // server refuses them: it knows none of these members), then "whisper" and "view heroes", which leave the window.
    // As leader, vice leader, plain member and no member. The rows' buttons come after the list; the menu's after
    // its panel.
    if (const auto members = windowOfDialog(DialogTypeId::FactionMemberList)) {
        constexpr std::uint8_t kFirstRow = 2;
        constexpr std::uint8_t kRows = 3;
        constexpr std::uint8_t kViewHeroes = 1;
        constexpr std::uint8_t kWhisper = 2;
        constexpr std::uint8_t kFirstPost = 3;
        constexpr std::uint8_t kPosts = 3;
        std::string input;
        for (const GuildJob job : {GuildJob::Leader, GuildJob::ViceLeader, GuildJob::Member, GuildJob::None}) {
            input += membership(job, kOwnGuild);
            input += operation(WindowOperation::Reopen);
            input += ownMembers();
            for (std::uint8_t row = kFirstRow; row < kFirstRow + kRows; ++row) {
                for (std::uint8_t post = kFirstPost; post < kFirstPost + kPosts; ++post) {
                    input += tapOn(WindowOperation::Tap, row);
                    input += tapOn(WindowOperation::TapBrought, post);
                    input += operation(WindowOperation::Return);
                }
            }
            for (const std::uint8_t leaving : {kWhisper, kViewHeroes}) {
                input += tapOn(WindowOperation::Tap, kFirstRow + 1);
                input += tapOn(WindowOperation::TapBrought, leaving);
                input += operation(WindowOperation::Reopen);
                input += ownMembers();
            }
        }
        input += membership(GuildJob::Leader, kOwnGuild);
        seeds.push_back({"guild-members-posts", *members, input});
    }
    // The ranking of guilds from the player's guild: a full page of 25, "view" on the first rows, which opens that
    // guild's window and goes back to the ranking, and the list dragged both ways for the pages after and before.
    if (const auto ranking = windowOfDialog(DialogTypeId::FactionList)) {
        constexpr std::uint8_t kList = 1;
        std::string input = membership(GuildJob::Leader, kOwnGuild) + guildPage(25, 1, 10, true);
        for (std::uint8_t view = 2; view < 5; ++view) {
            input += tapOn(WindowOperation::Tap, view);
            input += frames(1);
            input += tapOn(WindowOperation::Tap, fromTheBack(1));
            input += operation(WindowOperation::Return);
        }
        input += drag(kList, fromTheBack(0));
        input += guildPage(25, 11, 10, false);
        input += drag(kList, 0);
        input += guildPage(25, 21, 5, false);
        input += frames(2);
        input += tapOn(WindowOperation::Tap, fromTheBack(0));
        seeds.push_back({"guild-ranking-pages", *ranking, input});
    }
    return seeds;
}

std::vector<WindowSeed> gatheringSeeds() {
    std::vector<WindowSeed> seeds;
    // The gathering of six: the player seated with a companion and others, one of a hero that the tables lack, which
    // shows "summon a companion" (asked, and confirmed) and "call the guild"; then the table full, whose talk runs a
    // bubble over each seat in turn while the buttons are hidden, and the seats emptied at its end, where "take a
    // seat" asks for one. Its touch targets: the window, the buttons shown, "back to the guild" and "close".
    if (const auto gathering = windowOfDialog(DialogTypeId::FactionLunDao)) {
        // A bubble every two seconds over each of the six seats, and the end.
        constexpr int kTalkFrames = 60 * 2 * 6 + 8;
        const auto seats = [](bool finished, bool withPlayer) {
            GuildPartyStatePush push{.finished = finished};
            push.seats[0] = {"Lin", 11};
            push.seats[1] = {"", 1};
            push.seats[2] = {"Mei", 999'999};
            if (withPlayer) push.seats[3] = {"Master Yun", 12};
            if (finished) {
                push.seats[4] = {"Yu", 13};
                push.seats[5] = {"", 1};
            }
            return reply(encode(push));
        };
        std::string input = membership(GuildJob::Leader, kOwnGuild) + ownGuild(3);
        input += seats(false, true);
        input += tapOn(WindowOperation::Tap, 1);
        input += tapOn(WindowOperation::TapBrought, kYes);
        // The server's own table comes with its answer to the hiring.
        input += seats(false, true);
        input += tapOn(WindowOperation::Tap, 2);
        input += reply(encode(GuildPartyReply{.result = 1}));
        input += seats(true, true);
        input += frames(kTalkFrames);
        input += seats(false, false);
        input += tapOn(WindowOperation::Tap, 1);
        input += ownGuild(99);
        input += tapOn(WindowOperation::Tap, fromTheBack(1));
        seeds.push_back({"guild-gathering-talk", *gathering, input});
    }
    return seeds;
}

}  // namespace

std::vector<WindowSeed> guildSeeds() {
    std::vector<WindowSeed> seeds;
    for (const auto written : {guildBrowserSeeds, ownGuildSeeds, guildListSeeds, gatheringSeeds}) {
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
