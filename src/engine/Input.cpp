/*
 * Routes touches, keys, accelerometer samples and the text focus to whoever listens. A touch is a
 * sequence: touchBegan offers it to the nodes in order of priority and remembers those that claim
 * it, and only they hear of its moves and its end. Touch handlers can change the listeners
 * meanwhile, so the loops run over copies and skip listeners no longer active.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Singleton.h"

namespace qiv {

void Input::touchBegan(Vec2 point) {
    // Comes before touch_ is overwritten, so that the claimers of a touch still under way get
    // their cancel with its own points.
    touchCancelled();
    touching_ = true;
    touch_ = {point, point, point};
    if (touchHook_) touchHook_(touch_);

    // A copy: nodes that begin to listen during this touch are not asked about it.
    Listeners order(touchListeners_.rbegin(), touchListeners_.rend());
    std::erase_if(order, [](const auto& listener) { return !listener->active; });
    // Lower numbers are asked first. The copy runs from newest to oldest and the sort is stable,
    // so among equals the latest listener goes first.
    std::ranges::stable_sort(order, {}, [](const auto& listener) { return listener->node->touchPriority(); });
    for (const auto& listener : order) {
        // Tested again for each node, since a handler earlier in the loop may have ended its
        // subscription or hidden it.
        if (!listener->active || !listener->node->isShown()) continue;
        const Ref<Node> node = listener->node;
        if (!node->onTouchBegan(touch_)) continue;
        claimers_.push_back(listener);
        if (node->swallowsTouches()) break;
    }
}

void Input::touchMoved(Vec2 point) {
    if (!touching_) return;
    touch_.previous = std::exchange(touch_.location, point);
    tellClaimers(claimers_, &Node::onTouchMoved);
}

void Input::touchEnded(Vec2 point) {
    if (!std::exchange(touching_, false)) return;
    touch_.previous = std::exchange(touch_.location, point);
    // claimers_ is emptied before any handler runs, so a touch begun from within one does not
    // cancel this touch as well.
    tellClaimers(std::exchange(claimers_, {}), &Node::onTouchEnded);
}

void Input::touchCancelled() {
    touching_ = false;
    tellClaimers(std::exchange(claimers_, {}), &Node::onTouchCancelled);
}

void Input::tellClaimers(Listeners claimers, void (Node::*event)(const Touch&)) {
    for (const auto& claimer : claimers) {
        if (!claimer->active) continue;
        const Ref<Node> node = claimer->node;
        (node.get()->*event)(touch_);
    }
}

void Input::pressKey(Key key) {
    if (key == Key::Back && textFocus_) return setTextFocus(nullptr);
    keyListeners_.forEach([key](auto& listener) {
        if (listener.value->isShown()) listener.value->onKey(key);
    });
}

void Input::accelerate(const Acceleration& sample) {
    accelerometerListeners_.forEach([&sample](auto& listener) {
        if (listener.value->isShown()) listener.value->onAcceleration(sample);
    });
}

bool Input::wantsAcceleration() {
    bool wanted = false;
    accelerometerListeners_.forEach([&wanted](auto&) { wanted = true; });
    return wanted;
}

void Input::setTextFocus(TextInputClient* client) {
    // The focus moves before the old client is told, so textFocus() already gives the new one
    // inside onFocusLost.
    TextInputClient* const before = std::exchange(textFocus_, client);
    if (before && before != client) before->onFocusLost();
}

Subscription Input::addTouchListener(Node& node) {
    // Inactive listeners are swept out only when the vector would otherwise have to grow, which
    // spreads the cost over many additions.
    if (touchListeners_.size() == touchListeners_.capacity()) {
        std::erase_if(touchListeners_, [](const auto& listener) { return !listener->active; });
    }
    return Subscription(touchListeners_.emplace_back(std::make_shared<Listener>(Listener{{}, &node})));
}

Subscription Input::addKeyListener(Node& node) {
    return keyListeners_.add(&node);
}

Subscription Input::addAccelerometerListener(Node& node) {
    // Asked before the node is added, since afterwards the answer would be true in any case.
    if (!wantsAcceleration()) ++accelerometerSession_;
    return accelerometerListeners_.add(&node);
}

Input& input() {
    return singleton<Input>();
}

}  // namespace qiv
