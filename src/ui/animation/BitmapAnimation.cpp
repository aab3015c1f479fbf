/*
 * Plays cached animations on two kinds of sprite: one shows the frames itself, the other leaves
 * them to the inner body of OffsetSprite. Both stop what is running, load the files, look the
 * animation up and start it. An animation that is not looped ends with a step that hands the
 * sprite to the callback.
 */
#include "ui/animation/BitmapAnimation.h"

#include "ui/animation/AnimatePacker.h"

namespace qiv {
namespace {

/// Calls a copy, as the callback may set another in its own place.
void finish(AnimationCallback callback, Node& sprite) {
    if (callback) callback(sprite);
}

}  // namespace

void BitmapAnimation::playAnimation(const std::string& xmlFile, std::string_view name, bool flipX, bool loop) {
    stopAllActions();
    AnimatePacker& packer = AnimatePacker::getInstance();
    // The packer's answer concerns the last file loaded, so it is read at once. After a failed
    // load the blending stays as it was, and an animation already cached can still play.
    if (packer.loadAnimations(xmlFile)) setAdditive(!packer.isAlphaSheet());
    const auto animation = animationCache().find(name);
    if (!animation) return;
    setFlipX(flipX);
    if (!animation->frames.empty()) setFrame(animation->frames.front());
    runAction(loop
                  ? action::animateForever(animation)
                  : action::sequence({action::animate(animation), action::call([this] { finish(callback_, *this); })}));
}

void BitmapAnimation::playEffect(const std::string& name, bool loop) {
    playAnimation("images/effect/" + name + ".xml", name, false, loop);
}

void BitmapAnimation::showShadow() {
    if (shadow_) return;
    const auto shadow = makeShadow();
    shadow->setPosition({width() / 2, 0});
    addChild(shadow, -1);
    shadow_ = shadow;
}

void BitmapAnimation::setFrame(Ref<SpriteFrame> frame) {
    Sprite::setFrame(std::move(frame));
    // Frames differ in width, so the shadow is centred anew: a frame 80 wide puts it at x = 40.
    if (shadow_) shadow_->setPosition({boundingBox().size.width / 2, 0});
}

void BitmapAnimation::onExit() {
    stopAllActions();
    Sprite::onExit();
}

BitmapAnimation_New::BitmapAnimation_New() {
    addChild(shadow_, -1);
}

void BitmapAnimation_New::playAnimation(const std::string& base, std::string_view name, bool flipX, bool loop) {
    stopAllActions();
    loadModel(base);
    // The foot point comes from the canvas, so it is known only once loadModel has run.
    shadow_->setPosition(foot());
    setMirrored(flipX);
    play(animationCache().find(name), loop, [this] { finish(callback_, *this); });
}

void BitmapAnimation_New::onExit() {
    stopAllActions();
    OffsetSprite::onExit();
}

BitmapAnimation& playEffectOnce(Node& parent, const std::string& name, Vec2 at) {
    BitmapAnimation* effect = parent.add<BitmapAnimation>();
    effect->setPosition(at);
    effect->setCallback([](Node& finished) { finished.removeFromParent(); });
    effect->playEffect(name, false);
    // The parent lets go of the effect when the animation ends, so callers should not keep this
    // reference beyond that.
    return *effect;
}

}  // namespace qiv
