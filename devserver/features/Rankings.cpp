#include <algorithm>

#include <fmt/format.h>

#include "devserver/features/Features.h"
#include "devserver/features/Flowers.h"
#include "devserver/features/Guilds.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Users.h"
#include "protocol/RankMessages.h"
#include "util/I18N.h"

namespace qiv::devserver {
namespace {

constexpr std::size_t kPageRows = 10;
/// Boards are filled up to this many with the masters of old, so that there is something to page through.
constexpr std::size_t kLeastEntries = 28;
/// Far from any code or id that the world hands out.
constexpr std::int64_t kFirstOfOld = 7'000'000'000;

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

int powerOf(Account& account) {
    int power = 0;
    for (const auto& [id, hero] : account.state<Party>().heroes) {
        if (hero.isRecruited()) power += recordOf(account, hero).fightLevel;
    }
    return power;
}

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

/// What the masters of old stand at on a board, the first at the top.
int oldValue(std::uint8_t board, int place) {
    switch (board) {
        case kLevel:
            return std::max(90 - 3 * place, 1);
        case kPower:
            return std::max(120'000 - 4'200 * place, 100);
        case kDailyPrestige:
        case kWeeklyPrestige:
        case kTotalPrestige:
            return std::max(30'000 - 1'000 * place, 10);
        default:
            return std::max(2'000 - 70 * place, 1);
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
    for (std::size_t place = 0; entries.size() < kLeastEntries; ++place) {
        const int value = oldValue(board, static_cast<int>(place));
        entries.push_back({kFirstOfOld + static_cast<std::int64_t>(place), value,
                           playerDetail(kMastersOfOld.at(place % kMastersOfOld.size()), static_cast<int>(place % 3),
                                        value, kHallsOfOld.at(place % kHallsOfOld.size()))});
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
    for (std::size_t place = 0; entries.size() < kLeastEntries; ++place) {
        const int level = std::max(10 - static_cast<int>(place) / 3, 1);
        entries.push_back({kFirstOfOld + static_cast<std::int64_t>(place), level,
                           fmt::format("{} {},{},{}/{},{}", kHallsOfOld.at(place % kHallsOfOld.size()), place + 1,
                                       level, 0, 20 + 5 * level, kMastersOfOld.at(place % kMastersOfOld.size()))});
    }
    return entries;
}

void showBoard(Account& account, const RankListRequest& request) {
    const auto board = static_cast<std::uint8_t>(request.type);
    if (board > kTotalFlowers) return account.send(RankListReply{request.type});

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

}  // namespace

void installRankings(World& world) {
    world.on(showBoard);
}

}  // namespace qiv::devserver
