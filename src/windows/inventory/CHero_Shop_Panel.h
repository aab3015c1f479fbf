#pragma once

#include <cstdint>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/TapCell.h"
#include "windows/common/ItemContext.h"

namespace qiv {

/// A line of the shop: an offer of the shop, or an item that the player has sold. A tap opens its tooltip, whose
/// button buys it.
class CHero_Shop_Panel final : public TapCell {
public:
    /// Null without the layout.
    static Ref<CHero_Shop_Panel> createPanel();

    /// `code` is an item id for an offer (`ItemContext::Shop`) and an item's code for one sold
    /// (`ItemContext::Recover`). What names nothing leaves the cell empty.
    void setItemInfo(ItemContext context, std::int64_t code);
    ItemContext context() const { return context_; }
    std::int64_t code() const { return code_; }

private:
    void bind(LayoutBinder& layout) override;
    void onTap(const Touch& touch) override;
    void show(const struct ITEM_INFO& info, int moneyType, int price);

    Ref<Sprite> mGoodsIcon;
    Ref<Label> mGoodsName, mPriceNum, mItemCount;

    ItemContext context_ = ItemContext::None;
    std::int64_t code_ = 0;
};

using CHero_Shop_Panel_Loader = LayoutLoader<CHero_Shop_Panel>;

}  // namespace qiv
