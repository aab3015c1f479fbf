#pragma once

#include <optional>
#include <vector>

#include "engine/Sprite.h"

namespace qiv {

/// Where a node lies within the room that its parent gives it.
struct Placement {
    /// Fractions of the spare room that go to the left and below.
    Vec2 align = anchor::center;
    Insets margin;
    Vec2 offset;
    /// Room to keep for a node that may be narrower, and where in it the node lies.
    float slotWidth = 0;
    float slotAlign = 0.5f;

    /// The room that the node needs, margins included.
    Size extentOf(const Node& node) const;
    void apply(Node& node, Rect room) const;
};

Rect shrink(Rect rect, Insets by);

/// A row, column or grid, which places its items anew whenever one changes. Children that are not items lie freely.
class Box : public Node {
public:
    enum class Flow { Row, Column, Grid };
    enum class Justify { Center, Start, End, Between, Even };

    struct Rules {
        Flow flow = Flow::Row;
        /// Where absent, the box is as large as its items need.
        std::optional<float> width;
        std::optional<float> height;
        Insets padding;
        Vec2 gap;
        /// For items that have no alignment of their own.
        Vec2 itemAlign = anchor::center;
        Justify justify = Justify::Center;
        /// Whether hidden items give up their place.
        bool collapses = false;
        int columns = 1;
        std::optional<Size> cell;
    };

    Box() = default;
    explicit Box(const Rules& rules);

    const Rules& rules() const { return rules_; }
    /// A picture that is always as large as the box.
    void setBackground(Ref<SpriteFrame> frame);
    void addItem(Ref<Node> node) { addItem(std::move(node), {.align = rules_.itemAlign}); }
    void addItem(Ref<Node> node, const Placement& placement);
    void clearItems();

protected:
    void onChildChanged() override;

private:
    struct Item {
        Ref<Node> node;
        Placement placement;
        Size extent;
    };

    void arrangeLine(const std::vector<Item>& items);
    void arrangeGrid(const std::vector<Item>& items);
    /// Takes the size for that much content, and gives the area inside the padding.
    Rect enclose(Size content);

    Rules rules_;
    std::vector<Item> items_;
    Ref<NineSlice> background_;
    bool arranging_ = false;
};

}  // namespace qiv
