#pragma once

#include <vector>

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "ui/CDialog.h"
#include "ui/Pager.h"
#include "windows/common/HeroTabs.h"
#include "windows/inventory/CHero_Strengthen_Panel.h"

namespace qiv {

/// Strengthens one piece of equipment by a level a time: a tab for each hero lists what the hero wears, and the last
/// tab the equipment in the bag. The strengthened piece stays chosen, and a flare shows that it worked.
class CDialog_Strengthen final : public CDialog, public StrengthenPanelDelegate {
public:
    /// The tag of the bag's tab: no hero has this id.
    static constexpr int kBagTab = 0;
    static constexpr int kColumns = 2;
    static constexpr int kRows = 4;
    static constexpr int kMostPages = 10;

    CDialog_Strengthen() : CDialog(DialogTypeId::Strengthen) {}
    static Ref<CDialog> createDialog(int, int);

    std::int64_t selectedItemCode() const { return selectedCode_; }
    const std::vector<Ref<CHero_Strengthen_Panel>>& cells() const { return cells_; }

    /// The price of the next level, as the window shows it.
    static std::string priceText(int price);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;

    void HeroTitleListInit();
    void getHeroEquitmentList(int heroId);
    void getPackageEquitmentList();
    void showList(const std::vector<std::int64_t>& codes);
    void setpPanelIdIconPos(int pages);
    void addItem_Panel(std::int64_t code);
    void TouchStrengthenPanelEvent(CHero_Strengthen_Panel* cell) override;
    void SelectedStrengthenItem(const CHero_Strengthen_Panel* cell);
    void ShowSelectedItemInfo(std::int64_t code);
    void showDetails(bool shown);
    void OnClickStrengthenCallBack();
    void onItemChange(const Payload& payload);
    void playUpgradeEffect();

    Ref<ScrollView> mStrengthenScrollView;
    Ref<Node> mNodePanel;
    Ref<Sprite> mStrengthenItem;
    Ref<Label> mGoodsName, mItemGrade, mStrengthenInfo, mStrengthenPrice;
    Ref<Button> mStrengthenBtn, mCloseBtn;

    HeroTabs tabs_;
    Pager pager_;
    Ref<PageDots> dots_;
    std::vector<Ref<CHero_Strengthen_Panel>> cells_;
    std::int64_t selectedCode_ = 0;
    /// Names of the qualities that lists do not colour keep it.
    Color layoutNameColour_;
};

using CDialog_Strengthen_Loader = LayoutLoader<CDialog_Strengthen>;

}  // namespace qiv
