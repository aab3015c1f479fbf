#pragma once

#include <algorithm>
#include <concepts>
#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Action.h"
#include "engine/FirstInlineList.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scope.h"

namespace qiv {

class Renderer;

inline constexpr int kOpaque = 255;

/// One finger, in world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class Key { Back, Menu };

/// One reading of the device's accelerometer, in units of gravity, with the seconds (wall clock) at which it was taken.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

/// An element of the scene graph. A node can live without a parent, and move from one scene to another.
class Node : public RefCounted {
public:
    Node() = default;
    ~Node() override;

    // The tree

    /// A child that has a parent is taken from it, without clean-up. A null child is ignored.
    void addChild(Ref<Node> child);
    void addChild(Ref<Node> child, int zOrder);
    void addChild(Ref<Node> child, int zOrder, int tag);
    /// Makes a `T` and adds it.
    template <class T, class... Args>
    T* add(Args&&... args) {
        const auto child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// A removed node lives to the end of the frame. Clean-up stops its actions and timers, and its descendants'.
    void removeChild(Node* child, bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    void cleanUp();

    Node* parent() const { return parent_; }
    /// In drawing order: by z, then by arrival.
    const std::vector<Ref<Node>>& children() const;
    Node* firstChild() const { return children_.empty() ? nullptr : children().front().get(); }
    /// The first descendant of that name.
    Node* findByName(std::string_view name) const;

    int zOrder() const { return zOrder_; }
    /// The node goes in front of its equals.
    void setZOrder(int zOrder);
    void setArrivalOrder(std::int64_t order);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// A node may have several names, separated by blanks: a button has its member's and its selector's.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    void addName(std::string_view name);
    bool hasName(std::string_view name) const;

    // Place and look

    /// Where the anchor point lies in the parent, whose origin is its bottom-left corner.
    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Sets anchor point and position together.
    void place(Vec2 anchor, Vec2 position);
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    float width() const { return contentSize_.width; }
    float height() const { return contentSize_.height; }

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    /// Neither opacity (0 to 255) nor colour passes on to the children.
    int opacity() const { return opacity_; }
    virtual void setOpacity(int opacity);
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }

    /// Cuts off what the children draw outside the node's own rectangle.
    void setClipsChildren(bool clips) { clips_ = clips; }
    bool clipsChildren() const { return clips_; }
    /// Whether a clipping ancestor hides that point of the world.
    bool isClippedAt(Vec2 world) const;

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 convertToWorld(Vec2 local) const { return toWorld().apply(local); }
    Vec2 convertToNode(Vec2 world) const { return toWorld().inverted().apply(world); }
    /// The node's position as a point of the world.
    Vec2 worldPosition() const { return parent_ ? parent_->convertToWorld(position_) : position_; }
    /// The node's rectangle in its parent, and in the world.
    Rect boundingBox() const { return toParent().apply(Rect({}, contentSize_)); }
    Rect worldBox() const { return toWorld().apply(Rect({}, contentSize_)); }
    /// Whether the node's rectangle holds that point of the world, and no ancestor clips it away.
    bool hitTest(Vec2 world) const;

    // Life in a scene

    /// True between entering a running scene and leaving it.
    bool isRunning() const { return running_; }

    /// Observers end when the node leaves the scene, so they are added in `onEnter`; one added at another time is
    /// a soft assertion, since it would not come back with the node. A derived window may observe what its base
    /// observes: both hear, the base first.
    void observe(std::string_view name, Callback<const Payload&> observer,
                 std::source_location where = std::source_location::current());
    template <class Self, class... Args>
    void observe(std::string_view name, void (Self::*method)(Args...),
                 std::source_location where = std::source_location::current()) {
        observe(
            name, [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(args...); }, where);
    }
    void stopObserving(std::string_view name) { scope_.stopObserving(name); }
    /// Runs `task` once, when the node next leaves the scene (or dies without having entered one).
    void atExit(std::function<void()> task) { exitTasks_.push_back(std::move(task)); }

    /// Timers and actions stand still outside a scene, and end with a clean-up. See `Scope` for the timers.
    void schedule(std::string_view key, float interval, Callback<float> callback);
    void scheduleOnce(std::string_view key, float delay, Callback<float> callback);
    bool isScheduled(std::string_view key) const { return scope_.isScheduled(key); }
    void unschedule(std::string_view key) { scope_.unschedule(key); }
    void unscheduleAll() { scope_.unscheduleAll(); }

    Ref<Action> runAction(Ref<Action> action);
    /// Null, and an action that is over, are ignored.
    void stopAction(Action* action);
    void stopAllActions();
    bool hasActions() const;

    // Input, which reaches a node only while it is shown in the running scene

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    /// The lowest is asked first; among equals, the one that began to listen last.
    int touchPriority() const { return touchPriority_; }
    virtual void setTouchPriority(int priority) { touchPriority_ = priority; }
    /// Whether a touch that the node claims is kept from the nodes after it. It is, unless told otherwise.
    bool swallowsTouches() const { return swallows_; }
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }
    void setKeysEnabled(bool enabled);
    /// The device's accelerometer is read only while some node in the running scene asks for it.
    void setAccelerometerEnabled(bool enabled);

