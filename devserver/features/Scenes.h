#pragma once

#include "devserver/World.h"

namespace qiv::devserver {

/// Where a character stands; during a walk, where it is going.
struct Whereabouts {
    int mapId = 1;
    CPoint position{};
    std::optional<std::int32_t> seatedSince{};
};

/// Moves a character to a map, and tells it and everybody who sees it go or come.
void enterMap(Account& account, int mapId, CPoint position);
void walkTo(Account& account, CPoint target);
/// The others who are online on the character's map.
std::vector<Account*> neighboursOf(Account& account);

/// Told of each arrival on a map, once the client has been given the map: the place to add what else stands there.
struct MapEntered : Event<Account&> {};
/// Told of each character that has gone through a door or across the world map by its own choice.
struct Travelled : Event<Account&> {};

}  // namespace qiv::devserver
