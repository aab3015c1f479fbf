#pragma once

#include "ui/animation/OffsetSprite.h"

namespace qiv {

/// Is given the sprite whose once-played animation has ended.
using AnimationCallback = std::function<void(Node&)>;

/// Plays an animation whose frames place themselves: marks, sparks and the like. Leaving the scene stops it.
class BitmapAnimation : public Sprite {
public:
    static Ref<BitmapAnimation> create() { return make<BitmapAnimation>(); }

    void playAnimation(const std::string& xmlFile, std::string_view name, bool flipX, bool loop);
    /// Plays the animation `name` of "images/effect/`name`.xml".
    void playEffect(const std::string& name, bool loop);
    void setCallback(AnimationCallback callback) { callback_ = std::move(callback); }
    void showShadow();

    void setFrame(Ref<SpriteFrame> frame) override;

protected:
    void onExit() override;

private:
    Sprite* shadow_ = nullptr;
    AnimationCallback callback_;
};

/// Plays the effect `name` once at `at` in `parent`; it removes itself at its end.
BitmapAnimation& playEffectOnce(Node& parent, const std::string& name, Vec2 at);

/// Plays a figure's animation over its shadow, for the previews of heroes. Leaving the scene stops it.
class BitmapAnimation_New : public OffsetSprite {
public:
    static Ref<BitmapAnimation_New> create() { return make<BitmapAnimation_New>(); }
    BitmapAnimation_New();

    /// `base` is the path of the ".xml" and ".pos" files without their endings.
    void playAnimation(const std::string& base, std::string_view name, bool flipX, bool loop);
    void setCallback(AnimationCallback callback) { callback_ = std::move(callback); }

protected:
    void onExit() override;

private:
    Ref<Sprite> shadow_ = makeShadow();
    AnimationCallback callback_;
};

}  // namespace qiv
