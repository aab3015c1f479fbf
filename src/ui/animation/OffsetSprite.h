#pragma once

#include "engine/Sprite.h"
#include "ui/animation/PositionFile.h"

namespace qiv {

/// The round shadow that figures stand on.
Ref<Sprite> makeShadow();

/// A sprite as large as a ".pos" file's canvas and anchored at its foot point. The frames of its animations go to an
/// inner body, each at its own offset, so that frames of different sizes stay aligned. Effects, fighters, carts and map
/// figures are all built on it.
class OffsetSprite : public Sprite {
public:
    OffsetSprite();

    /// Takes size, anchor and animations from `base`.pos and `base`.xml. False when the animations cannot be read;
    /// without the ".pos" file the anchor stays as it is.
    bool loadModel(const std::string& base);
    /// An animation of the model, which is loaded again if the cache has dropped it. Null when there is none.
    Ref<Animation> findAnimation(std::string_view name);
    /// Replaces the animation that is playing; other actions go on. Played once, it stays on its last frame and calls
    /// `onEnd`. A null animation only stops the old one.
    void play(Ref<Animation> animation, bool loop, std::function<void()> onEnd = {});

    const PositionFile& canvas() const { return canvas_; }
    Vec2 foot() const { return canvas_.foot(); }
    Sprite& body() const { return *body_; }
    /// Mirrors the figure about its foot point.
    void setMirrored(bool mirrored);

    void setFrame(Ref<SpriteFrame> frame) override;

private:
    bool loadAnimations();

    Sprite* body_;
    PositionFile canvas_;
    std::string base_;
    Ref<Action> playing_;
};

}  // namespace qiv
