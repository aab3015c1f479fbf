#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/TapCell.h"

namespace qiv {

/// A row of the guard picker. A tap sends the invitation.
class CDialog_FriendItem final : public TapCell {
public:
    void setFriendItemInfo(const std::string& name, int count);
    void onSingleClick();

private:
    void bind(LayoutBinder& layout) override;
    void onTap(const Touch&) override { onSingleClick(); }
    void onPressed(bool pressed) override;

    Ref<NineSlice> mBg;
    Ref<Label> mName;
    Ref<Label> mCount;
};

using CDialog_FriendItem_Loader = LayoutLoader<CDialog_FriendItem>;

}  // namespace qiv
