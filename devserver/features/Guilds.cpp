#include "devserver/features/Guilds.h"

#include "devserver/features/Features.h"
#include "protocol/GuildMessages.h"

namespace qiv::devserver {
namespace {

void sendMembership(Account& account) {
    const Guild* guild = guildOf(account);
    if (!guild) return account.send(GuildUserInfoPush{.job = GuildJob::None});
    account.send(GuildUserInfoPush{guild->id, guild->name, guild->members.at(account.code).job});
}

}  // namespace

Guild* guildOf(Account& account) {
    for (auto& [id, guild] : account.world.state<Guilds>().byId) {
        if (guild.members.contains(account.code)) return &guild;
    }
    return nullptr;
}

Guild& foundGuild(Account& leader, std::string name) {
    const std::int64_t id = leader.world.newCode();
    Guild& guild = leader.world.state<Guilds>().byId[id] = {id, std::move(name)};
    guild.members[leader.code].job = GuildJob::Leader;
    return guild;
}

void installGuilds(World& world) {
    world.loggedIn.add(sendMembership);
}

}  // namespace qiv::devserver
