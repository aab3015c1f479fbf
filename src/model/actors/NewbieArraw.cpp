/*
 * Shows the tutorial's pointers: an arrow that bounces beside a point while a ring pulses on the
 * target, and a bubble that stands above a point or hangs below it. Setters store the text,
 * direction or point and lay the figure out again where needed. The arrow and its ring hang under
 * different parents, so showing, hiding and visibility have to treat the ring separately. The
 * direction is read when the arrow is shown, so it has to be set before that.
 */
#include "model/actors/NewbieArraw.h"

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "util/I18N.h"

namespace qiv {
namespace {

constexpr Size kArrowSize{195, 65};
/// The arrow's length without its head.
constexpr float kCaptionWidth = 165;
constexpr float kBounceDistance = 20;
constexpr float kBounceSeconds = 0.5f;
constexpr float kRingMargin = 35;
constexpr Size kBubbleSize{130, 82};
constexpr float kBubbleTextWidth = 110;

Ref<SpriteFrame> tutorialPicture(std::string_view name) {
    frameCache().addSheet("UIRES/ccbResources/dialog_task.plist");
    return picture(name);
}

Sprite* addBackground(Node& widget, std::string_view name) {
    Sprite* sprite = widget.add<Sprite>(tutorialPicture(name));
    sprite->place(anchor::bottomLeft, {});
    return sprite;
}

Label* addCaption(Node& widget, Font font) {
    Label* label = widget.add<Label>("", font, colors::red);
    label->setOutline(colors::black);
    return label;
}

}  // namespace

NewbieArraw::NewbieArraw() {
    setContentSize(kArrowSize);
    arrow_ = addBackground(*this, "task_track_arraw.png");
    caption_ = addCaption(*this, Font(tr("STRING_FONT_SONG"), 30));
    caption_->setMaxWidth(kCaptionWidth);
    onUpdate();
}

NewbieArraw::~NewbieArraw() = default;

void NewbieArraw::setString(std::string_view text) {
    caption_->setText(text);
    onUpdate();
}

void NewbieArraw::setDir(ArrowDirection direction) {
    // `std::exchange` hands back the old direction, so setting the same one again does not restart
    // the bounce.
    if (std::exchange(direction_, direction) != direction) onUpdate();
}

void NewbieArraw::setOldPosition(Vec2 point) {
    point_ = point;
    onUpdate();
}

void NewbieArraw::show(Node* parent, Node* target, Vec2 point) {
    // Leaves a former parent first, so that a second call moves the arrow instead of adding it
    // twice.
    removeFromParent();
    setOldPosition(point);
    if (parent && direction_ != ArrowDirection::RingOnly) parent->addChild(this);
    if (target) surround(*target);
}

void NewbieArraw::surround(Node& target) {
    // `ring_` holds its own reference, so the ring outlives its removal from the old target and
    // can be used again for the next.
    if (!ring_) ring_ = make<NineSlice>(tutorialPicture("task_track_circle.png"));
    ring_->removeFromParent();
    // Without this the old pulse would go on beside the new one, and both would fade the same
    // ring.
    ring_->stopAllActions();
    // Taken over here because `setVisible` reaches just a ring that already exists.
    ring_->setVisible(isVisible());
    ring_->setPosition(target.contentSize().center());
    // A target of 100 by 60 gets a ring of 135 by 95.
    ring_->setContentSize({target.width() + kRingMargin, target.height() + kRingMargin});
    target.addChild(ring_);
    ring_->runAction(action::forever(action::sequence({action::fadeOut(1), action::fadeIn(1)})));
}

void NewbieArraw::hide() {
    removeFromParent();
    // The ring is a child of the target, so it does not go away with the arrow.
    if (ring_) ring_->removeFromParent();
    ring_ = nullptr;
}

void NewbieArraw::setVisible(bool visible) {
    Node::setVisible(visible);
    if (ring_) ring_->setVisible(visible);
}

void NewbieArraw::onEnter() {
    Node::onEnter();
    // Placed afresh: a bounce that was cut short would otherwise shift it a little with every scene.
    onUpdate();
}

void NewbieArraw::onExit() {
    stopAllActions();
    Node::onExit();
}

void NewbieArraw::onUpdate() {
    if (direction_ == ArrowDirection::Left || direction_ == ArrowDirection::Right) {
        const bool mirrored = direction_ == ArrowDirection::Right;
        arrow_->setFlipX(mirrored);
        caption_->place(anchor::left, {mirrored ? 15 : 5, 32});
        // For a point at (400, 300) and the size of 195 by 65, Left gives (205, 267.5) and Right
        // gives (410, 267.5).
        setPosition(point_ + Vec2(mirrored ? 10 : -width(), -height() / 2));
    }
    startMove();
}

void NewbieArraw::startMove() {
    // A bounce still running would add its moves to those of the new one.
    stopAllActions();
    if (direction_ == ArrowDirection::RingOnly) return;
    const bool vertical = direction_ == ArrowDirection::Above || direction_ == ArrowDirection::Below;
    const Vec2 away = vertical ? Vec2(0, -kBounceDistance) : Vec2(-kBounceDistance, 0);
    // Out and back by the same distance, so a full cycle of one second ends where it began.
    runAction(action::forever(
        action::sequence({action::moveBy(kBounceSeconds, away), action::moveBy(kBounceSeconds, -away)})));
}

NewbieTooltip::NewbieTooltip() {
    setContentSize(kBubbleSize);
    setAnchor(anchor::bottom);
    bubble_ = addBackground(*this, "task_track_tip.png");
    text_ = addCaption(*this, Font("Verdana-Bold", 20));
    text_->setDimensions({kBubbleTextWidth, 0});
    text_->setAlignment(HAlign::Center);
    text_->setPosition(kBubbleSize.center());
}

void NewbieTooltip::setString(std::string_view text) {
    text_->setText(text);
}

void NewbieTooltip::setDir(Direction direction) {
    if (std::exchange(direction_, direction) != direction) onUpdate();
}

void NewbieTooltip::setOldPosition(Vec2 point) {
    point_ = point;
    onUpdate();
}

void NewbieTooltip::show(Node& parent, Vec2 point) {
    removeFromParent();
    setOldPosition(point);
    parent.addChild(this);
}

void NewbieTooltip::onUpdate() {
    const bool below = direction_ == Direction::Below;
    bubble_->setFlipY(below);
    // The anchor is at the bottom, so a bubble below its point goes down by its own height: with
    // 82 and a point at y 300 it stands at 218, its top edge on the point.
    setPosition(below ? point_ - Vec2(0, height()) : point_);
}

}  // namespace qiv
