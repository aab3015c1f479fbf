#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/CPanel.h"
#include "ui/PanelSlot.h"

namespace qiv {

/// Explains a window, beside its help button.
class CHelpTip_Panel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();

    /// Grows the panel by the description's height. An id without a description leaves it as it is.
    void setHelpTipInfo(HelpTipId id);

private:
    void bind(LayoutBinder& layout) override;

    Ref<Label> mName;
    Ref<Label> mDesc;
    Ref<Node> mNodePanel;
    Ref<NineSlice> mItemPanelBg;
};

}  // namespace qiv
