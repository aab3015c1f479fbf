/*
 * Implements a push button whose look follows from its state, and the menu item built on it. The
 * setters store a value and call `refresh`, which works out the picture, tint, title and zoom
 * afresh from `state()`. Touches are shared with the enabled scroll views around the button: they
 * hear of each phase that the button takes, and once one has scrolled, the press no longer counts
 * as a click.
 */
#include "engine/controls/Button.h"

#include <algorithm>

#include "engine/controls/ScrollView.h"

namespace qiv {
namespace {

constexpr float kPressedZoom = 1.05f;
constexpr float kWidestTitleMargin = 16;
/// These stand in for the pictures of a button that has only its normal one.
constexpr Color kPressedTint{200, 200, 200};
constexpr Color kDisabledTint{120, 120, 120};

// Nearest first. The references keep the views alive while they are being told of a touch,
// whatever their handlers do to the tree.
std::vector<Ref<ScrollView>> scrollViewsAround(const Node& node) {
    std::vector<Ref<ScrollView>> views;
    for (Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        auto* view = dynamic_cast<ScrollView*>(ancestor);
        if (view && view->isTouchEnabled()) views.emplace_back(view);
    }
    return views;
}

/// A caption that hangs outside a button belongs to it.
bool covers(const Button& button, Vec2 point) {
    const auto isHitCaption = [point](const Ref<Node>& child) {
        return dynamic_cast<const Label*>(child.get()) && child->isVisible() && child->hitTest(point);
    };
    return button.hitTest(point) || std::ranges::any_of(button.children(), isHitCaption);
}

}  // namespace

Button::Button() {
    setAnchor(anchor::center);
    addChild(background_, -1);
    addChild(title_);
    refresh();
}

Button::Button(std::string_view normalPicture, std::string_view highlightedPicture) : Button() {
    setPicture(normalPicture);
    if (!highlightedPicture.empty()) setPicture(highlightedPicture, ButtonState::Highlighted);
}

void Button::setFrame(Ref<SpriteFrame> frame, ButtonState state) {
    look(state).frame = frame;
    // Only a button that still has no size takes the picture's, so a size set earlier stands. The
    // base method is called because `refresh` follows anyway.
    if (frame && contentSize() == Size()) Node::setContentSize(frame->size);
    refresh();
}

void Button::setTitle(std::string_view title, ButtonState state) {
    look(state).title = title;
    refresh();
}

void Button::setTitleColor(Color color, ButtonState state) {
    look(state).titleColor = color;
    refresh();
}

// A title 160 wide needs 2 * ceil(80 + 16) = 192, which leaves exactly 160 between the margins of
// 16. The button never shrinks here.
void Button::widenToTitle() {
    if (title().empty()) return;
    const Size needed = Label::measure(title(), title_->font());
    setContentSize(
        {std::max(width(), 2 * std::ceil(needed.width / 2 + kWidestTitleMargin)), std::max(height(), needed.height)});
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Button::setSelected(bool selected) {
    selected_ = selected;
    refresh();
}

void Button::setHighlighted(bool highlighted) {
    if (std::exchange(highlighted_, highlighted) != highlighted) refresh();
}

ButtonState Button::state() const {
    if (!enabled_) return ButtonState::Disabled;
    // A selected button under the finger stays Selected if it has a picture for that; otherwise it
    // turns Highlighted, so that the press shows.
    if (selected_ && (!highlighted_ || look(ButtonState::Selected).frame)) return ButtonState::Selected;
    return highlighted_ ? ButtonState::Highlighted : ButtonState::Normal;
}

void Button::setContentSize(Size size) {
    Node::setContentSize(size);
    refresh();
}

void Button::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    background_->setOpacity(opacity);
    title_->setOpacity(opacity);
}

void Button::setColor(Color color) {
    Node::setColor(color);
    refresh();
}

// A button swallows its touch, so it passes it on to the lists around it: a drag may begin anywhere in a list.
bool Button::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !covers(*this, touch.location)) return false;
    for (const auto& view : scrollViewsAround(*this)) view->onTouchBegan(touch);
    // Set before the action can fire, so that if the action removes the button, `onExit` still
    // cancels the touch for the lists.
    touched_ = true;
    setHighlighted(true);
    if (trigger_ == ButtonTrigger::TouchDown) fire();
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    // The lists go first, so that `holds` already knows whether this move made one scroll.
    tellScrollViews(&Node::onTouchMoved, touch);
    setHighlighted(holds(touch));
}

void Button::onTouchEnded(const Touch& touch) {
    // Decided before the lists hear of the end, since the answer depends on whether they have
    // scrolled. The action fires last, when the button is already back at rest and may be changed
    // or removed.
    const bool clicked = trigger_ == ButtonTrigger::Click && enabled_ && isShown() && holds(touch);
    tellScrollViews(&Node::onTouchEnded, touch);
    touched_ = false;
    setHighlighted(false);
    if (clicked) fire();
}

void Button::onTouchCancelled(const Touch& touch) {
    tellScrollViews(&Node::onTouchCancelled, touch);
    touched_ = false;
    setHighlighted(false);
}

void Button::onExit() {
    // A button that leaves under the finger never hears of the touch's end, so its lists would wait for ever.
    if (touched_) onTouchCancelled({});
    Control::onExit();
}

float Button::titleMargin() const {
    // A button 100 wide has margins of 10; from 160 upwards they stay at 16.
    return std::min(kWidestTitleMargin, width() / 10);
}

bool Button::holds(const Touch& touch) const {
    return covers(*this, touch.location) && std::ranges::none_of(scrollViewsAround(*this), &ScrollView::hasScrolled);
}

void Button::tellScrollViews(void (Node::*event)(const Touch&), const Touch& touch) {
    for (const auto& view : scrollViewsAround(*this)) (view.get()->*event)(touch);
}

void Button::fire() {
    // A copy, since the action may replace itself.
    if (const Action action = action_) action(*this);
}

// With no Highlighted picture, a press shows the normal one in `kPressedTint`, which replaces the
// button's own colour; a picture made for the state keeps that colour. Selected without a picture
// has no tint.
void Button::refresh() {
    const ButtonState current = state();
    const Look& normal = look(ButtonState::Normal);
    const Look& own = look(current);
    const float zoom = zooms_ && current == ButtonState::Highlighted ? kPressedZoom : 1;

    const Ref<SpriteFrame> frame = own.frame ? own.frame : normal.frame;
    background_->setFrame(frame);
    background_->setInsets(frame ? frame->insets : Insets());
    background_->setContentSize(contentSize());
    background_->setColor(color());
    if (!own.frame && current == ButtonState::Highlighted) background_->setColor(kPressedTint);
    if (!own.frame && current == ButtonState::Disabled) background_->setColor(kDisabledTint);

    // A title set to an empty string counts as set and hides the normal one; only a state that was
    // given none falls back.
    title_->setText(own.title.value_or(normal.title.value_or("")));
    title_->setColor(own.titleColor.value_or(normal.titleColor.value_or(colors::white)));
    title_->setMaxWidth(width() - 2 * titleMargin());
    for (Node* part : std::initializer_list<Node*>{background_, title_}) {
        part->setPosition(contentSize().center());
        part->setScale(zoom);
    }
}

// Looks at every ancestor, so one disabled menu anywhere above is enough to refuse. Only the start
// of a touch is tested.
bool MenuItem::onTouchBegan(const Touch& touch) {
    for (const Node* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        const auto* menu = dynamic_cast<const Menu*>(ancestor);
        if (menu && !menu->isEnabled()) return false;
    }
    return Button::onTouchBegan(touch);
}

}  // namespace qiv
