#pragma once

#include <cstdint>

#include "engine/controls/Button.h"
#include "ui/CPanel.h"
#include "windows/common/ItemContext.h"
#include "windows/common/ItemDescription.h"

namespace qiv {

struct CUserItem;

/// Describes one item, and offers what can be done with it where it lies.
class CItemInfoTooltipPanel final : public CPopupPanel {
public:
    /// One thing that a button can offer: its look and what it does.
    struct Offer;

    static Ref<CPanel> createPanel();

    /// Another player's item is shown without buttons.
    void setItemInfo(ItemContext context, std::int64_t code, bool otherPlayer = false);
    void setItemPointer(ItemContext context, const CUserItem* record);

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    void describe(const ITEM_INFO* info, const ItemDetails& details);
    void describe(const CUserItem* item);
    void describeShopItem(int itemId);
    void offerActionsOn(const CUserItem& item, ItemContext context);
    void updatePanelSize();

    Ref<Node> mNodePanel, mItemPanelBg, mItemText, mItemButtons;
    Ref<Sprite> mItemIcon;
    Ref<Label> mItemName, mItemDesc;
    Ref<Button> mChangeBtn, mOperateBtn, mShowBtn, mDropBtn;

    /// What the buttons act on: an item's code, or its id where nobody owns it.
    std::int64_t subject_ = 0;
    const Offer* operation_ = nullptr;
    const Offer* change_ = nullptr;
};

using CItemInfoTooltipPanel_Loader = LayoutLoader<CItemInfoTooltipPanel>;

}  // namespace qiv
