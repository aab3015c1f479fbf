/*
 * Sets up the general container window as the player's bag and adds its buttons and its part in
 * the tutorial. The settings given to the base name the storage, its capacity and the notes to
 * follow; the rest here concerns the guide. On entering, the buttons are registered as guide
 * targets, and each change of the bag looks again for the cell to point at. Leaving closes the
 * steps that belong to the bag.
 */
#include "windows/inventory/CDialog_Package.h"

#include "model/manager/NewbieManager.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "ui/CDialogManager.h"
#include "util/Notes.h"

namespace qiv {

// The container and its capacity are given as pointers to members of the item manager, so both
// settings must name the same storage, as must the two change notes.
CDialog_Package::CDialog_Package()
    : ContainerDialog({.type = DialogTypeId::Package,
                       .context = ItemContext::Package,
                       .container = &CUserItemManager::package,
                       .capacity = &CUserItemManager::packageCapacity,
                       .columns = 3,
                       .memberPrefix = "mPackage",
                       .itemChange = note::PACKAGE_ITEM_CHANGE,
                       .capacityChange = note::PACKAGE_ITEM_COUNT_CHANGE}) {}

Ref<CDialog> CDialog_Package::createDialog(int, int) {
    return CDialog_Package_Loader::load("UIRES/Hero_Package.ccbi");
}

void CDialog_Package::bind(LayoutBinder& layout) {
    ContainerDialog::bind(layout);
    layout.member("mCloseBtn", mCloseBtn);
    layout.member("mOpenShop", mOpenShop);
    layout.selector("OnClickCloseBtn", [this] {
        // The guide moves on before the window closes, while its button still exists.
        NewbieManager::sharedManager().nextStep(GuideUiId::BagClose);
        close();
    });
    layout.selector("OnClickClearUpPackageCallBack", [] { player().items().sortPackage(); });
    layout.selector("OnClickOpenStorageCallBack",
                    [] { CDialogManager::getInstance().toggleDialog(DialogTypeId::Storage); });
    layout.selector("OnClickOpenShopCallBack", [] {
        // Moves the guide on first, so that a step that waits for this button is done when the
        // shop appears.
        NewbieManager::sharedManager().nextStep(GuideUiId::Shop);
        CDialogManager::getInstance().toggleDialog(DialogTypeId::Shop);
    });
}

void CDialog_Package::onEnter() {
    ContainerDialog::onEnter();
    observe(note::PACKAGE_ITEM_CHANGE, &CDialog_Package::updateNewbieGuild);

    NewbieManager& tutorial = NewbieManager::sharedManager();
    tutorial.registerUI(GuideUiId::BagClose, *mCloseBtn);
    // First, because a feature that was never registered counts as open.
    tutorial.registerUI(GuideUiId::Shop, *mOpenShop);
    mOpenShop->setVisible(tutorial.isUIOpen(GuideUiId::Shop));
    // Needed once by hand, as the note comes only with a later change and the item may already be
    // in the bag.
    updateNewbieGuild();
}

void CDialog_Package::onExit() {
    // A guide waiting for the close button goes on when the bag is closed another way.
    for (const GuideUiId step : {GuideUiId::BagCell, GuideUiId::Shop}) NewbieManager::sharedManager().closeStep(step);
    ContainerDialog::onExit();
}

// Runs again on each change because sorting or using items can put the wanted item in another
// cell.
void CDialog_Package::updateNewbieGuild() {
    NewbieManager& tutorial = NewbieManager::sharedManager();
    const auto target = std::ranges::find_if(cells(), [&](const auto& cell) {
        const CUserItem* item = player().items().getItem(cell->itemCode());
        // A cell whose code leads to no item is passed over before its id is read.
        return item && tutorial.isCurrentStep(GuideUiId::BagCell, item->itemId);
    });
    // With no match nothing is registered, and an earlier target is left as it is.
    if (target != cells().end()) tutorial.registerUI(GuideUiId::BagCell, **target);
}

}  // namespace qiv
