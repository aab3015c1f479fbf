#pragma once

#include "windows/common/BattleResultPanel.h"

namespace qiv {

/// Victory or defeat, for every fight that has no rewards to show.
class CInstance_WarLostPanel final : public BattleResultPanel {
public:
    static Ref<CPanel> createPanel();

    /// A kind above 0 is a victory.
    void setPanelType(int kind) { showTitle(*mTitle, kind > 0); }

private:
    void bind(LayoutBinder& layout) override;
    void leave() override;

    Ref<Sprite> mTitle;
};

using CInstance_WarLostPanel_Loader = LayoutLoader<CInstance_WarLostPanel>;

}  // namespace qiv
