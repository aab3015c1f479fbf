#pragma once

#include "protocol/Types.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qiv {

struct Protocol_RankInfo;

/// One row of a leaderboard.
struct RankInfo {
    int rank = 0;
    std::int64_t id = 0;  ///< A user code; on the guild board a guild id.
    std::string name;
    int groupIndex = 0;     ///< The player's faction.
    int value = 0;          ///< What the board ranks by.
    std::string guildText;  ///< The guild board's second column.
    std::string text;       ///< On the player boards, the guild's name.
};

/// One page of a leaderboard: the payload of "RANK_LIST_UPDATE".
struct RankInfoNotify {
    static constexpr int kRowsPerPage = 10;

    RankListType boardType{};
    int total = 0;  ///< Rows on the whole board.
    int pages = 0;
    std::vector<RankInfo> rows;

    /// Leaves out the records whose detail is too short, and all those of an unknown board.
    static RankInfoNotify create(RankListType boardType, int total, std::span<const Protocol_RankInfo> records);
};

}  // namespace qiv
