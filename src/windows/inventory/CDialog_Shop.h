#pragma once

#include <vector>

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "ui/CDialog.h"
#include "ui/Pager.h"
#include "windows/inventory/CHero_Shop_Panel.h"

namespace qiv {

/// The shop in town: what it offers, and what the player has sold and may buy back. The bag stands beside it, and
/// the tooltips of the bag's items sell while it is open.
class CDialog_Shop final : public CDialog {
public:
    enum class Tab { Deal, BuyBack };

    /// Pages of 2 columns and 4 rows; no more pages than there are dots.
    static constexpr int kColumns = 2;
    static constexpr int kRows = 4;
    static constexpr int kMostPages = 15;
    /// The buy-back list has room for one page more than it needs.
    static constexpr int kBuyBackPages = 2;

    CDialog_Shop() : CDialog(DialogTypeId::Shop) {}
    static Ref<CDialog> createDialog(int, int);

    Tab tab() const { return tab_; }
    const std::vector<Ref<CHero_Shop_Panel>>& cells() const { return cells_; }

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;

    void updateShopBusinessPanel();
    void updateShopBuyBackPanel();
    void setShopPanelIdPos(int pages);
    void updateShopBuyBackItem();
    void showTab(Tab tab);
    void clearCells();
    CHero_Shop_Panel* addCell(ItemContext context, std::int64_t code);

    Ref<ScrollView> mScrollView;
    Ref<Node> mNodePanel;
    Ref<Node> mDealLabel, mBuyBackLabel;
    Ref<Label> mShopTip;
    Ref<Button> mCloseBtn;

    Pager pager_;
    Ref<PageDots> dots_;
    std::vector<Ref<CHero_Shop_Panel>> cells_;
    Tab tab_ = Tab::Deal;
};

using CDialog_Shop_Loader = LayoutLoader<CDialog_Shop>;

}  // namespace qiv