    /// Answering true claims the touch: the node then hears of its moves and its end.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    virtual void onKey(Key) {}
    virtual void onAcceleration(const Acceleration&) {}

    /// Draws the node and its descendants; `parentToScreen` leads from the parent's space to pixels.
    void visit(Renderer& renderer, const Transform& parentToScreen);

protected:
    /// An override calls its base first; the children have entered when that returns.
    virtual void onEnter();
    /// An override calls its base.
    virtual void onExit();
    virtual void draw(Renderer&, const Transform& /*toScreen*/) {}
    /// A child has been resized, shown, hidden or removed.
    virtual void onChildChanged() {}

private:
    friend class Director;

    void enter();
    void exit();
    void runExitTasks();
    void stepActions(float seconds);

    // What every frame reads of a crowd's figures comes first, so that it shares as few cache lines as it can: the
    // place, the flags that the scheduler and the names look at, and the actions.
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size contentSize_;
    float rotation_ = 0;
    bool visible_ = true;
    bool clips_ = false;
    bool running_ = false;
    bool exiting_ = false;
    bool entering_ = false;
    bool touchEnabled_ = false;
    bool swallows_ = true;
    bool keysEnabled_ = false;
    bool accelerometerEnabled_ = false;
    mutable bool childrenSorted_ = true;
    std::uint8_t opacity_ = kOpaque;
    FirstInlineList<Ref<Action>> actions_;
    int zOrder_ = 0;
    int tag_ = -1;
    int touchPriority_ = 0;
    Color color_;
    std::int64_t arrival_ = 0;

    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    std::vector<std::function<void()>> exitTasks_;
    std::string name_;
    Scope scope_{&running_};
    Subscription actionTimer_;
    Subscription touchListening_;
    Subscription keyListening_;
    Subscription accelerometerListening_;
};

/// A node that starts out as large as the screen. Windows set the touch priority of all the layers inside them,
/// so controls are layers too.
class Layer : public Node {
public:
    Layer();
};

/// dynamic_cast for nodes, which asks it once for each class of node: a cast that fails walks the node's classes
/// comparing their names, and a window casts thousands of nodes of a few classes as it is built.
template <class T>
requires std::derived_from<T, Node> T* nodeCast(Node* node) {
    if (!node) return nullptr;
    // A class has one type_info, or one in each library, which costs only an entry more.
    thread_local std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* type = &typeid(*node);
    auto found = std::ranges::find(known, type, &std::pair<const std::type_info*, bool>::first);
    if (found == known.end()) found = known.insert(known.end(), {type, dynamic_cast<T*>(node) != nullptr});
    return found->second ? static_cast<T*>(node) : nullptr;
}

template <class T>
requires std::derived_from<T, Node>
const T* nodeCast(const Node* node) {
    return nodeCast<T>(const_cast<Node*>(node));
}

/// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = colors::black, int opacity = kOpaque);

protected:
    void draw(Renderer& renderer, const Transform& toScreen) override;
};

/// The root of what the director shows.
class Scene : public Node {
public:
    Scene();
};

}  // namespace qiv
