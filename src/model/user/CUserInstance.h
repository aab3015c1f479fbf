#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Scope.h"

namespace qiv {

struct InstanceFightResultPush;

struct UserInstanceFloor {
    int floor = 0;
    int bestStars = 0;  ///< 0 while it has never been passed.
    bool canFight = true;
};

/// What one automatic fight brought, in the words of the automatic-fight windows.
struct AutoFightResult {
    std::string experience;
    std::string drops;  ///< Mark-up.
};

/// The plain values of `CUserInstance`, which a logout resets as a whole.
struct InstanceRecord {
    // The instance that the server last described.
    int instanceId = 0;
    int openFloorCount = 0;
    int eliteResetsUsed = 0;
    int instanceStars = 0;     ///< 0 without a rating.
    int ratingRewardFlag = 0;  ///< Not 0 when the rating's reward cannot be taken.
    std::map<int, UserInstanceFloor> floors;

    // Automatic fighting. Its windows fill these in, then call `setAutoFighting`.
    bool autoFighting = false;
    int autoInstanceId = 0;
    std::vector<int> autoFloors;  ///< One floor, or those chosen of an elite instance.
    int autoRemaining = 0;
    std::int64_t nextAutoFightTime = 0;  ///< Server time.
    std::vector<AutoFightResult> autoResults;
};

/// The instance that the player is looking at, the way to it, and automatic fighting.
class CUserInstance : public InstanceRecord {
public:
    static constexpr int kAutoFightSeconds = 10;

    /// While automatic fighting runs, these two open its window instead.
    void openMainInstance(int id) const;
    void openEliteInstance() const;
    void fightInstance(int floor) const;
    void findPathToInstance(int id) const;

    /// True, with a hint, when automatic fighting keeps the player from leaving the map.
    bool checkAutoFightStateLimit() const;
    /// The first fight is asked for `kAutoFightSeconds` after the start.
    void setAutoFighting(bool on);
    void addInstanceResult(const InstanceFightResultPush& result);

    /// Made when it is not yet known.
    UserInstanceFloor& getFloor(int floor);
    /// The best result never falls.
    void updateFloorState(int floor, int stars, bool canFight);
    /// The floors that have been passed and are not used up for today.
    std::vector<int> getEliteCanFightFloors() const;
    bool hasEliteCanFightFloor() const { return !getEliteCanFightFloors().empty(); }
    void resetEliteCanFightState();
    void clearFloors() { floors.clear(); }

    void dayReset();
    void clear();

private:
    void onUpdateTime();
    int nextAutoFloor() const;
    void openAutoFightWindow() const;

    Scope scope_;
};

}  // namespace qiv
