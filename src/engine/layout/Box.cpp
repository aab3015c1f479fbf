/*
 * Lays out child nodes in a row, a column or a grid. A change leads through onChildChanged, which
 * measures the items with their margins and hands them to the line or grid code. That code first
 * settles the box's own size in enclose and only then gives each item a rectangle, in which
 * Placement::apply sets it down. The order matters, because the spare room to share out is known
 * only once the size is.
 */
#include "engine/layout/Box.h"

#include <algorithm>

namespace qiv {
namespace {

struct Spacing {
    float lead;
    float gap;
};

// The lead goes before the first item, the gap is added to the ordinary gap between items. With 60
// to spare and 3 items, Between gives 0 and 30, Even gives 15 and 15. A single item under Between
// is centred. In a box of fixed size the spare room can be negative; Center then lets the content
// stick out equally at both ends.
Spacing shareOut(float spare, float count, Box::Justify justify) {
    switch (justify) {
        case Box::Justify::Start:
            return {0, 0};
        case Box::Justify::End:
            return {spare, 0};
        case Box::Justify::Between:
            return count > 1 ? Spacing{0, spare / (count - 1)} : Spacing{spare / 2, 0};
        case Box::Justify::Even:
            return {spare / (count + 1), spare / (count + 1)};
        case Box::Justify::Center:
            break;
    }
    return {spare / 2, 0};
}

// There is one gap fewer than there are cells: 3 cells of 10 with a gap of 2 span 3 * 12 - 2 = 34.
// The lower bound is for no cells at all, which would otherwise give minus one gap.
float spanOf(float count, float each, float gap) {
    return std::max(count * (each + gap) - gap, 0.0f);
}

}  // namespace

Rect shrink(Rect rect, Insets by) {
    return {rect.minX() + by.left, rect.minY() + by.bottom, rect.size.width - by.left - by.right,
            rect.size.height - by.top - by.bottom};
}

Size Placement::extentOf(const Node& node) const {
    const Size size = node.boundingBox().size;
    return {std::max(size.width, slotWidth) + margin.left + margin.right, size.height + margin.top + margin.bottom};
}

// Works from the bounding box and shifts the node by the difference, so its anchor, scale and
// rotation need no separate treatment here.
void Placement::apply(Node& node, Rect room) const {
    const Rect box = node.boundingBox();
    const Size extent = extentOf(node);
    const Size spare(room.size.width - extent.width, room.size.height - extent.height);
    // A node 30 wide in a slot of 50 with a slotAlign of 1 moves 20 to the right.
    const float inSlot = std::max(slotWidth - box.size.width, 0.0f) * slotAlign;
    const Vec2 corner = room.origin + spare.at(align) + Vec2(margin.left + inSlot, margin.bottom) + offset;
    // Pictures stay sharp on whole points.
    node.setPosition(node.position() - box.origin + Vec2(std::round(corner.x), std::round(corner.y)));
}

Box::Box(const Rules& rules) : rules_(rules) {
    // Gives the box its size before it has any items. The call is qualified because an override in
    // a derived class cannot run during construction.
    Box::onChildChanged();
}

void Box::setBackground(Ref<SpriteFrame> frame) {
    removeChild(background_);
    // The picture is a child but not an item, so arranging passes it over, and enclose fits it to
    // the box.
    background_ = make<NineSlice>(std::move(frame));
    addChild(background_, -1);
    onChildChanged();
}

void Box::addItem(Ref<Node> node, const Placement& placement) {
    if (!node) return;
    addChild(node);
    items_.push_back({std::move(node), placement});
    // The node must have this parent before it is listed, or onChildChanged would drop it; hence
    // this call after both steps.
    onChildChanged();
}

void Box::clearItems() {
    // The list is emptied first, so that a removal which leads to onChildChanged cannot alter the
    // vector being walked.
    for (const Item& item : std::exchange(items_, {})) removeChild(item.node);
}

void Box::onChildChanged() {
    // Sizing and placing can report changes back here; such a nested call returns at once.
    if (std::exchange(arranging_, true)) return;
    // A node that was removed or given to another parent stops being an item here.
    std::erase_if(items_, [this](const Item& item) { return item.node->parent() != this; });
    std::vector<Item> shown;
    for (const Item& item : items_) {
        if (rules_.collapses && !item.node->isVisible()) continue;
        shown.push_back({item.node, item.placement, item.placement.extentOf(*item.node)});
    }
    rules_.flow == Flow::Grid ? arrangeGrid(shown) : arrangeLine(shown);
    arranging_ = false;
}

void Box::arrangeLine(const std::vector<Item>& items) {
    const bool isRow = rules_.flow == Flow::Row;
    const auto along = [isRow](Size size) { return isRow ? size.width : size.height; };
    const auto across = [isRow](Size size) { return isRow ? size.height : size.width; };
    const float gap = isRow ? rules_.gap.x : rules_.gap.y;

    // Starts one gap short because every item adds one: 10 and 20 with a gap of 5 make -5 + 15 +
    // 25 = 35.
    float length = items.empty() ? 0 : -gap;
    float breadth = 0;
    for (const Item& item : items) {
        length += along(item.extent) + gap;
        breadth = std::max(breadth, across(item.extent));
    }
    const Rect inner = enclose(isRow ? Size(length, breadth) : Size(breadth, length));
    const Spacing spacing = shareOut(along(inner.size) - length, static_cast<float>(items.size()), rules_.justify);

    float used = spacing.lead;
    for (const Item& item : items) {
        const float room = along(item.extent);
        // Y grows upwards, so a column counts down from the top edge while a row counts up from
        // the left.
        item.placement.apply(*item.node, isRow
                                             ? Rect(inner.minX() + used, inner.minY(), room, inner.size.height)
                                             : Rect(inner.minX(), inner.maxY() - used - room, inner.size.width, room));
        used += room + gap + spacing.gap;
    }
}

void Box::arrangeGrid(const std::vector<Item>& items) {
    const auto columns = static_cast<float>(rules_.columns);
    // Rounded up for a last row that is not full: 7 items in 3 columns take 3 rows. The number of
    // columns must be at least 1, as indices are divided by it below.
    const float rows = std::ceil(static_cast<float>(items.size()) / columns);
    const Vec2 gap = rules_.gap;

    Size cell;
    for (const Item& item : items) {
        cell = {std::max(cell.width, item.extent.width), std::max(cell.height, item.extent.height)};
    }
    cell = rules_.cell.value_or(cell);
    const Rect inner = enclose({spanOf(columns, cell.width, gap.x), spanOf(rows, cell.height, gap.y)});
    // Without items there are no rows, and the height below would be divided by zero.
    if (items.empty()) return;
    if (!rules_.cell) {
        // Cells without a fixed size share the whole inner area: 100 across, 3 columns and a gap
        // of 5 give 105 / 3 - 5 = 30 each.
        cell = {(inner.size.width + gap.x) / columns - gap.x, (inner.size.height + gap.y) / rows - gap.y};
    }

    for (int index = 0; const Item& item : items) {
        const auto column = static_cast<float>(index % rules_.columns);
        const auto row = static_cast<float>(index++ / rules_.columns);
        const Vec2 corner(inner.minX() + column * (cell.width + gap.x),
                          inner.maxY() - cell.height - row * (cell.height + gap.y));
        item.placement.apply(*item.node, {corner, cell});
    }
}

Rect Box::enclose(Size content) {
    const Insets& padding = rules_.padding;
    // A fixed side includes the padding and ignores the content; a free side is the content
    // rounded up, plus padding.
    setContentSize({rules_.width.value_or(std::ceil(content.width) + padding.left + padding.right),
                    rules_.height.value_or(std::ceil(content.height) + padding.top + padding.bottom)});
    if (background_) {
        background_->setContentSize(contentSize());
        background_->setPosition(contentSize().center());
    }
    return shrink({{}, contentSize()}, padding);
}

}  // namespace qiv
