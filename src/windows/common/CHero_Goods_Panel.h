#pragma once

#include <cstdint>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/TapCell.h"
#include "windows/common/ItemContext.h"

namespace qiv {

struct CUserItem;

/// The square cell that every item grid is made of, 72 points a side and anchored at its lower left corner.
/// It observes nothing: its owner says what it shows. A tap opens the item's tooltip and posts ITEM_SELECT_CHANGE.
class CHero_Goods_Panel final : public TapCell {
public:
    /// `slot` is the cell's position in its container, on its hero or in its recipe. Null without the layout.
    static Ref<CHero_Goods_Panel> createPanel(ItemContext context, int slot);

    void setContainerType(ItemContext context, int slot);
    /// A code that names no item clears the cell.
    void setItemInfo(std::int64_t code, bool otherPlayer = false);
    /// The owner keeps `record` alive while the cell shows it.
    void setItemPointer(const CUserItem* record);
    void updateItem(const CUserItem* record);
    void clear();

    /// A cell that is not active shows a lock: its position has not been bought yet.
    void setActivateItem(bool active) { mLock0->setVisible(!active); }
    bool isActive() const { return !mLock0->isVisible(); }
    void setSelected(bool selected) { mSelectedBox->setVisible(selected); }
    bool isSelected() const { return mSelectedBox->isVisible(); }
    std::int64_t itemCode() const { return code_; }

    /// Above 0, the count reads "have/need". Set it before the item.
    int requiredCount = 0;

private:
    void bind(LayoutBinder& layout) override;
    void onTap(const Touch& touch) override;

    void updateStaticItem();
    void showIcon(const Ref<SpriteFrame>& icon);
    bool openTooltip();
    void offerPositions() const;

    Ref<Sprite> mGoodsBg0, mGoodsHide0, mGoods0, mLock0, mSelectedBox, mHeChengBtn;
    Ref<Label> mGoodsNum0;

    ItemContext context_ = ItemContext::None;
    int slot_ = 0;
    std::int64_t code_ = 0;
    bool otherPlayer_ = false;
    const CUserItem* record_ = nullptr;
};

using CHero_Goods_Panel_Loader = LayoutLoader<CHero_Goods_Panel>;

}  // namespace qiv
