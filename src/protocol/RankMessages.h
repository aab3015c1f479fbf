#pragma once

#include "protocol/Message.h"

// The messages about the leaderboards.
namespace qiv {

struct Protocol_RankInfo {
    std::int32_t rank = 0;
    std::int64_t id = 0;   ///< A user code, or a guild id on the guild board.
    std::string detail{};  ///< Fields joined by ','.

    void fields(auto& wire) { wire(rank, id, field::text(detail, 102)); }
};

struct RankListRequest {
    static constexpr MessageId kId = MessageId::RankList;
    RankListType type{};
    std::uint8_t page = 0;

    void fields(auto& wire) { wire(type, page); }
};

struct RankListReply {
    static constexpr MessageId kId = MessageId::RankList;
    RankListType type{};
    std::int32_t total = 0;
    std::vector<Protocol_RankInfo> records{};

    void fields(auto& wire) { wire(type, total, field::counted(records)); }
};

}  // namespace qiv
