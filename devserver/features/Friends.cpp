#include "devserver/features/Friends.h"

#include "devserver/features/Features.h"
#include "devserver/features/Guilds.h"
#include "devserver/features/Heroes.h"
#include "protocol/Broadcasts.h"

namespace qiv::devserver {
namespace {

void sendContacts(Account& account) {
    FriendListPush list;
    for (const auto& [code, relation] : account.state<Contacts>().relations)
        list.records.push_back(friendRecordOf(*account.world.find(code), relation));
    account.sendBatches(list);
}

/// Tells those who have listed the player, and the player's guild.
void announcePresence(Account& account) {
    const Guild* guild = guildOf(account);
    for (Account& other : account.world.accounts()) {
        const bool cares =
            other.state<Contacts>().relations.contains(account.code) || (guild && guild->members.contains(other.code));
        if (cares && &other != &account)
            other.send(PresenceBroadcast{.name = account.name, .online = account.isOnline()});
    }
}

}  // namespace

Protocol_FriendInfo friendRecordOf(Account& account, Relation relation) {
    return {.userCode = account.code,
            .nickname = account.name,
            .relationType = static_cast<std::uint8_t>(relation),
            .iconHeroId = account.heroId,
            .level = toByte(levelOf(account)),
            .vipLevel = toByte(account.vipLevel),
            .online = account.isOnline()};
}

void installFriends(World& world) {
    world.loggedIn.add(sendContacts);
    world.loggedIn.add(announcePresence);
    world.loggedOut.add(announcePresence);
}

}  // namespace qiv::devserver
