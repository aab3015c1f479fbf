/*
 * Keeps whom each player has befriended or blacklisted, answers the requests that change or read
 * this, and tells others when a player comes or goes. Both lists share one map from user code to
 * relation, so a player stands in at most one of them. At login the player first gets the whole
 * map as records, then those who listed them and their guild hear of it; logout runs the same
 * announcement.
 */
#include "devserver/features/Friends.h"

#include "devserver/features/Alchemy.h"
#include "devserver/features/Features.h"
#include "devserver/features/Guilds.h"
#include "devserver/features/Heroes.h"
#include "protocol/Broadcasts.h"

namespace qiv::devserver {
namespace {

// Counts friends and blacklisted players together.
constexpr std::size_t kMostContacts = 50;
constexpr std::size_t kSuggestions = 3;

void sendContacts(Account& account) {
    FriendListPush list;
    // Relies on each listed code belonging to an account the world still holds.
    for (const auto& [code, relation] : account.state<Contacts>().relations)
        list.records.push_back(friendRecordOf(*account.world.find(code), relation));
    account.sendBatches(list);
}

/// Tells those who have listed the player, and the player's guild.
void announcePresence(Account& account) {
    // Serves login and logout alike by sending `isOnline()` as it is now, so that must have
    // changed before the listeners run.
    const Guild* guild = guildOf(account);
    for (Account& other : account.world.accounts()) {
        const bool cares =
            other.state<Contacts>().relations.contains(account.code) || (guild && guild->members.contains(other.code));
        if (cares && &other != &account)
            other.send(PresenceBroadcast{.name = account.name, .online = account.isOnline()});
    }
}

/// Also moves a player from the one list to the other.
void addContact(Account& account, const FriendAddRequest& request) {
    enum Result : std::uint8_t { kAdded, kNoSuchPlayer, kAlreadyListed, kListFull };

    Account* other = account.world.findByName(request.nickname);
    if (!other || other == &account) return account.send(FriendAddReply{kNoSuchPlayer});

    auto& relations = account.state<Contacts>().relations;
    const FriendRelation relation = request.asFriend ? FriendRelation::Friend : FriendRelation::Blacklist;
    const auto listed = relations.find(other->code);
    if (listed != relations.end() && listed->second == relation) return account.send(FriendAddReply{kAlreadyListed});
    // A player who is in the other list passes even at 50 entries, since the move overwrites the
    // entry and adds none.
    if (listed == relations.end() && relations.size() >= kMostContacts) return account.send(FriendAddReply{kListFull});

    relations[other->code] = relation;
    account.send(FriendAddReply{kAdded, friendRecordOf(*other, relation)});
    // Someone put on the blacklist isn't told.
    if (request.asFriend) other->send(FriendFollowBroadcast{.name = account.name});
}

/// This has no reply: the client has removed the entry already.
void removeContact(Account& account, const FriendCancelRequest& request) {
    account.state<Contacts>().relations.erase(request.userCode);
}

/// A few players whom the player has listed in neither list, those online first, each part in a random order.
void suggest(Account& account, const RandomUsersRequest&) {
    const auto& relations = account.state<Contacts>().relations;
    RandomUsersReply reply;
    // Offline players only fill the places left over: with two strangers online, one offline is
    // added.
    for (const bool online : {true, false}) {
        std::vector<Account*> strangers;
        for (Account& other : account.world.accounts()) {
            if (&other != &account && other.isOnline() == online && !relations.contains(other.code))
                strangers.push_back(&other);
        }
        while (!strangers.empty() && reply.records.size() < kSuggestions) {
            // `random` needs a range that isn't empty, hence the check in the loop. Erasing the
            // pick below keeps a player from being suggested twice.
            const auto pick = strangers.begin() + account.world.random(0, static_cast<int>(strangers.size()) - 1);
            Account& other = **pick;
            reply.records.push_back(
                {other.code, other.name, other.heroId, toByte(levelOf(other)), toByte(other.vipLevel)});
            strangers.erase(pick);
        }
    }
    account.send(reply);
}

void sendFurnaceMarks(Account& account, const FriendAlchemyStateRequest&) {
    FriendAlchemyStateReply reply;
    for (const auto& [code, relation] : account.state<Contacts>().relations) {
        Account* other = account.world.find(code);
        // Blacklisted players are left out, so the reply can be shorter than the contact list.
        if (other && relation == FriendRelation::Friend) reply.records.push_back({code, furnaceMarks(*other)});
    }
    account.send(reply);
}

}  // namespace

Protocol_FriendInfo friendRecordOf(Account& account, FriendRelation relation) {
    return {.userCode = account.code,
            .nickname = account.name,
            .relationType = static_cast<std::uint8_t>(relation),
            .iconHeroId = account.heroId,
            .level = toByte(levelOf(account)),
            .vipLevel = toByte(account.vipLevel),
            .online = account.isOnline()};
}

void installFriends(World& world) {
    world.on(addContact);
    world.on(removeContact);
    world.on(suggest);
    world.on(sendFurnaceMarks);
    world.loggedIn.add(sendContacts);
    world.loggedIn.add(announcePresence);
    world.loggedOut.add(announcePresence);
}

}  // namespace qiv::devserver
