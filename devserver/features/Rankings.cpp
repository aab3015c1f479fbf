#include <algorithm>

#include <fmt/format.h>

#include "devserver/features/Features.h"
#include "devserver/features/Flowers.h"
#include "devserver/features/Guilds.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Rankings.h"
#include "devserver/features/Scenes.h"
#include "devserver/features/Users.h"
#include "protocol/RankMessages.h"
#include "util/I18N.h"

namespace qiv::devserver {
namespace {

constexpr std::size_t kPageRows = 10;
/// The boards hold at least this many, so that there is something to page through.
constexpr std::size_t kLeastEntries = 28;
/// The masters of old keep to their seclusion, on no map.
constexpr int kNowhere = 0;

enum Board : std::uint8_t {
    kGuilds = 0,
    kLevel = 1,
    kPower = 2,
    kDailyPrestige = 3,
    kWeeklyPrestige = 4,
    kTotalPrestige = 5,
    kDailyFlowers = 6,
    kWeeklyFlowers = 7,
    kTotalFlowers = 8,
};

constexpr std::array kMastersOfOld{
    "Abbot Kong", "Lady Wen",   "Old Jin",        "Hermit of Pines", "Sister Lan",   "Iron Brow",     "Cloud Walker",
    "Master Qiu", "Widow Fang", "Young Lord Bai", "Crane Elder",     "Swift Hu",     "Reed Flute",    "Grandmother Mo",
    "Stone Liu",  "Jade Fox",   "Brother Tian",   "Blind Sword Xu",  "Lotus Maiden", "Tiger Zhao",    "Autumn Rain",
    "Ember Monk", "Silent Yu",  "Scholar Ping",   "Wandering Gao",   "Dawn Heron",   "Magistrate Ke", "Ox Herd Wei",
};
constexpr std::array kHallsOfOld{"Pine Hall", "Nine Rivers", "Red Lantern", "Moon Gate", "Quiet Temple"};

struct Entry {
    std::int64_t id = 0;
    int value = 0;
    std::string detail;  ///< GB18030, as the board sends it.
};

/// What a board ranks a player by. The world keeps no history, so its day and week are its whole life.
int valueOf(Account& account, std::uint8_t board) {
    switch (board) {
        case kLevel:
            return levelOf(account);
        case kPower:
            return powerOf(account);
        case kDailyPrestige:
        case kWeeklyPrestige:
        case kTotalPrestige:
            return account.state<Wallet>()[MoneyType::Prestige];
        default:
            return account.state<Blossoms>().received;
    }
}

struct MastersOfOld {
    bool summoned = false;
};

/// The masters of old are bots like any other, so that their entries can be viewed, written to, befriended and given
/// flowers; those who lead the halls of old fill the guild board likewise, below the world's own guilds. They come with
/// the first board that is asked for, as many as the boards then lack.
void summonMastersOfOld(World& world) {
    bool& summoned = world.state<MastersOfOld>().summoned;
    if (summoned) return;
    summoned = true;
    const std::size_t players = world.accounts().size();
    const std::size_t guilds = guildRanking(world).size();
    const std::size_t wanted = kLeastEntries - std::min(players, guilds);
    for (std::size_t place = 0; place < std::min(wanted, kMastersOfOld.size()); ++place) {
        const int rank = static_cast<int>(place);
        Account& master = world.addAccount("", kMastersOfOld.at(place), 1 + rank % 6);
        master.group = rank % 3;
        master.state<Whereabouts>() = {kNowhere, {}};
        mainHero(master).level = std::max(80 - 2 * rank, 1);
        master.state<Wallet>()[MoneyType::Prestige] = std::max(30'000 - 1'000 * rank, 10);
        master.state<Blossoms>().received = std::max(2'000 - 70 * rank, 1);
        if (guilds + place < kLeastEntries)
            foundGuild(master, fmt::format("{} {}", kHallsOfOld.at(place % kHallsOfOld.size()), place + 1));
    }
}

std::string playerDetail(std::string_view name, int group, int value, std::string_view guild) {
    return fmt::format("{},{},{},{}", name, group, value, guild);
}

std::vector<Entry> playerBoard(World& world, std::uint8_t board) {
    std::vector<Entry> entries;
    for (Account& account : world.accounts()) {
        const Guild* guild = guildOf(account);
        const int value = valueOf(account, board);
        entries.push_back({account.code, value,
                           playerDetail(account.name, account.group, value, guild ? guild->name : std::string())});
    }
    return entries;
}

std::vector<Entry> guildBoard(World& world) {
    std::vector<Entry> entries;
    for (const Protocol_GuildInfo& guild : guildRanking(world)) {
        entries.push_back({guild.guildId, guild.level,
                           fmt::format("{},{},{}/{},{}", guild.name, guild.level, guild.memberCount, guild.memberMax,
                                       guild.leaderName)});
    }
    return entries;
}

}  // namespace

void showBoard(Account& account, const RankListRequest& request) {
    const auto board = static_cast<std::uint8_t>(request.type);
    if (board > kTotalFlowers) return account.send(RankListReply{request.type});
    summonMastersOfOld(account.world);

    std::vector<Entry> entries = board == kGuilds ? guildBoard(account.world) : playerBoard(account.world, board);
    // The guilds come in their ranking already; players are ranked here, the living before the old on a tie.
    if (board != kGuilds) std::ranges::stable_sort(entries, std::ranges::greater{}, &Entry::value);

    RankListReply reply{request.type, static_cast<std::int32_t>(entries.size())};
    for (std::size_t place = request.page * kPageRows; place < entries.size() && reply.records.size() < kPageRows;
         ++place) {
        reply.records.push_back({static_cast<std::int32_t>(place + 1), entries[place].id, entries[place].detail});
    }
    account.send(std::move(reply));
}

void installRankings(World& world) {
    world.on(showBoard);
}

}  // namespace qiv::devserver
