/*
 * Tells whether the marriage tree may still be tended and wipes the marriage, with or without
 * today's count.
 */
#include "model/user/CUserSocial.h"

#include "configs/ConfigCenter.h"

namespace qiv {

bool CUserSocial::canGrow() const {
    return marriageId != 0 && growCount < tables().marry.getMaxGrowCount(marriageLevel);
}

void CUserSocial::clearMarriage() {
    // Taken first, because clear() resets the count as well.
    const int grownToday = growCount;
    clear();
    growCount = grownToday;
}

void CUserSocial::clear() {
    *this = {};
}

}  // namespace qiv
