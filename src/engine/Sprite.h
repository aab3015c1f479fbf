#pragma once

#include <optional>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace qiv {

/// Shows one frame at its own size, anchored at its centre. Without a frame it draws nothing.
class Sprite : public Node {
public:
    Sprite() { setAnchor(anchor::center); }
    explicit Sprite(Ref<SpriteFrame> frame);
    /// See `picture` for what a name may be.
    explicit Sprite(std::string_view name) : Sprite(picture(name)) {}

    SpriteFrame* frame() const { return frame_; }
    /// The sprite takes the frame's size. Animations show their frames through this.
    virtual void setFrame(Ref<SpriteFrame> frame);
    void setPicture(std::string_view name) { setFrame(picture(name)); }

    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setFlipX(bool flipped) { flipX_ = flipped; }
    void setFlipY(bool flipped) { flipY_ = flipped; }
    /// Adds the picture's light to what lies behind, so that black is transparent.
    bool isAdditive() const { return additive_; }
    void setAdditive(bool additive) { additive_ = additive; }

    /// The alpha of the pixel shown at that point of the node.
    int alphaAt(Vec2 local) const;

protected:
    void draw(Renderer& renderer, const Transform& toScreen) override;

private:
    Rect drawnArea() const;

    Ref<SpriteFrame> frame_;
    bool flipX_ = false;
    bool flipY_ = false;
    bool additive_ = false;
};

/// Stretches a frame to the node's size while its borders keep theirs. Anchored at its centre.
class NineSlice : public Node {
public:
    NineSlice() { setAnchor(anchor::center); }
    explicit NineSlice(Ref<SpriteFrame> frame);
    explicit NineSlice(std::string_view name) : NineSlice(picture(name)) {}

    SpriteFrame* frame() const { return frame_; }
    /// The node keeps its size, or takes the frame's if it has none yet.
    void setFrame(Ref<SpriteFrame> frame);
    void setPicture(std::string_view name) { setFrame(picture(name)); }

    /// Unless set here, the borders are the frame's own or, if it has none, a third of each side.
    void setInsets(Insets insets) { insets_ = insets; }
    Insets insets() const;

protected:
    void draw(Renderer& renderer, const Transform& toScreen) override;

private:
    Ref<SpriteFrame> frame_;
    std::optional<Insets> insets_;
};

}  // namespace qiv
