/*
 * Draws one escort cart: a looping figure chosen by the cart's kind, with the owner's name over
 * it. show() sets the kind and then the name, and the kind decides the model, the animation and
 * the height of the name. The animation is started again on each entry, because leaving stops the
 * figure's actions.
 */
#include "scene/escort/EscortPlayer.h"

#include "configs/ConfigCenter.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "model/user/CUserOwn.h"
#include "ui/animation/OffsetSprite.h"
#include "util/Format.h"

namespace qiv {
namespace {

/// A cart's banner rises above its name.
constexpr float kNameBelowTop = 50;
constexpr float kNameOutline = 1.5f;

}  // namespace

EscortPlayer::EscortPlayer()
    : figure_(add<OffsetSprite>()), nameLabel_(figure_->add<Label>("", Font("Verdana-Bold", 20))) {
    nameLabel_->setAnchor(anchor::bottom);
}

void EscortPlayer::show(const EscortCart& cart) {
    setEscortType(cart.escortType);
    setNickname(cart.ownerName);
}

void EscortPlayer::setEscortType(int type) {
    escortType_ = type;
    if (!tables().escort.getEscortInfo(type)) {
        softAssert(false, "EscortPlayer::setEscortType, escort type wrong!");
        return;
    }
    animation_ = formatText("escort_%d", type);
    figure_->loadModel("images/escort/" + animation_);
    const PositionFile& canvas = figure_->canvas();
    // The label's bottom edge goes 50 below the top of the drawn figure: a canvas 200 high with a
    // top margin of 30 gives 200 - 30 - 50 = 120.
    nameLabel_->setPosition({canvas.anchor.x, canvas.size.height - canvas.topMargin() - kNameBelowTop});
    playAnimation();
}

void EscortPlayer::setNickname(const std::string& name) {
    nameLabel_->setText(name);
    const bool isOwn = name == player().nickName;
    nameLabel_->setColor(isOwn ? colors::red : colors::white);
    nameLabel_->setOutline(isOwn ? colors::white : colors::black, kNameOutline);
}

void EscortPlayer::playAnimation() {
    // Entering before show() has named an animation ends here.
    if (animation_.empty()) return;
    const Ref<Animation> rolling = figure_->findAnimation(animation_);
    softAssert(rolling != nullptr, "EscortPlayer::playAnimation, escort animation wrong!");
    figure_->play(rolling, true);
}

bool EscortPlayer::covers(Vec2 point) const {
    // `point` is in the parent's coordinates, so a cart without a parent cannot be hit.
    if (!parent() || !isVisible() || !figure_->body().hitTest(parent()->convertToWorld(point))) return false;
    logDebug("clicked me: {}", nameLabel_->text());
    return true;
}

void EscortPlayer::onEnter() {
    CartSprite::onEnter();
    playAnimation();
}

void EscortPlayer::onExit() {
    figure_->stopAllActions();
    CartSprite::onExit();
}

}  // namespace qiv
