#pragma once

#include <set>

#include "devserver/World.h"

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
    std::map<std::int64_t, Member> members{};  ///< By user code.
    std::set<std::int64_t> invited{};          ///< Those who have yet to answer.

    template <class Message>
    void sendToMembers(World& world, const Message& message) const {
        for (const auto& [code, member] : members) world.find(code)->send(message);
    }
};

struct Guilds {
    std::map<std::int64_t, Guild> byId;
};

/// Null for a player without one.
Guild* guildOf(Account& account);
Guild& foundGuild(Account& leader, std::string name);

}  // namespace qiv::devserver
