/*
 * Shows one recipe for the item named by composeItemCode and sends the request to carry it out.
 * Each step calls work() afresh to look up the item, its recipe and the result, so no pointer to
 * them outlives a call. The preview of the result and the records behind the material cells live
 * in the item manager, and the cells here point at them. Synthesis_Item_Init() fills the whole
 * window; later item changes refresh only the materials, and the keep box only the result. The two
 * buttons exclude each other: one for when all is held, one that buys what is missing.
 */
#include "windows/inventory/CDialog_Item_Synthesis.h"

#include "configs/ConfigCenter.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/ItemRequests.h"
#include "services/Hints.h"
#include "ui/CDialogManager.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr Vec2 kKeepBoxPlace{10, 70};
// The material cells take slots 0 to 5, so the result comes next; it must move if kMaterialCells
// changes.
constexpr int kResultSlot = 6;

}  // namespace

Ref<CDialog> CDialog_Item_Synthesis::createDialog(int, int) {
    return CDialog_Item_Synthesis_Loader::load("UIRES/Item_Synthesis.ccbi");
}

bool CDialog_Item_Synthesis::Work::isEquipment() const {
    return info && info->kind == ItemKind::Equipment;
}

// Follows the chain from code to item, item data, recipe and result. A break at any link gives an
// empty Work, so callers that have tested it may use all four pointers without further checks.
CDialog_Item_Synthesis::Work CDialog_Item_Synthesis::work() {
    Work found;
    found.item = player().items().getItem(player().items().composeItemCode);
    found.info = found.item ? found.item->info() : nullptr;
    if (!found.info) return {};
    const ComposeConfig& recipes = tables().compose;
    // Equipment is the base of its recipe, while any other item is looked up as the ticket that
    // the recipe consumes.
    found.recipe = found.isEquipment() ? recipes.getComposeByBaseItem(found.info->itemId)
                                       : recipes.getComposeByTicket(found.info->itemId);
    found.result = found.recipe ? tables().item.getItem(found.recipe->resultItemId) : nullptr;
    return found.result ? found : Work{};
}

void CDialog_Item_Synthesis::bind(LayoutBinder& layout) {
    layout.members("mItemIcon%d", mItemIcon);
    layout.member("mHeChengItemIcon", mHeChengItemIcon);
    layout.member("mHeChengBg", mHeChengBg);
    layout.member("mItemDesc0", mItemDesc0);
    layout.member("mItemDesc1", mItemDesc1);
    layout.member("mArrow", mArrow);
    layout.member("mSynthesisBtn", mSynthesisBtn);
    layout.member("mAKeySynthesiszBtn", mAKeySynthesiszBtn);
    layout.selector("OnClickCloseBtn", [this] { close(); });
    layout.selector("OnClickSynthesisCallBack", this, &CDialog_Item_Synthesis::OnClickSynthesisCallBack);
    layout.selector("OnClickAKeySynthesisCallBack", this, &CDialog_Item_Synthesis::OnClickAKeySynthesisCallBack);
}

void CDialog_Item_Synthesis::onLoaded() {
    for (int slot = 0; slot < kMaterialCells; ++slot) {
        materials_[slot] = CHero_Goods_Panel::createPanel(ItemContext::Synthesis, slot);
        // A panel that fails to load leaves its place null, and updateItem() passes over it.
        if (materials_[slot]) mItemIcon[slot]->addChild(materials_[slot]);
    }
    result_ = CHero_Goods_Panel::createPanel(ItemContext::Synthesis, kResultSlot);
    if (result_) mHeChengItemIcon->addChild(result_);
    // The box is not part of the layout and is made here, before onEnter() uses it.
    keep_ = mHeChengBg->add<ChoiceBox>("duigou_choicebox.png", "fangkuai_selected.png", "");
    keep_->place(anchor::bottomLeft, kKeepBoxPlace);
    keep_->setName("mKeepStrengthen");
    keep_->TouchCallbackFun([this] { OnClickPriceTipCallBack(); });
}

void CDialog_Item_Synthesis::onEnter() {
    CDialog::onEnter();
    Synthesis_Item_Init();
    onVIPChange();
    for (const std::string_view change :
         {note::PACKAGE_ITEM_CHANGE, note::WAREHOUSE_ITEM_CHANGE, note::HERO_ITEM_CHANGE}) {
        observe(change, &CDialog_Item_Synthesis::onUpdateItem);
    }
    observe(note::VIP_CHANGE, &CDialog_Item_Synthesis::onVIPChange);
}

// Starts over for the item that composeItemCode names now, clearing the choice to keep the
// strengthening. Without a valid recipe the window is left as it was.
void CDialog_Item_Synthesis::Synthesis_Item_Init() {
    const Work now = work();
    if (!now) return;
    CUserItem& preview = player().items().composePreview;
    preview.strengthenLevel = 0;
    preview.setAsNormalItem(now.result->itemId, 1);

    const bool equipment = now.isEquipment();
    mItemDesc0->setText(
        equipment ? formatText("%s\n%s", now.info->name, I18N::getQianghuaName(now.item->strengthenLevel)) : "");
    mArrow->setVisible(equipment);
    keep_->setChecked(false);
    // Has to come before updateSalePrice(), which takes a hidden box to mean that there is no
    // price to show.
    keep_->setVisible(equipment);
    updateItemStrengthenInfo();
    updateItem();
    updateSalePrice();
}

