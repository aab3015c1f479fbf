#pragma once

#include "windows/common/BattleResultPanel.h"

namespace qiv {

/// How a fight with the world boss ended, and what it brought.
class CBoss_WarLostPanel final : public BattleResultPanel {
public:
    static Ref<CPanel> createPanel();

    /// A kind above 0 is a victory.
    void setPanelType(int kind);

private:
    void bind(LayoutBinder& layout) override;

    Ref<Sprite> mTitle;
    Ref<Node> mItemList;
};

using CBoss_WarLostPanel_Loader = LayoutLoader<CBoss_WarLostPanel>;

}  // namespace qiv
