#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "ui/CDialog.h"
#include "ui/widgets/ChoiceBox.h"
#include "windows/common/CHero_Goods_Panel.h"
#include "windows/common/SynthesisWindow.h"

namespace qiv {

struct COMPOSE_INFO;
struct CUserItem;
struct ITEM_INFO;

/// Upgrades a piece of equipment, carried or worn, or makes an item from a ticket, by a recipe: the base piece and the
/// result side by side, the ticket and the materials with what is held of them, and for equipment whether to keep its
/// strengthening. The item is the one that `CUserItemManager::composeItemCode` names. The hero window and the bag may
/// stand beside it.
class CDialog_Item_Synthesis final : public CDialog, public SynthesisWindow {
public:
    static constexpr int kMaterialCells = 6;

    CDialog_Item_Synthesis() : CDialog(DialogTypeId::ItemSynthesis) {}
    static Ref<CDialog> createDialog(int, int);

    void Synthesis_Item_Init() override;
    int autoBuyCost() const { return autoBuyCost_; }

private:
    /// The item to work on and its recipe; all null when one of them is missing.
    struct Work {
        const CUserItem* item = nullptr;
        const ITEM_INFO* info = nullptr;
        const COMPOSE_INFO* recipe = nullptr;
        const ITEM_INFO* result = nullptr;

        bool isEquipment() const;
        explicit operator bool() const { return result != nullptr; }
    };
    static Work work();

    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void updateItemStrengthenInfo();
    void updateItem();
    void updateSalePrice();
    void onUpdateItem(const Payload& payload);
    void onVIPChange();
    void OnClickPriceTipCallBack();
    void OnClickSynthesisCallBack();
    void OnClickAKeySynthesisCallBack();
    /// False, with the hint, when the recipe's ticket is held in neither the bag nor the warehouse.
    static bool holdsTicket(const Work& now);

    std::array<Ref<Node>, kMaterialCells> mItemIcon;
    Ref<Node> mHeChengItemIcon, mHeChengBg;
    Ref<Label> mItemDesc0, mItemDesc1;
    Ref<Sprite> mArrow;
    Ref<Button> mSynthesisBtn, mAKeySynthesiszBtn;

    std::array<Ref<CHero_Goods_Panel>, kMaterialCells> materials_;
    Ref<CHero_Goods_Panel> result_;
    Ref<ChoiceBox> keep_;
    int autoBuyCost_ = 0;
};

using CDialog_Item_Synthesis_Loader = LayoutLoader<CDialog_Item_Synthesis>;

}  // namespace qiv