void CDialog_Item_Synthesis::updateItemStrengthenInfo() {
    const Work now = work();
    if (!now) return;
    CUserItem& preview = player().items().composePreview;
    if (now.isEquipment()) {
        const int level = now.item->strengthenLevel;
        // Unless it is kept, the strengthening falls by a fixed number of levels but not below 0:
        // were the loss 3, level 10 would become 7 and level 2 would become 0.
        preview.strengthenLevel = keep_->getChecked() ? level : std::max(level - GlobalConfig::kComposeLevelLoss, 0);
        // The attributes follow from the level, so they are worked out after it is set and before
        // the text below reads them.
        preview.calculateAttribs();
        mItemDesc1->setText(formatText("%s\n%s\n%s", now.result->name, I18N::getQianghuaName(preview.strengthenLevel),
                                       preview.getEquipmentAtkDefAttrib()));
    } else {
        mItemDesc1->setText(formatText("%s\n%s", now.result->name, preview.getThreeBaseAttrib()));
    }
    // Handed over again after each change, although the pointer is the same, so that the cell is
    // given the new state.
    if (result_) result_->setItemPointer(&preview);
}

void CDialog_Item_Synthesis::updateItem() {
    const Work now = work();
    if (!now) return;
    // Both totals are rebuilt from nothing on each pass, so repeated item changes do not add up.
    autoBuyCost_ = 0;
    bool allHeld = true;
    auto& records = player().items().composeMaterials;
    for (int slot = 0; slot < kMaterialCells; ++slot) {
        CHero_Goods_Panel* cell = materials_[slot].get();
        if (!cell) continue;
        // Slot 1 shows materials[0] and slot 5 materials[4], so up to five materials fit beside
        // the ticket. For slot 0 the index wraps to a huge value, which is why slot 0 is tested
        // first wherever it would be used.
        const auto index = static_cast<std::size_t>(slot - 1);
        const bool listed = slot == 0 || index < now.recipe->materials.size();
        // Cell 0 is the recipe's ticket, which every synthesis uses up: the piece to upgrade may be worn.
        const ItemCountInfo need = slot == 0 ? ItemCountInfo{now.recipe->ticketId, 1}
                                   : listed  ? now.recipe->materials[index]
                                             : ItemCountInfo{};
        const ITEM_INFO* row = listed ? tables().item.getItem(need.id) : nullptr;
        // A material that the item table lacks is left out: nobody could show or buy it.
        if (!row) {
            cell->setItemPointer(nullptr);
            continue;
        }
        const int held = player().items().getItemCountById(need.id, true);
        // The record carries what can be used and requiredCount what is needed: with 5 needed and
        // 3 held, the cell gets 3 and 5. Holding 9 still gives 5.
        records[static_cast<std::size_t>(slot)].setAsNormalItem(need.id, std::min(need.count, held));
        cell->requiredCount = need.count;
        cell->setItemPointer(&records[static_cast<std::size_t>(slot)]);
        if (need.count > held) {
            // Only the shortfall is priced: 5 needed, 3 held and a price of 20 add 40.
            autoBuyCost_ += (need.count - held) * row->makeUpPrice;
            allHeld = false;
        }
    }
    // Exactly one of the two is enabled, so the buying button cannot be used when there is nothing
    // to buy.
    mSynthesisBtn->setEnabled(allHeld);
    mAKeySynthesiszBtn->setEnabled(!allHeld);
}

void CDialog_Item_Synthesis::updateSalePrice() {
    const Work now = work();
    if (!now || !keep_->isVisible()) return;
    // The price rests on the result's level and the piece's present strengthening, not on whether
    // the box is ticked.
    const int stones = GlobalConfig::keepStrengthenPrice(now.result->level, now.item->strengthenLevel);
    keep_->setChoiceBoxText(tr("EQUIPMENT_COMPOSE_SAFELABEL", stones));
}

void CDialog_Item_Synthesis::OnClickPriceTipCallBack() {
    // The tick is turned here by hand, and the preview is then redrawn with the full or the
    // reduced level.
    keep_->setChecked(!keep_->getChecked());
    updateItemStrengthenInfo();
}

void CDialog_Item_Synthesis::onVIPChange() {
    // Buying the missing materials is a VIP right, so the button comes and goes with the level
    // while the window is open.
    mAKeySynthesiszBtn->setVisible(tables().vip.getCurrentVIP(player().vipLevel).composeBuyItem);
}

void CDialog_Item_Synthesis::onUpdateItem(const Payload& payload) {
    // A note without an item record says nothing about what changed and is ignored.
    const auto* change = payload.record<ItemNotify>();
    if (!change) return;
    // Used up by the synthesis, or moved away.
    if (change->removed && change->code == player().items().composeItemCode) return close();
    updateItem();
}

// Guards both buttons: a missing ticket is refused even where other materials could be bought.
bool CDialog_Item_Synthesis::holdsTicket(const Work& now) {
    if (now && player().items().getItemCountById(now.recipe->ticketId, true) > 0) return true;
    showHint("ERROR_ITEM_COMPOSE_TICKET_NOTFIND");
    return false;
}

void CDialog_Item_Synthesis::OnClickSynthesisCallBack() {
    if (!holdsTicket(work())) return;
    // The false asks for a synthesis without buying; the one-key button sends true in its place.
    CMessageHandlerCollection::CG_ITEM_COMPOSE_Generator(gameChannel(), player().items().composeItemCode, false,
                                                         keep_->getChecked());
}

void CDialog_Item_Synthesis::OnClickAKeySynthesisCallBack() {
    if (!holdsTicket(work())) return;
    confirmThen(tr("ITEM_COMPOSE_AUTOBUY_AFFIRM", autoBuyCost_),
                [code = player().items().composeItemCode, keep = keep_->getChecked()] {
                    CMessageHandlerCollection::CG_ITEM_COMPOSE_Generator(gameChannel(), code, true, keep);
                });
}

}  // namespace qiv
