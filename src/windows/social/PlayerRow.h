#pragma once

#include <cstdint>
#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/TapCell.h"

namespace qiv {

/// What a player row shows of someone.
struct PlayerLine {
    std::int64_t userCode = 0;
    int iconHeroId = 0;
    std::string name;  ///< UTF-8.
    int vipLevel = 0;
    int level = 0;
};

/// A row of "UIRES/Friend_Panel.ccbi": a player's icon, name, level and VIP level, a background and two marks at the
/// right, which the friends and the match-making lists use each in their own way. A tap that stays a tap calls
/// `onSingleClick`.
class PlayerRow : public TapCell {
public:
    std::int64_t userCode() const { return userCode_; }
    const std::string& name() const { return name_; }

protected:
    void bind(LayoutBinder& layout) override;
    void onTap(const Touch&) override { onSingleClick(); }
    virtual void onSingleClick() = 0;

    /// A user code of 0 or below leaves the row empty, and answers false.
    bool showPlayer(const PlayerLine& player);

    Ref<Sprite> mBg, mIcon, mVipIcon, mAddChai, mHand;
    Ref<Label> mName, mLevelStr;

private:
    std::int64_t userCode_ = -1;
    std::string name_;
};

}  // namespace qiv
