#pragma once

#include <map>

#include "devserver/World.h"

namespace qiv::devserver {

inline constexpr std::size_t kTeamPlaces = 9;
/// The password of the bots' locked room.
inline constexpr std::string_view kBotRoomPassword = "crane";

/// A hero on the team's grid.
struct TeamPlace {
    std::int64_t ownerCode = 0;  ///< 0 for an empty place.
    int heroId = 0;
};

/// A team room of up to three, and the grid on which its members' heroes fight.
struct Room {
    int id = 0;
    std::string name;      ///< GB18030.
    std::string password;  ///< Empty for an open room.
    std::array<std::int64_t, 3> members{};
    std::size_t leaderIndex = 0;
    std::array<TeamPlace, kTeamPlaces> places{};
    int nextMonster = 0;  ///< The group of the floor that the team fights next.

    int memberCount() const;
};

/// Floors finished today, bit f for floor f, by instance, and the resets of the day.
struct TeamProgress {
    static constexpr int kFreeResetsADay = 2;

    std::map<int, std::uint32_t> finished;
    int freeResetsLeft = kFreeResetsADay;
    int paidResetsUsed = 0;
};

Room& openRoom(World& world, std::string name, std::string password);
Room* findRoom(World& world, int roomId);
/// 0 for none.
int roomIdOf(Account& account);

}  // namespace qiv::devserver
