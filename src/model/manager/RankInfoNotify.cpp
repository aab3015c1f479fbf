#include "model/manager/RankInfoNotify.h"

#include "protocol/RankMessages.h"
#include "util/I18N.h"
#include "util/StringUtil.h"

namespace qiv {
namespace {

constexpr RankListType kLastBoard{8};

}  // namespace

RankInfoNotify RankInfoNotify::create(RankListType boardType, int total, std::span<const Protocol_RankInfo> records) {
    RankInfoNotify page{boardType, total, total / kRowsPerPage + (total % kRowsPerPage > 0 ? 1 : 0), {}};
    if (boardType > kLastBoard) return page;

    for (const Protocol_RankInfo& record : records) {
        // Split before converting, so that one damaged name does not take the numbers with it. No byte of a
        // GB18030 character is a comma.
        const auto fields = StringUtil::split(record.detail, ",");
        if (fields.size() < 3) continue;

        RankInfo& row = page.rows.emplace_back();
        row.rank = record.rank;
        row.id = record.id;
        row.name = I18N::AnsiToUtf8(fields[0]);
        if (boardType == RankListType::Guild) {
            row.value = StringUtil::toInt(fields[1]);
            row.guildText = fields[2];
        } else {
            row.groupIndex = StringUtil::toInt(fields[1]);
            row.value = StringUtil::toInt(fields[2]);
        }
        if (fields.size() > 3) row.text = I18N::AnsiToUtf8(fields[3]);
    }
    return page;
}

}  // namespace qiv
