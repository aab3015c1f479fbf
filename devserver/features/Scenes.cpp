/*
 * Keeps track of where each character is and shows the players on a map to one another. Client
 * requests and the world's login and logout events come down to a few steps: vanish tells the
 * neighbours of a departure, appear sends the map and introduces the newcomer, and walkTo passes
 * on a walk. enterMap runs vanish and appear around the change of map. The shared state is each
 * account's Whereabouts, whose mapId decides who is told.
 */
#include "devserver/features/Scenes.h"

#include <fmt/format.h>

#include "configs/ConfigCenter.h"
#include "devserver/features/Chat.h"
#include "devserver/features/Features.h"
#include "devserver/features/Guilds.h"
#include "devserver/features/Heroes.h"
#include "protocol/SceneMessages.h"

namespace qiv::devserver {
namespace {

constexpr int kWalkingSpeed = 400;

CPoint toPoint(const std::array<int, 2>& pair) {
    return {pair[0], pair[1]};
}

// Derived from seatedSince alone, so there is no second flag to keep in step.
ScenePlayerState stateOf(Account& account) {
    return account.state<Whereabouts>().seatedSince ? ScenePlayerState::Seated : ScenePlayerState::Standing;
}

Protocol_ScenePlayerInfo figureOf(Account& account) {
    const Guild* guild = guildOf(account);
    return {.userCode = account.code,
            .nickname = account.name,
            .heroId = account.heroId,
            .level = toByte(levelOf(account)),
            .guildName = guild ? guild->name : "",
            .group = toByte(account.group),
            .state = stateOf(account),
            .speed = kWalkingSpeed,
            .position = account.state<Whereabouts>().position};
}

void tellNeighbours(Account& account, const auto& message) {
    for (const Account* neighbour : neighboursOf(account)) neighbour->send(message);
}

// The client gets the map before the players on it. The handlers of MapEntered run last, so what
// they send finds the map already there.
void appear(Account& account) {
    const Whereabouts& place = account.state<Whereabouts>();
    account.send(UserSceneInfoPush{place.mapId, place.position, kWalkingSpeed});
    ScenePlayerListPush players;
    for (Account* neighbour : neighboursOf(account)) players.records.push_back(figureOf(*neighbour));
    account.sendBatches(players);
    account.send(SceneNpcListPush{});
    tellNeighbours(account, ScenePlayerEnterPush{figureOf(account)});
    account.world.state<MapEntered>()(account);
}

/// Sitting earns experience, paid on standing up.
void rest(Account& account, const ScenePlayerRestRequest& request) {
    auto& since = account.state<Whereabouts>().seatedSince;
    // A request for the present state ends here, so sitting down twice does not restart the clock.
    if (request.seated == since.has_value()) return;
    // On sitting down the time is zero, as since is still empty. On standing up the VIP row caps
    // it: seated from 1000 to 1500 with a sitdownTime of 300 counts as 300.
    const int seconds =
        std::min(World::now() - since.value_or(World::now()), tables().vip.getCurrentVIP(account.vipLevel).sitdownTime);
    // Changed before the push, because stateOf reads this field.
    since = request.seated ? std::optional(World::now()) : std::nullopt;
    tellNeighbours(account, ScenePlayerStateUpdatePush{account.code, stateOf(account)});
    if (const int exp = GlobalConfig::sitdownExps(seconds, levelOf(account)); exp > 0)
        grantExp(account, mainHero(account), exp);
}

void vanish(Account& account) {
    // Standing up comes first, so the rest is paid before enterMap overwrites seatedSince.
    rest(account, {.seated = false});
    tellNeighbours(account, ScenePlayerLeavePush{account.code});
}

void move(Account& account, const ScenePlayerMoveRequest& request) {
    walkTo(account, request.target);
}

void arrive(Account& account, const ScenePlayerArriveRequest& request) {
    // Nothing is sent, as walkTo gave the neighbours the target when the walk began.
    account.state<Whereabouts>().position = request.position;
}

void travel(Account& account, const MAP_INFO& map, CPoint arrival) {
    if (levelOf(account) >= map.levelLimit) {
        enterMap(account, map.id, arrival);
        return account.world.state<Travelled>()(account);
    }
    tellPlayer(account, fmt::format("The way to {} opens at level {}.", map.name, map.levelLimit));
}

/// The id is that of a door on the player's map, or of a map chosen on the world map.
void click(Account& account, const ScenePlayerClickRequest& request) {
    // Doors are looked up first. A door on some other map ends the click and is not tried as a map
    // id.
    if (const HOTSPOT_INFO* door = tables().hotspot.getSpotInfo(request.targetId)) {
        const MAP_INFO* map = tables().map.getMapInfo(door->targetMap);
        if (map && door->mapId == account.state<Whereabouts>().mapId) travel(account, *map, toPoint(door->arrival));
    } else if (const MAP_INFO* map = tables().map.getMapInfo(request.targetId); map && !map->noTravel) {
        travel(account, *map, toPoint(map->arrival));
    }
}

void startInTown(Account& account) {
    Whereabouts& place = account.state<Whereabouts>();
    // Without a row for the map the position stays at its default.
    if (const MAP_INFO* town = tables().map.getMapInfo(place.mapId)) place.position = toPoint(town->arrival);
}

}  // namespace

std::vector<Account*> neighboursOf(Account& account) {
    std::vector<Account*> neighbours;
    for (Account& other : account.world.accounts()) {
        const bool near = other.state<Whereabouts>().mapId == account.state<Whereabouts>().mapId;
        // Accounts are compared by address, which leaves out the account itself.
        if (near && &other != &account && other.isOnline()) neighbours.push_back(&other);
    }
    return neighbours;
}

void enterMap(Account& account, int mapId, CPoint position) {
    // Must run while mapId is still the old one, since neighboursOf goes by it. An account that is
    // offline moves silently, and appear introduces it at the next login.
    if (account.isOnline()) vanish(account);
    account.state<Whereabouts>() = {mapId, position};
    if (account.isOnline()) appear(account);
}

void walkTo(Account& account, CPoint target) {
    account.state<Whereabouts>().position = target;
    tellNeighbours(account, ScenePlayerMovePush{account.code, target, kWalkingSpeed});
}

void installScenes(World& world) {
    world.on(move);
    world.on(arrive);
    world.on(rest);
    world.on(click);
    world.created.add(startInTown);
    world.loggedIn.add(appear);
    world.loggedOut.add(vanish);
    world.levelledUp.add([](Account& account) {
        tellNeighbours(account, ScenePlayerStateUpdatePush{account.code, stateOf(account), true});
    });
}

}  // namespace qiv::devserver
