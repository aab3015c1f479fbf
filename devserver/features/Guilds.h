#pragma once

#include <array>
#include <set>
#include <vector>

#include "devserver/World.h"
#include "protocol/GuildMessages.h"

namespace qiv::devserver {

struct Guild {
    struct Member {
        GuildJob job = GuildJob::Member;
        int contribution = 0;
    };

    std::int64_t id = 0;
    std::string name;      ///< GB18030.
    std::string notice{};  ///< GB18030.
    int level = 1;
    int exp = 0;
    std::map<std::int64_t, Member> members{};   ///< By user code.
    std::set<std::int64_t> invited{};           ///< Those who have yet to answer.
    std::set<std::int64_t> applicants{};        ///< Those who have asked to join, by user code.
    std::vector<Protocol_GuildEvent> events{};  ///< Oldest first; texts in GB18030.
    /// The gathering's seats: a member's user code, `kCompanion`, or 0 for an empty seat.
    std::array<std::int64_t, 6> party{};

    template <class Message>
    void sendToMembers(World& world, const Message& message) const {
        for (const auto& [code, member] : members) world.find(code)->send(message);
    }
};

struct Guilds {
    std::map<std::int64_t, Guild> byId;
};

/// What a player has done in the guild today.
struct GuildDay {
    bool signedIn = false;
    bool partyDone = false;
    int bonusFights = 0;
    int bonusValue = 0;
};

/// A seat of the gathering taken by a hired companion.
inline constexpr std::int64_t kCompanion = -1;

/// Null for a player without one.
Guild* guildOf(Account& account);
Guild& foundGuild(Account& leader, std::string name);
/// The guild asks the player to join, as a bot officer would.
void inviteToGuild(Guild& guild, Account& guest);
/// Every guild as the guild lists show it, the first in the ranking first.
std::vector<Protocol_GuildInfo> guildRanking(World& world);
/// Answers a page of the guild list, or a search.
void listGuilds(Account& account, const GuildListRequest& request);

}  // namespace qiv::devserver
