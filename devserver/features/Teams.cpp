/*
 * Runs the team rooms and the floors that a team fights through. A Room lives in Rooms, in the
 * world's state, while an account holds just the room's id in Membership, so the two have to
 * change together: seat joins them and leaveRoom parts them. Creating a room, joining one and the
 * bots' own teams all end in seat, which also brings the account to the lobby and sends the
 * pushes. From then on the leader steers the team, through doors by bringTeam and into combat by
 * fightFloor. Finished floors are kept with the account in TeamProgress, so they outlast the room
 * until the next day begins.
 */
#include "devserver/features/Teams.h"

#include "configs/ConfigCenter.h"
#include "devserver/features/Features.h"
#include "devserver/features/Fights.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Items.h"
#include "devserver/features/Scenes.h"
#include "devserver/features/Users.h"
#include "protocol/TeamMessages.h"
#include "util/I18N.h"

namespace qiv::devserver {
namespace {

// In spirit stones. resetFloor multiplies it by the resets paid so far plus one, so the first paid
// reset of a day costs 25, the second 50 and the third 75.
constexpr int kResetPriceStep = 25;
/// A room that its player has made alone is joined by a bot after this long, so that it can enter a floor.
constexpr double kBotJoinSeconds = 3;
/// Wider than two long names side by side.
constexpr int kLobbySpacing = 240;
/// Where a member's heroes stand, the first free place first: the main hero in the middle column.
constexpr std::array<std::uint8_t, kTeamPlaces> kPlaceOrder{4, 3, 5, 1, 0, 2, 7, 6, 8};

// The map keeps a room at one address while others are added or erased, so a Room reference or
// pointer lasts until that very room is erased.
struct Rooms {
    std::map<int, Room> byId;
    // Raised before it is used, so the first room gets 101 and 0 stays free to mean no room.
    int lastId = 100;
};

/// Where the member stood before the room took him to the lobby.
struct Membership {
    // Kept as an id, not a pointer: roomOf looks it up afresh, so an erased room gives null rather
    // than a dangling pointer.
    int roomId = 0;
    Whereabouts before{};
};

/// Bots that stand by in the lobby to make a lone player's room a team.
struct Helpers : std::vector<Account*> {};

Rooms& rooms(World& world) {
    return world.state<Rooms>();
}

Room* roomOf(Account& account) {
    auto& all = rooms(account.world).byId;
    const auto found = all.find(account.state<Membership>().roomId);
    return found == all.end() ? nullptr : &found->second;
}

// The first key of the team instance table serves as the lobby's map id. An empty table gives 0,
// which formBotTeams takes as a sign to set up nothing.
int lobbyMap() {
    const auto& all = tables().teamInstance.rows();
    return all.empty() ? 0 : all.begin()->first;
}

bool isTeamMap(int mapId) {
    return tables().map.isTeamInstanceMap(mapId) || tables().map.isTeamInstanceFloorMap(mapId);
}

// Empty seats are left out, so an index into the result is no seat number. Code that needs the
// seat, such as bringTeam, walks room.members itself.
std::vector<Account*> membersOf(World& world, const Room& room) {
    std::vector<Account*> members;
    for (const std::int64_t code : room.members) {
        if (Account* member = code > 0 ? world.find(code) : nullptr) members.push_back(member);
    }
    return members;
}

// The public view of a room: it tells whether there is a password, but not which.
Protocol_TeamInfo recordOf(World& world, const Room& room) {
    Protocol_TeamInfo record{.teamId = room.id,
                             .name = room.name,
                             .locked = !room.password.empty(),
                             .leaderIndex = toByte(room.leaderIndex)};
    for (std::size_t slot = 0; slot < room.members.size(); ++slot) {
        Account* member = room.members[slot] > 0 ? world.find(room.members[slot]) : nullptr;
        if (!member) continue;
        // Written by seat number, with empty seats left at their defaults, so that leaderIndex
        // points at the right record.
        record.members[slot] = {.userCode = member->code,
                                .nickname = member->name,
                                .heroId = member->heroId,
                                .level = toByte(levelOf(*member)),
                                .vipLevel = toByte(member->vipLevel)};
    }
    return record;
}

void tellEveryone(World& world, const Room& room) {
    world.sendToAll(TeamUpdatePush{.removed = false, .team = recordOf(world, room)});
}

// Sends all nine places, the empty ones with just their slot number, so that a place that has been
// vacated is reported as well.
void sendPlaces(World& world, const Room& room) {
    TeamHeroUpdateReply update;
    for (std::uint8_t slot = 0; slot < kTeamPlaces; ++slot) {
        const TeamPlace& place = room.places[slot];
        Protocol_TeamHero record{.slot = slot};
        Account* owner = place.ownerCode > 0 ? world.find(place.ownerCode) : nullptr;
        const Hero* hero = owner ? findHero(*owner, place.heroId) : nullptr;
        // A place whose owner or hero can't be found goes out like an empty one.
        if (owner && hero) {
            record.ownerCode = owner->code;
            record.ownerName = owner->name;
            record.heroId = hero->id;
            record.level = toByte(hero->level);
            record.fightLevel = recordOf(*owner, *hero).fightLevel;
        }
        update.records.push_back(record);
    }
    for (const Account* member : membersOf(world, room)) member->send(update);
}

void sendProgress(Account& account) {
    const TeamProgress& progress = account.state<TeamProgress>();
    account.send(TeamInstanceCountInfoPush{progress.freeResetsLeft, progress.paidResetsUsed});
}

/// Every member learns what every member has finished, so that the leader's client can tell who may not enter.
void sendFinished(World& world, const Room& room) {
    const std::vector<Account*> members = membersOf(world, room);
    for (Account* about : members) {
        TeamInstanceStateUpdatePush push{.userCode = about->code};
        for (const auto& [instanceId, mask] : about->state<TeamProgress>().finished) {
            push.records.push_back({instanceId, static_cast<std::int32_t>(mask)});
        }
        for (const Account* member : members) member->send(push);
    }
}

/// The hero that a member brings besides the main one: the first in his formation, unless he chose another.
int companionOf(Account& account) {
    // The main hero is skipped because seat places him separately. The 0 for no second hero makes
    // placeHero do nothing.
    for (const auto& [id, hero] : account.state<Party>().heroes) {
        if (id != account.heroId && hero.isRecruited() && hero.isPlaced()) return id;
    }
    return 0;
}

// Takes the first free place in kPlaceOrder. In a new room the first member's two heroes get
// places 4 and 3, the second member's 5 and 1, and the third's 0 and 2, so nine places are enough
// for a full team.
void placeHero(Room& room, std::int64_t owner, int heroId) {
    if (heroId == 0) return;
    for (const std::uint8_t slot : kPlaceOrder) {
        if (room.places[slot].ownerCode != 0) continue;
        room.places[slot] = {owner, heroId};
        return;
    }
}

// Goes by owner and not by the usual places, because swapPlaces may have moved the heroes anywhere
// on the grid.
void clearPlaces(Room& room, std::int64_t owner) {
    for (TeamPlace& place : room.places) {
        if (place.ownerCode == owner) place = {};
    }
}

// An account that is already on a team map keeps the place it remembered earlier. Storing the team
// map instead would make goBack return the account there.
void goToLobby(Account& account) {
    Whereabouts& place = account.state<Whereabouts>();
    if (!isTeamMap(place.mapId)) account.state<Membership>().before = place;
    const MAP_INFO* lobby = tables().map.getMapInfo(lobbyMap());
    if (lobby && place.mapId != lobby->id) enterMap(account, lobby->id, {lobby->arrival[0], lobby->arrival[1]});
}

// Someone who has already walked out of the team maps is left where he is.
void goBack(Account& account) {
    const Whereabouts before = account.state<Membership>().before;
    if (isTeamMap(account.state<Whereabouts>().mapId)) enterMap(account, before.mapId, before.position);
}

// The step that every way into a room shares. Seat, membership and heroes are recorded before the
// pushes go out, because those are built from the room and would otherwise lack the newcomer. The
// slot must be free, since its code is simply overwritten.
void seat(World& world, Room& room, std::size_t slot, Account& account) {
    room.members[slot] = account.code;
    account.state<Membership>().roomId = room.id;
    placeHero(room, account.code, account.heroId);
    placeHero(room, account.code, companionOf(account));
    goToLobby(account);
    sendProgress(account);
    tellEveryone(world, room);
    sendPlaces(world, room);
    sendFinished(world, room);
}

std::optional<std::size_t> freeSlotOf(const Room& room) {
    for (std::size_t slot = 0; slot < room.members.size(); ++slot) {
        if (room.members[slot] <= 0) return slot;
    }
    return std::nullopt;
}

// The timer keeps the room's id rather than a reference, because the room may be gone when the
// time is up. It acts just for a room that then has exactly one member, so a player who has found
// company or left gets no bot.
void callHelper(World& world, int roomId) {
    world.after(kBotJoinSeconds, [&world, roomId] {
        auto& all = rooms(world).byId;
        const auto found = all.find(roomId);
        if (found == all.end() || found->second.memberCount() != 1) return;
        for (Account* bot : world.state<Helpers>()) {
            if (bot->state<Membership>().roomId != 0) continue;
            // One member leaves two of the three seats free, so the optional holds a value here.
            // Returning at once keeps it to a single bot.
            return seat(world, found->second, *freeSlotOf(found->second), *bot);
        }
    });
}

/// The room goes when its last member does; a leader who leaves hands it to the next member.
void leaveRoom(Account& account) {
    Room* room = roomOf(account);
    if (!room) return;
    World& world = account.world;
    // seat and leaveRoom change the seats and Membership together, so the code is found here; at()
    // would throw if the two ever disagreed.
    const auto slot = static_cast<std::size_t>(std::ranges::find(room->members, account.code) - room->members.begin());
    room->members.at(slot) = 0;
    clearPlaces(*room, account.code);
    // Cleared before goBack, so that roomOf already gives null for him during the move and
    // bringTeam can't take the team along with a leaving leader.
    account.state<Membership>().roomId = 0;
    goBack(account);

    if (room->memberCount() == 0) {
        // The push takes the id from the room, so it has to go out before the erase.
        world.sendToAll(TeamUpdatePush{.removed = true, .team = {.teamId = room->id}});
        rooms(world).byId.erase(room->id);
        return;
    }
    // If the leader in seat 0 leaves and seats 1 and 2 are taken, seat 1 leads next. The search
    // finds someone, as an empty room has returned above.
    if (slot == room->leaderIndex) {
        room->leaderIndex = static_cast<std::size_t>(
            std::ranges::find_if(room->members, [](auto code) { return code > 0; }) - room->members.begin());
    }
    // A room of bots alone has nobody to lead it.
    const std::vector<Account*> members = membersOf(world, *room);
    if (std::ranges::all_of(members, &Account::isBot)) {
        // With two bots left, the first call takes one out and, by recursion, the other, whose
        // leaving erases the room. The loop's second call then finds no room and returns. The room
        // pointer is dead by now, hence the return that follows.
        for (Account* bot : members) leaveRoom(*bot);
        return;
    }
    tellEveryone(world, *room);
    sendPlaces(world, *room);
}

void listTeams(Account& account, const TeamListRequest& /*request*/) {
    TeamListReply reply;
    for (const auto& [id, room] : rooms(account.world).byId) reply.records.push_back(recordOf(account.world, room));
    account.sendBatches(reply);
}

void createTeam(Account& account, const CreateTeamRequest& request) {
    // The position of a name is the number that the reply carries, so reordering the names would
    // change what the client is told.
    enum Result : std::uint8_t { kCreated, kInTeam, kBadName };
    if (roomOf(account)) return account.send(CreateTeamReply{kInTeam});
    if (request.name.empty()) return account.send(CreateTeamReply{kBadName});
    Room& room = openRoom(account.world, request.name, request.password);
    // The answer goes out ahead of the pushes that seat sends.
    account.send(CreateTeamReply{kCreated});
    seat(account.world, room, 0, account);
    callHelper(account.world, room.id);
}

void joinTeam(Account& account, const JoinTeamRequest& request) {
    enum Result : std::uint8_t { kJoined, kGone, kFull, kWrongPassword, kInTeam };
    auto& all = rooms(account.world).byId;
    const auto found = all.find(request.teamId);
    if (roomOf(account)) return account.send(JoinTeamReply{kInTeam});
    if (found == all.end()) return account.send(JoinTeamReply{kGone});
    Room& room = found->second;
    const auto slot = freeSlotOf(room);
    if (!slot) return account.send(JoinTeamReply{kFull});
    // Compared after the seat check, so a full room answers kFull even to a wrong password. For an
    // open room the request's password has to be empty too.
    if (room.password != request.password) return account.send(JoinTeamReply{kWrongPassword});
    account.send(JoinTeamReply{kJoined});
    seat(account.world, room, *slot, account);
}

void fastJoin(Account& account, const FastJoinTeamRequest& /*request*/) {
    enum Result : std::uint8_t { kJoined, kNoRoom, kInTeam };
    if (roomOf(account)) return account.send(FastJoinTeamReply{kInTeam});
    // Rooms are tried by ascending id, so the oldest open one with a free seat wins.
    for (auto& [id, room] : rooms(account.world).byId) {
        const auto slot = freeSlotOf(room);
        if (!room.password.empty() || !slot) continue;
        account.send(FastJoinTeamReply{kJoined});
        return seat(account.world, room, *slot, account);
    }
    account.send(FastJoinTeamReply{kNoRoom});
}

// Leadership belongs to a seat index, not to an account, which is why leaveRoom has to move the
// index when that seat empties.
bool leads(Account& account, const Room& room) {
    return room.leaderIndex < room.members.size() && room.members[room.leaderIndex] == account.code;
}

/// 0 leaves the room; the leader may also name a member to send away.
void leaveTeam(Account& account, const SceneTeamLeaveRequest& request) {
    Room* room = roomOf(account);
    if (!room) return;
    if (request.userCode == 0 || request.userCode == account.code) return leaveRoom(account);
    Account* member = account.world.find(request.userCode);
    // A leader can send away members of his own room alone. Comparing pointers is enough for that,
    // as a room has one address.
    if (leads(account, *room) && member && roomOf(*member) == room) leaveRoom(*member);
}

void changeLeader(Account& account, const SceneTeamChangeLeaderRequest& request) {
    Room* room = roomOf(account);
    if (!room || !leads(account, *room)) return;
    const auto slot = std::ranges::find(room->members, request.userCode);
    // An empty seat holds 0, which the search would find, so codes of 0 and below are refused
    // before the index is used.
    if (request.userCode <= 0 || slot == room->members.end()) return;
    room->leaderIndex = static_cast<std::size_t>(slot - room->members.begin());
    tellEveryone(account.world, *room);
}

/// The leader walks the team through a door of its maps: the others come along.
void bringTeam(Account& account) {
    Room* room = roomOf(account);
    const Whereabouts& place = account.state<Whereabouts>();
    // Followers fail the leader check, so moving them from here can't set off another round of
    // moves.
    if (!room || !leads(account, *room) || !isTeamMap(place.mapId)) return;
    // The groups are counted from the first again whenever the leader arrives on a team map, so a
    // half-cleared floor isn't resumed.
    room->nextMonster = 0;
    // Each follower arrives where the game keeps it, behind the leader by its place in the team; all on the
    // leader's spot, they would stay there, drawn over each other, until the leader first moves.
    constexpr int kFollowerSpacing = 70;
    for (std::size_t slot = 0; slot < room->members.size(); ++slot) {
        Account* member = room->members[slot] > 0 ? account.world.find(room->members[slot]) : nullptr;
        if (!member || member == &account) continue;
        // Seat 1 stands 140 behind the leader and seat 2 stands 210 behind. A follower in seat 0,
        // possible once the leadership has passed on, stands 70 behind.
        const int behind = kFollowerSpacing * static_cast<int>(slot + 1);
        enterMap(*member, place.mapId, {place.position.x - behind, place.position.y});
    }
}

void swapPlaces(Account& account, const TeamSwapPosRequest& request) {
    Room* room = roomOf(account);
    if (!room || !leads(account, *room) || request.first >= kTeamPlaces || request.second >= kTeamPlaces) return;
    // Owner and hero move together, and one of the two places may be empty, which simply moves a
    // hero.
    std::swap(room->places[request.first], room->places[request.second]);
    for (const Account* member : membersOf(account.world, *room)) member->send(TeamSwapPosReply{request});
}

void chooseHero(Account& account, const TeamChangeHeroRequest& request) {
    Room* room = roomOf(account);
    const Hero* hero = findHero(account, request.heroId);
    if (!room || !hero || hero->id == account.heroId || !hero->isPlaced()) return;
    // Finds the place of his second hero, so that the new one stands where the old one stood, even
    // after a swap by the leader. The main hero can't be exchanged.
    const auto held = std::ranges::find_if(room->places, [&](const TeamPlace& place) {
        return place.ownerCode == account.code && place.heroId != account.heroId;
    });
    if (held != room->places.end()) {
        held->heroId = hero->id;
    } else {
        placeHero(*room, account.code, hero->id);
    }
    sendPlaces(account.world, *room);
}

// Each hero fights from the slot he holds on the grid, so the leader's swaps count in the fight.
// Places without a hero are skipped, and just a member's main hero carries his owner's name.
Side teamSide(World& world, const Room& room, Account& leader) {
    Side side{leader.code, leader.name};
    for (std::size_t slot = 0; slot < room.places.size(); ++slot) {
        const TeamPlace& place = room.places[slot];
        Account* owner = place.ownerCode > 0 ? world.find(place.ownerCode) : nullptr;
        const Hero* hero = owner ? findHero(*owner, place.heroId) : nullptr;
        if (!hero) continue;
        side.fighters.push_back({hero->id, hero->level, static_cast<int>(slot), attribsOf(*owner, *hero),
                                 hero->id == owner->heroId ? owner->name : ""});
    }
    return side;
}

/// The leader attacks the floor's next group; the whole team watches, and the boss pays each member.
void fightFloor(Account& account, const TeamInstanceFightRequest& /*request*/) {
    Room* room = roomOf(account);
    // The floor follows from the map on which the leader stands, not from the request.
    const TEAMINSTANCE_INFO* floor = tables().teamInstance.getInstanceByMapID(account.state<Whereabouts>().mapId);
    if (!room || !leads(account, *room) || !floor || room->nextMonster >= std::ssize(floor->monsters)) return;

    World& world = account.world;
    const int group = room->nextMonster;
    const Fight fight = resolveFight(teamSide(world, *room, account), monsterSide(floor->monsters[group]));
    // Groups count from 0: with three of them, winning against group 2 is the boss fight, as 2 + 1
    // equals 3.
    const bool boss = fight.attackerWon && group + 1 == std::ssize(floor->monsters);
    // After a defeat the same group can be attacked again. After the boss the counter equals the
    // number of groups, and the check above drops further requests.
    if (fight.attackerWon) ++room->nextMonster;

    TeamInstanceFightReply reply{.monsterNumber = toByte(group), .won = fight.attackerWon, .flag = toByte(boss)};
    const std::vector<Account*> members = membersOf(world, *room);
    // The rewards of all members are gathered before the first reply is sent, so each recipient
    // sees the whole team's list.
    if (boss) {
        for (Account* member : members) {
            reply.rewards.push_back({member->name, moneyItem(MoneyType::Copper), floor->copper});
            if (floor->dropItem > 0) reply.rewards.push_back({member->name, floor->dropItem, 1});
        }
    }
    for (Account* member : members) {
        // A member on another map isn't shown the fight, though the loop below still pays him for
        // the boss.
        if (member->state<Whereabouts>().mapId != account.state<Whereabouts>().mapId) continue;
        showFight(*member, fight, FightType::TeamInstance, {floor->instanceId, floor->floor});
        member->send(reply);
    }
    if (!boss) return;
    for (Account* member : members) {
        // Finishing floor 2 sets bit 2, so a mask of 1, with floor 0 done, becomes 5. resetFloor
        // tests and clears the same bit.
        member->state<TeamProgress>().finished[floor->instanceId] |= 1u << floor->floor;
        earn(*member, MoneyType::Copper, floor->copper);
        if (floor->dropItem > 0) giveItem(*member, floor->dropItem, 1);
    }
    sendFinished(world, *room);
}

/// The leader closes the fight for everybody.
void endFight(Account& account, const SceneTeamFightEndRequest& /*request*/) {
    Room* room = roomOf(account);
    if (!room || !leads(account, *room)) return;
    for (const Account* member : membersOf(account.world, *room)) member->send(SceneTeamFightEndReply{});
}

// Makes a finished floor count as unfinished again. Free resets go first, then paid ones up to the
// allowance of the VIP level. A refusal leaves the mask, the counters and the stones as they were.
void resetFloor(Account& account, const TeamInstanceResetRequest& request) {
    enum Result : std::uint8_t { kReset, kLacksStones, kNotNow };
    TeamProgress& progress = account.state<TeamProgress>();
    std::uint32_t& mask = progress.finished[request.instanceId];
    // Shifting a 32-bit value by 32 or more is undefined, so such a floor gets no bit and ends in
    // kNotNow below.
    const std::uint32_t bit = request.floor < 32 ? 1u << request.floor : 0;
    const int paidResets = tables().vip.getCurrentVIP(account.vipLevel).resetFubenCount;
    if (!tables().teamInstance.getInstance(request.instanceId, request.floor) || (mask & bit) == 0) {
        return account.send(TeamInstanceResetReply{kNotNow});
    }
    if (progress.freeResetsLeft > 0) {
        --progress.freeResetsLeft;
    } else if (progress.paidResetsUsed >= paidResets) {
        return account.send(TeamInstanceResetReply{kNotNow});
    } else if (!spend(account, MoneyType::SpiritStones, kResetPriceStep * (progress.paidResetsUsed + 1))) {
        return account.send(TeamInstanceResetReply{kLacksStones});
    } else {
        // Raised after the payment, because the price comes from the old count: with one paid
        // reset behind him the player pays 25 * 2 = 50.
        ++progress.paidResetsUsed;
    }
    mask &= ~bit;
    account.send(TeamInstanceResetReply{kReset});
    sendProgress(account);
    // Teammates need the new state as well; without a team the player gets just the one record
    // that changed.
    if (Room* room = roomOf(account)) {
        sendFinished(account.world, *room);
    } else {
        account.send(
            TeamInstanceStateUpdatePush{account.code, {{request.instanceId, static_cast<std::int32_t>(mask)}}});
    }
}

/// The next place in the row in which the team bots wait: right of where players arrive, beyond the room that a
/// team's followers take behind their leader there, and far enough apart and from the doors that no name lies on
/// another or on a door's.
CPoint nextLobbySpot(World& world, const MAP_INFO& lobby) {
    // Exactly 240 apart is far enough, as the comparison is strict.
    const auto near = [](int x, float other) { return std::abs(static_cast<float>(x) - other) < kLobbySpacing; };
    const auto isFree = [&](int x) {
        for (const HOTSPOT_INFO& door : tables().hotspot.getSpotInfoByMap(lobby.id)) {
            if (near(x, door.position.x)) return false;
        }
        for (Account& other : world.accounts()) {
            const Whereabouts& place = other.state<Whereabouts>();
            if (other.isBot() && place.mapId == lobby.id && near(x, static_cast<float>(place.position.x))) return false;
        }
        return true;
    };
    // With the arrival at x 500 and no doors, the first bot stands at 980. The next one finds 980
    // and 1100 too near and takes 1220, as the search moves on by 120 at a time.
    int x = lobby.arrival[0] + 2 * kLobbySpacing;
    while (!isFree(x)) x += kLobbySpacing / 2;
    return {x, lobby.arrival[1]};
}

Account& addTeamBot(World& world, std::string_view name, int heroId, int level, int vipLevel) {
    const MAP_INFO* lobby = tables().map.getMapInfo(lobbyMap());
    // Worked out before the account is added, so the search measures against the earlier bots
    // alone.
    const std::optional<CPoint> spot = lobby ? std::optional(nextLobbySpot(world, *lobby)) : std::nullopt;
    Account& bot = world.addAccount("", I18N::Utf8ToAnsi(name), heroId);
    bot.vipLevel = vipLevel;
    Party& party = bot.state<Party>();
    party.heroes[heroId] = {heroId, RecruitState::Recruited, level, 0, 4};
    // A second hero for companionOf to pick, four levels lower but at least at level 1: hero 3 at
    // level 45 comes with hero 13 at level 41.
    party.heroes[10 + heroId] = {10 + heroId, RecruitState::Recruited, std::max(level - 4, 1), 0, 7};
    if (spot) bot.state<Whereabouts>() = {lobby->id, *spot};
    return bot;
}

}  // namespace

int Room::memberCount() const {
    return static_cast<int>(std::ranges::count_if(members, [](std::int64_t code) { return code > 0; }));
}

// The new room has no members and nobody is told of it. The caller has to seat someone, which
// announces it; leaveRoom, which removes rooms, works from a member.
Room& openRoom(World& world, std::string name, std::string password) {
    Rooms& all = rooms(world);
    const int id = ++all.lastId;
    Room& room = all.byId[id];
    room.id = id;
    room.name = std::move(name);
    room.password = std::move(password);
    return room;
}

Room* findRoom(World& world, int roomId) {
    auto& all = rooms(world).byId;
    const auto found = all.find(roomId);
    return found == all.end() ? nullptr : &found->second;
}

int roomIdOf(Account& account) {
    return account.state<Membership>().roomId;
}

// Without a lobby map no bots are made, so callHelper finds no helper later and a lone player
// stays alone.
void formBotTeams(World& world) {
    if (lobbyMap() == 0) return;
    Room& open = openRoom(world, "Cloud Walkers", "");
    seat(world, open, 0, addTeamBot(world, "Hermit Lu", 3, 45, 2));

    // Its leader sits in the second place, and its first member is below the first floor's level.
    Room& locked = openRoom(world, I18N::Utf8ToAnsi("白鹤堂"), std::string(kBotRoomPassword));
    seat(world, locked, 0, addTeamBot(world, "Jade Fox", 5, 25, 0));
    seat(world, locked, 1, addTeamBot(world, "白鹤", 4, 38, 5));
    locked.leaderIndex = 1;
    // seat has announced the room with seat 0 as its leader, so the changed index has to be sent
    // again.
    tellEveryone(world, locked);

    // The helpers stay on this list for good. callHelper passes over one who is in a room and can
    // pick him again once he has left.
    world.state<Helpers>().push_back(&addTeamBot(world, "游侠", 1, 50, 1));
    world.state<Helpers>().push_back(&addTeamBot(world, "Misty Lotus", 6, 44, 3));
}

void installTeams(World& world) {
    world.on(listTeams);
    world.on(createTeam);
    world.on(joinTeam);
    world.on(fastJoin);
    world.on(leaveTeam);
    world.on(changeLeader);
    world.on(swapPlaces);
    world.on(chooseHero);
    world.on(fightFloor);
    world.on(endFight);
    world.on(resetFloor);
    world.state<Travelled>().add(bringTeam);
    world.loggedIn.add([](Account& account) {
        sendProgress(account);
        if (Room* room = roomOf(account)) {
            sendPlaces(account.world, *room);
            sendFinished(account.world, *room);
        }
    });
    // Logging out counts as leaving, so no room is left waiting for a leader who has gone.
    world.loggedOut.add(leaveRoom);
    world.dayBegan.add([](Account& account) {
        // A fresh record restores the two free resets and clears the paid count and the finished
        // floors in one step.
        account.state<TeamProgress>() = {};
        sendProgress(account);
    });
}

}  // namespace qiv::devserver
