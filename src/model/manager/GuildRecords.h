#pragma once

#include "protocol/Types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qiv {

struct Protocol_GuildInfo;

struct GuildInfo {
    std::int64_t guildId = 0;  ///< 0 for no guild.
    std::string name;
    std::string leaderName;
    int rank = 0;
    int level = 0;
    int memberCount = 0;
    int memberMax = 0;
    int extraValue = 0;
    bool applied = false;  ///< The player has asked to join.
    bool loaded = false;   ///< The full information has arrived, and with it the fields below.
    int exp = 0;
    int expMax = 0;
    std::string notice;

    /// Takes all that the record holds, and keeps the rest.
    void assign(const Protocol_GuildInfo& record);
    /// Takes GB18030. Renaming the player's guild also changes the label over the player's head.
    void setGuildName(std::string_view wireName);
    void clear() { *this = {}; }
};

struct GuildMember {
    std::int64_t userCode = 0;
    std::string nickName;
    int level = 0;
    int heroId = 0;
    GuildJob job = GuildJob::Member;
    int contribution = 0;
    int arenaValue = 0;
    bool male = false;
    std::int64_t logoutTime = 0;  ///< Server time; 0 while online.

    /// "Online", or how long ago the member left.
    std::string getOnlineState() const;
};

struct GuildApplier {
    std::int64_t userCode = 0;
    std::string nickName;
    int level = 0;
    int heroId = 0;
};

/// A seat at the guild's gathering.
struct GuildParty {
    static constexpr int kEmpty = -1;
    static constexpr int kCompanion = 0;  ///< Hired to make up the number.

    std::string name;
    int id = kEmpty;  ///< Above 0, the hero id of the member who sits here.
};

}  // namespace qiv
