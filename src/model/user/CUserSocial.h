#pragma once

#include <cstdint>
#include <string>

namespace qiv {

enum class DivorceState { None = 0, AskedByPlayer = 1, AskedByPartner = 2 };

/// The player's marriage.
class CUserSocial {
public:
    std::int64_t marriageId = 0;  ///< 0 while single.
    int marriageLevel = 0;
    int marriageExp = 0;
    std::int64_t partnerCode = 0;
    std::string partnerName;
    int partnerIconHeroId = 0;
    int partnerExtraValue = 0;
    DivorceState divorceState = DivorceState::None;
    int growCount = 0;  ///< Times the player tended the marriage tree today.

    bool canGrow() const;
    /// Forgets the marriage, but not how often the player has tended it today.
    void clearMarriage();
    void clear();
};

}  // namespace qiv
