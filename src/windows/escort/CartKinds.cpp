/*
 * Looks up a cart's table entry and picks its name colour by quality.
 */
#include "windows/escort/CartKinds.h"

#include "configs/ConfigCenter.h"
#include "engine/Log.h"

namespace qiv {

const ESCORT_INFO* expectCartKind(int quality) {
    const ESCORT_INFO* kind = tables().escort.getEscortInfo(quality);
    softAssert(kind != nullptr, "CBaiXian_Panel::onUpdateStatus, invalid escort type.");
    return kind;
}

Color cartColor(int quality) {
    constexpr std::array kLesserCarts{colors::white, colors::green, colors::cyan, colors::magenta};
    // Quality 1 reads index 0, white, and 4 reads index 3, magenta; the rest are yellow.
    return quality >= 1 && quality < kBestCart ? kLesserCarts[quality - 1] : colors::yellow;
}

}  // namespace qiv
