/*
 * Binds the parts of a player row and fills in the player's picture, name, level and VIP level,
 * keeping the code and name for the row's tap handler.
 */
#include "windows/social/PlayerRow.h"

#include "model/user/HeroPictures.h"
#include "util/I18N.h"

namespace qiv {

void PlayerRow::bind(LayoutBinder& layout) {
    layout.member("mBg", mBg);
    layout.member("mIcon", mIcon);
    layout.member("mName", mName);
    layout.member("mLevelStr", mLevelStr);
    layout.member("mVipIcon", mVipIcon);
    layout.member("mAddChai", mAddChai);
    // Bound here but not set by `showPlayer`; the derived rows decide what it shows.
    layout.member("mHand", mHand);
}

bool PlayerRow::showPlayer(const PlayerLine& player) {
    // Checked before anything is written, so a refused player changes neither the stored code nor
    // the labels.
    if (player.userCode <= 0) return false;
    userCode_ = player.userCode;
    name_ = player.name;
    mIcon->setPicture(heroPicture("icon", player.iconHeroId));
    mName->setText(player.name);
    mLevelStr->setText(formatText("%d%s", player.level, tr("PLAYERBASICINFO_LEVEL")));
    mVipIcon->setPicture(formatText("V%d.png", player.vipLevel));
    return true;
}

}  // namespace qiv
