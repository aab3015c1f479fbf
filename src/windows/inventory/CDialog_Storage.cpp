/*
 * Sets the shared container window up for the warehouse: which container and capacity to read,
 * which notes to hear and which prefix the layout's names carry. Paging, cells and counts come
 * from `ContainerDialog`.
 */
#include "windows/inventory/CDialog_Storage.h"

#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "util/Notes.h"

namespace qiv {

CDialog_Storage::CDialog_Storage()
    : ContainerDialog({.type = DialogTypeId::Storage,
                       .context = ItemContext::Warehouse,
                       .container = &CUserItemManager::warehouse,
                       .capacity = &CUserItemManager::warehouseCapacity,
                       .columns = 4,
                       .memberPrefix = "mStorage",
                       .itemChange = note::WAREHOUSE_ITEM_CHANGE,
                       .capacityChange = note::WAREHOUSE_ITEM_COUNT_CHANGE}) {}

Ref<CDialog> CDialog_Storage::createDialog(int, int) {
    return CDialog_Storage_Loader::load("UIRES/Hero_Storage.ccbi");
}

void CDialog_Storage::bind(LayoutBinder& layout) {
    // The base binds the scroll view and page marks that its `onLoaded` dereferences, so this call
    // must stay.
    ContainerDialog::bind(layout);
    layout.selector("OnClickCloseBtn", [this] { close(); });
    layout.selector("OnClickClearUpStorageCallBack", [] { player().items().sortWarehouse(); });
}

}  // namespace qiv
