/*
 * Keeps a model's canvas, its anchor and an inner body sprite in step. Loading reads the canvas
 * first, because its offsets are handed on with the animation file. Playing tracks a single action
 * in playing_, and setFrame places each frame on the canvas.
 */
#include "ui/animation/OffsetSprite.h"

#include "engine/Log.h"
#include "ui/animation/AnimatePacker.h"

namespace qiv {

Ref<Sprite> makeShadow() {
    frameCache().addSheet("UIRES/ccbResources/control_common.plist");
    return make<Sprite>("shadow.png");
}

OffsetSprite::OffsetSprite() : body_(add<Sprite>()) {
    setAnchor(anchor::bottom);
    body_->setAnchor(anchor::topLeft);
}

bool OffsetSprite::loadModel(const std::string& base) {
    base_ = base;
    // loadFile clears only the offsets, so the whole struct is reset to keep the last model's size
    // and anchor from surviving a failed read.
    canvas_ = {};
    if (!canvas_.loadFile(base + ".pos")) reportMissing("offsets", base + ".pos");
    setContentSize(canvas_.size);
    if (const auto point = canvas_.anchorPoint()) setAnchor(*point);
    return loadAnimations();
}

bool OffsetSprite::loadAnimations() {
    AnimatePacker& packer = AnimatePacker::getInstance();
    if (base_.empty() || !packer.loadAnimationsAndOffset(base_ + ".xml", canvas_.offsets)) return false;
    body_->setAdditive(!packer.isAlphaSheet());
    return true;
}

Ref<Animation> OffsetSprite::findAnimation(std::string_view name) {
    if (auto animation = animationCache().find(name)) return animation;
    // A miss loads the model's files once more and looks again.
    return loadAnimations() ? animationCache().find(name) : nullptr;
}

void OffsetSprite::play(Ref<Animation> animation, bool loop, std::function<void()> onEnd) {
    stopAction(std::exchange(playing_, nullptr));
    if (!animation) return;
    if (!animation->frames.empty()) setFrame(animation->frames.front());
    playing_ =
        runAction(loop ? action::animateForever(std::move(animation))
                       : action::sequence({action::animate(std::move(animation)), action::call(std::move(onEnd))}));
}

void OffsetSprite::setMirrored(bool mirrored) {
    body_->setFlipX(mirrored);
    // The body's x depends on the flip, so setting the same frame again moves it to its mirrored
    // place.
    setFrame(body_->frame());
}

void OffsetSprite::setFrame(Ref<SpriteFrame> frame) {
    body_->setFrame(frame);
    if (!frame) return;
    // Offsets count down from the canvas's top, while positions count up. With height 200, offset
    // (30, 50) and no trim, the body's top-left corner is (30, 150). Mirrored about a foot at x =
    // 100, a body 40 wide moves to 200 - 30 - 40 = 130, so its span 30 to 70 becomes 130 to 170.
    const Vec2 corner = Vec2(frame->extraOffset.x, height() - frame->extraOffset.y) - frame->trimOffset;
    body_->setPosition({body_->isFlippedX() ? 2 * foot().x - corner.x - body_->width() : corner.x, corner.y});
}

}  // namespace qiv
