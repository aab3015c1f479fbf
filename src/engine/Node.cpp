/*
 * Keeps a tree in which parents own their children and children point back with a bare pointer.
 * Adding to a running parent leads to `enter`, which starts the input listeners and then enters
 * the children; removal leads to `exit`, where the children leave first and listeners, observers
 * and exit tasks follow. Drawing comes down through `visit`, multiplying transforms on the way.
 * Callbacks may change the tree at almost any point, so loops over children that call out run on
 * copies, and the parent is checked again after such calls.
 */
#include "engine/Node.h"

#include <algorithm>
#include <numbers>

#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"

namespace qiv {
namespace {

// One counter serves all nodes, so a later arrival has the greater number whichever parent it
// joins.
std::int64_t nextArrival() {
    static std::int64_t last = 0;
    return ++last;
}

}  // namespace

Node::~Node() {
    runExitTasks();
    stopAllActions();
    // A child may outlive its parent through another `Ref`, and must not keep a dangling pointer.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(Ref<Node> child) {
    if (!child) return;
    child->removeFromParent(false);
    if (child->parent_) return;  // Its exit has moved it elsewhere.
    child->parent_ = this;
    child->arrival_ = nextArrival();
    // The newcomer has the latest arrival, so appending keeps the order unless the last child has
    // a higher z. After z 0 and 5, adding 5 needs no sort, adding 3 does.
    if (!children_.empty() && children_.back()->zOrder_ > child->zOrder_) childrenSorted_ = false;
    children_.push_back(child);
    // A parent that is on its way out takes the child without entering it.
    if (running_ && !exiting_) child->enter();
}

void Node::addChild(Ref<Node> child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    addChild(std::move(child));
}

void Node::addChild(Ref<Node> child, int zOrder, int tag) {
    if (child) child->tag_ = tag;
    addChild(std::move(child), zOrder);
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->parent_ != this) return;
    // Comes before the erase below, which may drop the last other `Ref` while the child's own code
    // is still running.
    keepUntilFrameEnd(child);
    child->exit();
    if (child->parent_ != this) return;  // Its exit has moved it elsewhere.
    if (cleanUp) child->cleanUp();
    child->parent_ = nullptr;
    // Looked up only now, since the exit and clean-up may have shifted the siblings.
    children_.erase(std::ranges::find(children_, child, &Ref<Node>::get));
    onChildChanged();
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_) parent_->removeChild(this, cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    for (const auto& child : std::vector(children_)) removeChild(child, cleanUp);
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : std::vector(children_)) child->cleanUp();
}

// Sorting waits until someone asks for the order, so many changes of z cost one sort. By the pair
// of z and arrival, (0, 7) comes before (1, 3).
const std::vector<Ref<Node>>& Node::children() const {
    if (!std::exchange(childrenSorted_, true)) {
        std::ranges::stable_sort(children_, {},
                                 [](const auto& node) { return std::pair(node->zOrder_, node->arrival_); });
    }
    return children_;
}

// Depth first: a child's whole subtree is searched before its next sibling.
Node* Node::findByName(std::string_view name) const {
    for (const auto& child : children()) {
        if (child->hasName(name)) return child;
        if (Node* found = child->findByName(name)) return found;
    }
    return nullptr;
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    setArrivalOrder(nextArrival());
}

void Node::setArrivalOrder(std::int64_t order) {
    arrival_ = order;
    if (parent_) parent_->childrenSorted_ = false;
}

void Node::addName(std::string_view name) {
    if (!name_.empty()) name_ += ' ';
    name_ += name;
}

// Compares whole words. With "ok close", the first round drops three characters and leaves
// "close"; the last word has no blank after it, so `min` stops the removal at the end of the text.
bool Node::hasName(std::string_view name) const {
    for (std::string_view rest = name_; !rest.empty();) {
        const std::string_view word = rest.substr(0, rest.find(' '));
        if (word == name) return true;
        rest.remove_prefix(std::min(word.size() + 1, rest.size()));
    }
    return false;
}

void Node::place(Vec2 anchor, Vec2 position) {
    setAnchor(anchor);
    setPosition(position);
}

void Node::setContentSize(Size size) {
    if (std::exchange(contentSize_, size) != size && parent_) parent_->onChildChanged();
}

void Node::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible && parent_) parent_->onChildChanged();
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

// Starts at the parent, so the node's own clipping does not count.
bool Node::isClippedAt(Vec2 world) const {
    for (const Node* node = parent_; node; node = node->parent_) {
        if (node->clips_ && !node->worldBox().contains(world)) return true;
    }
    return false;
}

// Scales, then rotates, then shifts so that the anchor point lands on the position. A node of 100
// by 40, anchored at its centre, with scale 2 and position (200, 100), gets its origin at (100,
// 60).
Transform Node::toParent() const {
    Transform transform{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians), sin = std::sin(radians);
        transform = Transform{cos, -sin, sin, cos} * transform;
    }
    const Vec2 origin = position_ - transform.apply(contentSize_.at(anchor_));
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

bool Node::hitTest(Vec2 world) const {
    return Rect({}, contentSize_).contains(convertToNode(world)) && !isClippedAt(world);
}

void Node::schedule(std::string_view key, float interval, Callback<float> callback) {
    scope_.schedule(key, interval, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, Callback<float> callback) {
    scope_.scheduleOnce(key, delay, std::move(callback));
}

Ref<Action> Node::runAction(Ref<Action> action) {
    if (!action) return action;
    // An action that is already listed is stopped first, so it never holds two slots.
    stopAction(action);
    actions_.push_back(action);
    // One timer steps all of the node's actions. It is bound to `running_` and exists only while
    // the list has entries.
    if (!actionTimer_.active()) {
        actionTimer_ = scheduler().add({.callback = [this](float dt) { stepActions(dt); }, .running = &running_});
    }
    action->start(*this);
    return action;
}

void Node::stopAction(Action* action) {
    if (!action) return;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // The slot is only emptied, as the actions may be in the middle of their step.
        if (actions_[i].get() == action) return std::exchange(actions_[i], nullptr)->stop();
    }
}

