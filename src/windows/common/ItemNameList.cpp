/*
 * Lays out item cells and their counts in one row, moving a shared point to the right by each
 * width.
 */
#include "windows/common/ItemNameList.h"

#include "util/Format.h"
#include "windows/common/CHero_Goods_Panel.h"

namespace qiv {
namespace {

constexpr float kGapAfterCell = 1;
constexpr float kGapAfterCount = 10;

}  // namespace

void getItemNameList(std::span<const int> ids, std::span<const int> counts, Node& node) {
    Vec2 point(0, node.height() / 2);
    // Stops at the end of the shorter list, so an id without a count is not shown.
    for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) getItemName(ids[i], counts[i], node, point);
}

void getItemName(int id, int count, Node& node, Vec2& point) {
    const auto cell = CHero_Goods_Panel::createPanel(ItemContext::Catalogue, 0);
    // `point` has not moved yet, so the next item takes this place.
    if (!cell) return;
    cell->setItemInfo(id);
    cell->place(anchor::left, point);
    node.addChild(cell);
    point.x += cell->width() + kGapAfterCell;

    Label* label = node.add<Label>(formatText("X%d", count), Font("Helvetica-Bold", 32));
    label->place(anchor::left, point);
    point.x += label->width() + kGapAfterCount;
}

}  // namespace qiv
