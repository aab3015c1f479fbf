#pragma once

#include "engine/Sprite.h"

namespace qiv {

/// The frame of that name; its absence is a soft assertion.
Ref<SpriteFrame> widgetFrame(std::string_view name);

/// Opens a text tooltip at `node` if the touch hits it and there is a text. Answers whether it did.
bool showTooltipOnTouch(const Node& node, const Touch& touch, const std::string& text);

/// A sprite that shows a tooltip when it is tapped.
class CTouchableSprite final : public Sprite {
public:
    /// Null without a frame.
    static Ref<CTouchableSprite> createWithSpriteFrame(Ref<SpriteFrame> frame);
    static Ref<CTouchableSprite> createWithSpriteFrameName(std::string_view name);
    explicit CTouchableSprite(Ref<SpriteFrame> frame) : Sprite(std::move(frame)) { setTouchEnabled(true); }

    void setTooltip(std::string text) { tooltip_ = std::move(text); }

    bool onTouchBegan(const Touch& touch) override { return showTooltipOnTouch(*this, touch, tooltip_); }

private:
    std::string tooltip_;
};

/// A sprite that claims the touches on its opaque pixels only.
class CMaskSprite final : public Sprite {
public:
    /// Null without a frame.
    static Ref<CMaskSprite> createWithSpriteFrame(Ref<SpriteFrame> frame);
    static Ref<CMaskSprite> createWithSpriteFrameName(std::string_view name);
    explicit CMaskSprite(Ref<SpriteFrame> frame) : Sprite(std::move(frame)) { setTouchEnabled(true); }

    /// Pixels count from the bottom-left corner, as the node's points do.
    bool hasAlpha(int x, int y) const { return alphaAt(Vec2(x, y) + Vec2(0.5, 0.5)) != 0; }

    bool onTouchBegan(const Touch& touch) override { return alphaAt(convertToNode(touch.location)) != 0; }
};

}  // namespace qiv
