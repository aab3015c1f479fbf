/*
 * Copies wire records into guild records and words a member's presence.
 */
#include "model/manager/GuildRecords.h"

#include "model/manager/GuildManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/GuildMessages.h"
#include "services/TimeManager.h"
#include "util/I18N.h"

namespace qiv {

void GuildInfo::assign(const Protocol_GuildInfo& record) {
    // Must precede setGuildName, which compares this id with the player's guild to decide about
    // the label.
    guildId = record.guildId;
    setGuildName(record.name);
    leaderName = I18N::AnsiToUtf8(record.leaderName);
    rank = record.rank;
    level = record.level;
    memberCount = record.memberCount;
    memberMax = record.memberMax;
}

void GuildInfo::setGuildName(std::string_view wireName) {
    name = I18N::AnsiToUtf8(wireName);
    // Passes on the wire bytes, not the converted name. For myGuild itself the ids match by
    // definition.
    if (guildId == GuildManager::sharedManager().myGuild.guildId) player().setGuildname(wireName);
}

std::string GuildMember::getOnlineState() const {
    if (logoutTime == 0) return tr("STRING_ONLINE");
    return TimeManager::getTimePastStr(TimeManager::sharedManager().getTimePast(logoutTime));
}

}  // namespace qiv
