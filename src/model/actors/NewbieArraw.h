#pragma once

#include <string_view>

#include "engine/Node.h"

namespace qiv {

class Label;
class NineSlice;
class Sprite;

/// On which side of its point the arrow lies, as the tutorial table numbers them.
enum class ArrowDirection { Left = 0, Right = 1, Above = 2, Below = 3, RingOnly = 4 };

/// The tutorial's arrow: bounces towards a point with a short caption, and puts a pulsing ring around its target.
class NewbieArraw final : public Node {
public:
    NewbieArraw();
    ~NewbieArraw() override;

    void setString(std::string_view text);
    void setDir(ArrowDirection direction);
    void setOldPosition(Vec2 point);

    /// `point` is in the space of `parent`. Either node may be null.
    void show(Node* parent, Node* target, Vec2 point);
    void hide();
    /// The ring follows.
    void setVisible(bool visible) override;

private:
    void onEnter() override;
    void onExit() override;
    void onUpdate();
    void startMove();
    void surround(Node& target);

    Sprite* arrow_ = nullptr;
    Label* caption_ = nullptr;
    Ref<NineSlice> ring_;
    ArrowDirection direction_ = ArrowDirection::Left;
    Vec2 point_;
};

/// The tutorial's speech bubble.
class NewbieTooltip final : public Node {
public:
    enum class Direction { Above = 0, Below = 1 };

    NewbieTooltip();

    void setString(std::string_view text);
    void setDir(Direction direction);
    void setOldPosition(Vec2 point);
    void show(Node& parent, Vec2 point);
    void hide() { removeFromParent(); }

private:
    void onUpdate();

    Sprite* bubble_ = nullptr;
    Label* text_ = nullptr;
    Direction direction_ = Direction::Above;
    Vec2 point_;
};

}  // namespace qiv
