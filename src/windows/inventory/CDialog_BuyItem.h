#pragma once

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "ui/CDialog.h"
#include "ui/widgets/CountSlider.h"

namespace qiv {

/// Buys copper or energy with spirit stones, as many times a day as the player's VIP level allows. Where the VIP level
/// allows several at once, a slider and +/- choose how many.
class CDialog_BuyItem final : public CDialog {
public:
    enum class Kind { Copper = 0, Energy = 1 };
    static constexpr int kEnergyPerPurchase = 180;

    CDialog_BuyItem() : CDialog(DialogTypeId::BuyItem) {}
    /// `kind` 1 buys energy, any other copper.
    static Ref<CDialog> createDialog(int kind, int);

    int count() const { return count_; }
    int left() const { return left_; }

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    void setBuyItemInfo(int kind);
    void updateBuyItemInfo();
    void updateBuyedItemInfo();
    void updateOkBuyItemInfo();
    void changeCount(int by);

    Ref<Sprite> mTitle;
    Ref<Label> mBuyNum, mGetTip, mGetNum, mCostTip, mCostNum, mResidueDegree;
    Ref<Node> mDragBg, mDragBtn;
    Ref<NineSlice> mDragItem;
    Ref<Menu> mMenu;
    Ref<Button> mOkBuyBtn, mCloseBtn;

    Kind kind_ = Kind::Copper;
    int count_ = 1;
    int left_ = 0;
    CountSlider slider_;
};

using CDialog_BuyItem_Loader = LayoutLoader<CDialog_BuyItem>;

}  // namespace qiv
