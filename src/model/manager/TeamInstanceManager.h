#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace qiv {

/// One place of the formation in which a team fights.
struct TeamHeroSlot {
    std::int64_t ownerCode = 0;  ///< 0 for an empty place.
    std::string ownerName;
    int heroId = -1;
    int level = 0;
    int fightLevel = 0;
    std::uint32_t color = 0;  ///< 0xRRGGBB, the same for all heroes of one owner.
};

/// The team's formation, who has finished which floor, and the checks before entering one.
class TeamInstanceManager {
public:
    static constexpr std::size_t kSlotCount = 9;

    static TeamInstanceManager& sharedManager();

    int freeResetsLeft = 0;
    int paidResetsUsed = 0;
    std::array<TeamHeroSlot, kSlotCount> heroSlots;

    /// Asks the player first, naming the price once the free resets are spent.
    void requestReset(int instanceId, int floor) const;
    /// Attacks the monster when it is near, and walks up to it otherwise.
    void fightMonster(std::int64_t monsterCode) const;

    /// Whether the player may lead the team into the floor; a hint says why not.
    bool gotoInstanceCheck(int instanceId, int floor) const;
    /// Whether every member may enter; `reason` names the first who may not.
    bool checkInstanceAllowEnter(int instanceId, int floor, std::string& reason) const;
    void findInstancePath(int instanceId, int floor) const;

    bool checkInstanceFinishState(std::int64_t userCode, int instanceId, int floor) const;
    /// Bit f of the mask stands for floor f.
    void updateFinishState(std::int64_t userCode, int instanceId, std::uint32_t floorMask);
    void clearFinishState();

    void finishSwapHeroPos(std::uint8_t first, std::uint8_t second);
    void updateHeroColor();
    /// The hero that the player brings besides the main hero; 0 for none.
    int getMySelectedHeroId() const;

    void clear();

private:
    std::map<std::pair<std::int64_t, int>, std::uint32_t> finishedFloors_;
};

}  // namespace qiv
