#pragma once

#include <array>
#include <string>

#include "configs/ConfigTable.h"
#include "engine/Geometry.h"

namespace qiv {

enum class MapType { TeamInstance = 3, TeamInstanceFloor = 4 };

/// Where the player may stand. Unlike every point of these tables it is kept as the file has it, unconverted.
struct WalkArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct MAP_INFO {
    int id = 0;
    std::string name;
    MapType type{};
    int town = 0;
    std::array<int, 2> arrival{};
    int levelLimit = 0;
    WalkArea walkArea;
    std::string imageFolder;  ///< Under "images/map/".
    Vec2 point;
    bool hidden = false;
    bool noTravel = false;
    bool teamOnly = false;
};

class MapConfig final : public KeyedTable<MapConfig, MAP_INFO> {
public:
    static constexpr TableFormat kFormat{.file = "data/Map_conf.csv", .leastFields = 15};

    const MAP_INFO* getMapInfo(int id) const { return find(id); }
    bool isTeamInstanceMap(int id) const { return hasType(id, MapType::TeamInstance); }
    bool isTeamInstanceFloorMap(int id) const { return hasType(id, MapType::TeamInstanceFloor); }

private:
    void parseRow(const TableRow& row) override;
    bool hasType(int id, MapType type) const;
};

struct NPC_INFO {
    int id = 0;
    std::string name;
    std::string picture;  ///< The base name of the NPC's pictures and layout.
    int shop = 0;
    std::string greeting;
};

class NPCConfig final : public KeyedTable<NPCConfig, NPC_INFO> {
public:
    static constexpr TableFormat kFormat{.file = "data/Npc_conf.csv", .leastFields = 5};

    const NPC_INFO* getNPCInfo(int id) const { return find(id); }

private:
    void parseRow(const TableRow& row) override;
};

struct NPC_LOCATION {
    int npcId = 0;
    int mapId = 0;
    Vec2 position;
};

struct MAP_NPC_INFO {
    int mapId = 0;
    std::vector<NPC_LOCATION> locations;
};

class MapNPCConfig final : public KeyedTable<MapNPCConfig, MAP_NPC_INFO> {
public:
    static constexpr TableFormat kFormat{
        .file = "data/Npcposition_conf.csv", .leastFields = 4, .repeats = Repeats::LastWins};

    const MAP_NPC_INFO* getMapNPCInfo(int mapId) const { return find(mapId); }
    /// The last placement of an NPC, which may stand on several maps.
    const NPC_LOCATION* getNPCLocation(int npcId) const { return lookUp(byNpc_, npcId); }

private:
    void parseRow(const TableRow& row) override;

    std::map<int, NPC_LOCATION> byNpc_;
};

/// A door or transport on a map.
struct HOTSPOT_INFO {
    int id = 0;
    int mapId = 0;
    std::array<int, 2> arrival{};
    Vec2 position;
    Size size;
    int targetMap = 0;
    int level = 0;
    std::string name;
    std::string title;
    std::string effect;  ///< An animation under "images/effect/".
    Vec2 targetPosition;
    bool door = false;
    int instanceId = 0;  ///< Above 0: the instance whose window opens on arrival.
};

class HotspotConfig final : public KeyedTable<HotspotConfig, HOTSPOT_INFO> {
public:
    static constexpr TableFormat kFormat{.file = "data/Hotspot_conf.csv", .leastFields = 13};

    const HOTSPOT_INFO* getSpotInfo(int id) const { return find(id); }
    std::span<const HOTSPOT_INFO> getSpotInfoByMap(int mapId) const { return lookUpList(byMap_, mapId); }
    const HOTSPOT_INFO* getSpotInfoByInstance(int instanceId) const { return lookUp(byInstance_, instanceId); }

    /// The hot spot with the lowest id that leads to the map; 0 when none does.
    int getEnterDoorHotspotID(int mapId) const;
    /// The first hot spot listed for the map; 0 when it has none.
    int getOutDoorHotspotID(int mapId) const;

private:
    void parseRow(const TableRow& row) override;

    std::map<int, std::vector<HOTSPOT_INFO>> byMap_;
    std::map<int, HOTSPOT_INFO> byInstance_;
};

}  // namespace qiv
