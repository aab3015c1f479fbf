/*
 * Turns the rows of the map, NPC, NPC placement and hot spot files into records, and answers a few
 * questions about them. Each `parseRow` reads its columns by fixed position and files the record
 * under its key. Placements and hot spots also go into further indexes as copies, filled row by
 * row, so their order follows the file. The look-ups at the end work on what the rows left behind.
 */
#include "configs/WorldTables.h"

#include "configs/TableRow.h"
#include "util/Saturate.h"

namespace qiv {

void MapConfig::parseRow(const TableRow& row) {
    const int id = row.integer(0);
    // The cell holds a corner and a size, and the record keeps two corners: "100|200|300|50"
    // becomes left 100, top 200, right 400, bottom 250. The sums are made in 64 bits, so they
    // cannot overflow before `saturate` brings them back to int.
    const auto [x, y, width, height] = row.numbers<4>(6);
    store(rows_, id,
          {.id = id,
           .name = row.text(1),
           .type = MapType{row.integer(2)},
           .town = row.integer(3),
           .arrival = row.numbers<2>(4),
           .levelLimit = row.integer(5),
           .walkArea = {x, y, saturate(std::int64_t{x} + width), saturate(std::int64_t{y} + height)},
           .imageFolder = row.text(7),
           .point = row.point(10),
           .hidden = row.flag(12),
           .noTravel = row.flag(13),
           .teamOnly = row.flag(14)});
}

// An id without a row has no type, so the answer is false.
bool MapConfig::hasType(int id, MapType type) const {
    const MAP_INFO* map = find(id);
    return map && map->type == type;
}

void NPCConfig::parseRow(const TableRow& row) {
    const int id = row.integer(0);
    store(rows_, id,
          {.id = id, .name = row.text(1), .picture = row.text(2), .shop = row.integer(3), .greeting = row.text(4)});
}

void MapNPCConfig::parseRow(const TableRow& row) {
    const NPC_LOCATION location{.npcId = row.integer(0),
                                .mapId = row.integer(1),
                                .position = TableRow::toDrawing(row.integer(2), row.integer(3))};
    // The first placement on a map creates its entry, and later ones append to it.
    MAP_NPC_INFO& map = rows_[location.mapId];
    map.mapId = location.mapId;
    map.locations.push_back(location);
    store(byNpc_, location.npcId, location);
}

void HotspotConfig::parseRow(const TableRow& row) {
    // The size is written as "80*60", unlike the positions, which use "|".
    const auto [width, height] = row.numbers<2>(4, "*");
    const HOTSPOT_INFO spot{.id = row.integer(0),
                            .mapId = row.integer(1),
                            .arrival = row.numbers<2>(2),
                            .position = row.point(3),
                            .size = {width, height},
                            .targetMap = row.integer(5),
                            .level = row.integer(6),
                            .name = row.text(7),
                            .title = row.text(8),
                            .effect = row.text(9),
                            .targetPosition = row.point(10),
                            .door = row.flag(11),
                            .instanceId = row.integer(12)};
    // A row that `store` turns away must not reach the two indexes either, or they would list a
    // spot that `rows_` does not hold.
    if (!store(rows_, spot.id, spot)) return;
    byMap_[spot.mapId].push_back(spot);
    // A later spot with the same instance replaces the earlier one.
    byInstance_[spot.instanceId] = spot;
}

int HotspotConfig::getEnterDoorHotspotID(int mapId) const {
    for (const auto& [id, spot] : rows_) {
        if (spot.targetMap == mapId) return id;
    }
    return 0;
}

int HotspotConfig::getOutDoorHotspotID(int mapId) const {
    const auto spots = getSpotInfoByMap(mapId);
    return spots.empty() ? 0 : spots.front().id;
}

}  // namespace qiv
