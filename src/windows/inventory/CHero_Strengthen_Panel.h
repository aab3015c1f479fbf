#pragma once

#include <cstdint>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/TapCell.h"

namespace qiv {

class CHero_Strengthen_Panel;

/// Hears which cell the finger came down on.
class StrengthenPanelDelegate {
public:
    virtual ~StrengthenPanelDelegate() = default;
    virtual void TouchStrengthenPanelEvent(CHero_Strengthen_Panel* cell) = 0;
};

/// A piece of equipment that can be chosen for strengthening: its icon, name and grade.
class CHero_Strengthen_Panel final : public TapCell {
public:
    /// Null without the layout.
    static Ref<CHero_Strengthen_Panel> createPanel(StrengthenPanelDelegate& owner);

    /// A code of 0 or below changes nothing.
    void setItemInfo(std::int64_t code);
    void setSelectedHighlight(bool selected) { mItemSelectedBox->setVisible(selected); }
    bool isSelected() const { return mItemSelectedBox->isVisible(); }
    std::int64_t itemCode() const { return code_; }

private:
    void bind(LayoutBinder& layout) override;
    /// The choice is made as the finger comes down, so that dragging the list shows what it starts on.
    void onPressed(bool pressed) override;

    Ref<Sprite> mGoodsIcon;
    Ref<Node> mItemSelectedBox;
    Ref<Label> mGoodsName, mItemGrade;

    std::int64_t code_ = 0;
    StrengthenPanelDelegate* delegate_ = nullptr;
};

using CHero_Strengthen_Panel_Loader = LayoutLoader<CHero_Strengthen_Panel>;

}  // namespace qiv
