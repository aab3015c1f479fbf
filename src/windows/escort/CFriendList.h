#pragma once

#include "engine/controls/ScrollView.h"
#include "ui/CPanel.h"

namespace qiv {

/// The players who may be asked to guard the next cart.
class CFriendList final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;

    void UpdateFriendList();

    Ref<ScrollView> mScrollView;
};

using CFriendList_Loader = LayoutLoader<CFriendList>;

}  // namespace qiv
