#pragma once

#include "engine/Scope.h"
#include "model/user/AlchemyTripod.h"

#include <array>
#include <cstdint>
#include <string>

namespace qiv {

/// The player's furnaces and fire, and the furnaces of the friend being visited.
class CUserAlchemyManager {
public:
    static constexpr int kStoveCount = 9;
    using Stoves = std::array<AlchemyTripod, kStoveCount>;

    CUserAlchemyManager();

    /// Whose furnaces are shown. Whoever asks for them sets these first.
    std::int64_t viewedUserCode = 0;
    std::string viewedUserName;

    int refreshCount = 0;
    int stealsLeft = 0;
    int addWoodLeft = 0;
    int fireCount = 0;
    int fireBought = 0;
    std::int64_t fireRefillEnd = 0;  ///< Server time at which one more fire comes; 0 for none.
    Stoves ownStoves;
    Stoves viewedStoves;

    /// The quality that the next pill of a type will have; 0 for an unknown type.
    int pillQuality(int pillType) const;
    /// Answers false, and changes nothing, for an unknown type.
    bool setPillQuality(int pillType, int quality);

    /// Null for an index that names no furnace.
    AlchemyTripod* ownStove(int index);
    AlchemyTripod* viewedStove(int index);
    /// The furnaces of `viewedUserCode`, be that the player or a friend.
    Stoves& shownStoves();

    bool isSelf() const;
    /// Own furnaces that are open and idle.
    int getEmptyCount() const;
    /// Own furnaces whose pill is ready.
    int getGainCount() const;

    void initFireCD(int seconds);
    void useFireCount(int spent);

    /// Runs the countdowns on the client, so that furnaces change without a reply.
    void startSchedule();
    /// Has the navigation spark look at the furnaces again.
    void updateAlchemySchedule() const;

    void dayReset();
    void clear();

private:
    void onUpdateTime();
    void refillFire();

    std::array<int, 2> pillQualities_{};
    Scope scope_;
};

}  // namespace qiv
