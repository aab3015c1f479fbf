/*
 * Shows a container of the player's as a fixed grid of cells, one for each position, spread over
 * pages. The cells are made once on loading; entering fills them all, and after that notes redraw
 * single cells, the count or the selection. The place of a cell in `cells_` is its position in the
 * container, and every update relies on that.
 */
#include "windows/inventory/ContainerDialog.h"

#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "util/Format.h"
#include "util/Notes.h"
#include "windows/common/ItemSelectedNotify.h"

namespace qiv {

void ContainerDialog::bind(LayoutBinder& layout) {
    // A `std::string`, since the names are built with `+`. The prefix "mStorage" gives
    // "mStorageSelectedId".
    const std::string prefix(figures_.memberPrefix);
    layout.member("mScrollView", mScrollView);
    layout.member("mUseNum", mUseNum);
    layout.member(prefix + "SelectedId", mSelectedId);
    layout.members(prefix + "Id%d", mPageIds);
}

void ContainerDialog::onLoaded() {
    pager_.attach(*mScrollView, [this](int page) { markPage(page); });
    pager_.setPageCount(kPageCount);
    markPage(0);
    for (int position = 0; position < kPageCount * kRows * figures_.columns; ++position) {
        const auto cell = CHero_Goods_Panel::createPanel(figures_.context, position);
        // Stops instead of skipping: a gap would shift all later cells away from their positions.
        if (!cell) return;
        cell->setName(formatText("%sCell%d", figures_.memberPrefix, position));
        pager_.addCell(cell, position, figures_.columns, kRows);
        cells_.push_back(cell);
    }
}

void ContainerDialog::onEnter() {
    CDialog::onEnter();
    observe(figures_.itemChange, &ContainerDialog::updateItem);
    observe(figures_.capacityChange, &ContainerDialog::updateBoxNum);
    observe(note::ITEM_SELECT_CHANGE, &ContainerDialog::updateItemSelect);
    updatePanel();
}

const CItemContainer& ContainerDialog::container() const {
    return player().items().*figures_.container;
}

void ContainerDialog::updatePanel() {
    for (int position = 0; const auto& cell : cells_) cell->setItemInfo(container().at(position++));
    updateBoxNum();
}

void ContainerDialog::updateItem(const Payload& payload) {
    const auto* change = payload.record<ItemNotify>();
    if (!change) return;
    if (change->position >= 0 && change->position < std::ssize(cells_)) {
        // Code 0 stands for an empty place.
        cells_[change->position]->setItemInfo(change->removed ? 0 : change->code);
    }
    updateBoxNum();
}

void ContainerDialog::updateBoxNum() {
    // Never more than there are cells. With 72 cells a capacity of 30 opens positions 0 to 29, and
    // one of 80 counts as 72.
    const int usable = std::min(player().items().*figures_.capacity, static_cast<int>(cells_.size()));
    for (int position = 0; const auto& cell : cells_) cell->setActivateItem(position++ < usable);
    mUseNum->setText(formatText("%d/%d", container().realCount(), usable));
}

void ContainerDialog::updateItemSelect(const Payload& payload) {
    const auto* selected = payload.record<ItemSelectedNotify>();
    if (!selected || ItemContext{selected->context} != figures_.context) return;
    // An index that matches no position, such as -1, clears the mark everywhere.
    for (int position = 0; const auto& cell : cells_) cell->setSelected(position++ == selected->index);
}

void ContainerDialog::markPage(int page) {
    mSelectedId->setPosition(mPageIds[page]->position());
}

}  // namespace qiv