void Node::stopAllActions() {
    for (std::size_t i = 0; i < actions_.size(); ++i) stopAction(actions_[i]);
}

bool Node::hasActions() const {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i] && actions_[i]->isRunning()) return true;
    }
    return false;
}

void Node::stepActions(float seconds) {
    // Goes by index up to the count at the start, because a step may add actions; those wait for
    // the next frame. A step may also take the node out of the scene, which ends the loop.
    for (std::size_t i = 0, count = actions_.size(); i < count && running_; ++i) {
        // The copied `Ref` keeps the action alive if its own step empties the slot.
        if (const Ref<Action> action = actions_[i]) action->step(seconds);
    }
    actions_.eraseIf([](const Ref<Action>& action) { return !action || !action->isRunning(); });
    if (actions_.empty()) actionTimer_ = {};
}

// The wish is stored apart from the subscription, which exists only while the node runs; `enter`
// passes the stored wish in again. An unchanged state keeps the old subscription, and with it the
// node's place among the listeners.
void Node::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    const bool listens = enabled && running_;
    if (listens != touchListening_.active())
        touchListening_ = listens ? input().addTouchListener(*this) : Subscription();
}

void Node::setKeysEnabled(bool enabled) {
    keysEnabled_ = enabled;
    const bool listens = enabled && running_;
    if (listens != keyListening_.active()) keyListening_ = listens ? input().addKeyListener(*this) : Subscription();
}

void Node::setAccelerometerEnabled(bool enabled) {
    accelerometerEnabled_ = enabled;
    const bool listens = enabled && running_;
    if (listens != accelerometerListening_.active()) {
        accelerometerListening_ = listens ? input().addAccelerometerListener(*this) : Subscription();
    }
}

void Node::visit(Renderer& renderer, const Transform& parentToScreen) {
    if (!visible_) return;
    const Transform toScreen = parentToScreen * toParent();
    if (children_.empty()) return draw(renderer, toScreen);

    const Rect outerClip = renderer.clip();
    // A nested clip can only narrow the outer one: 0 to 100 outside and 50 to 150 here leave 50 to
    // 100. It applies to the node's own drawing too.
    if (clips_) renderer.setClip(outerClip.intersection(toScreen.apply(Rect({}, contentSize_))));
    if (!renderer.clip().size.empty()) {
        // `children()` sorts first, so the loop can stop at the first z that is not negative.
        // Children below 0 are drawn behind the node, the rest in front.
        auto child = children().begin();
        for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(renderer, toScreen);
        draw(renderer, toScreen);
        for (; child != children_.end(); ++child) (*child)->visit(renderer, toScreen);
    }
    if (clips_) renderer.setClip(outerClip);
}

void Node::onEnter() {
    // Entering children may add and remove their siblings, or take this very node out of the scene.
    for (const auto& child : std::vector(children())) {
        if (running_ && child->parent_ == this) child->enter();
    }
}

void Node::onExit() {
    for (const auto& child : std::vector(children())) {
        if (child->parent_ == this) child->exit();
    }
}

void Node::observe(std::string_view name, Callback<const Payload&> observer, std::source_location where) {
    // While entering, a node that has closed itself may still register: that is dropped on purpose.
    softAssert(entering_ || (running_ && !exiting_), fmt::format("\"{}\" is observed outside the scene", name), where);
    scope_.observe(name, std::move(observer));
}

void Node::enter() {
    // Set before `onEnter`, so that a child added there enters at once; the second call it may get
    // returns here.
    if (std::exchange(running_, true)) return;
    setTouchEnabled(touchEnabled_);
    setKeysEnabled(keysEnabled_);
    setAccelerometerEnabled(accelerometerEnabled_);
    entering_ = true;
    onEnter();
    entering_ = false;
    // A node that closed itself while entering may have gone on to register things.
    if (!running_) {
        // `exit` has already run by now, so without this they would linger until the node's next
        // exit.
        scope_.stopObservingAll();
        runExitTasks();
    }
}

void Node::exit() {
    // `exiting_` stops a second exit begun from within `onExit`. `running_` stays true until the
    // children have left.
    if (!running_ || std::exchange(exiting_, true)) return;
    const Node* const parentBefore = parent_;
    onExit();
    running_ = exiting_ = false;
    touchListening_ = {};
    keyListening_ = {};
    accelerometerListening_ = {};
    scope_.stopObservingAll();
    runExitTasks();
    // A node that has moved on its way out could not enter its new place until now.
    if (parent_ && parent_ != parentBefore && parent_->running_ && !parent_->exiting_) enter();
}

void Node::runExitTasks() {
    // The list is emptied before the tasks run, so a task that registers another leaves it for the
    // next exit.
    for (const auto& task : std::exchange(exitTasks_, {})) task();
}

Layer::Layer() {
    // The size is taken once, at construction, and does not follow later changes of the visible
    // size.
    Node::setContentSize(director().visibleSize());
}

ColorLayer::ColorLayer(Color color, int opacity) {
    Node::setColor(color);
    Node::setOpacity(opacity);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toScreen) {
    renderer.fill(toScreen, Rect({}, contentSize()), {color(), opacity()});
}

Scene::Scene() {
    Node::setContentSize(director().visibleSize());
}

}  // namespace qiv
