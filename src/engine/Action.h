#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace qiv {

class Animation;
class Node;

/// Something that happens to a node over time. It runs on one node at a time, and may be run again once it is over.
class Action : public RefCounted {
public:
    bool isRunning() const { return target_ != nullptr; }

    void start(Node& target);
    /// Once the action is over, returns the part of `seconds` that it did not need.
    std::optional<float> step(float seconds);
    void stop();

protected:
    Node& target() const { return *target_; }

    virtual void onStart() {}
    virtual std::optional<float> onStep(float seconds) = 0;
    /// Called at the action's end, and when it is cut short.
    virtual void onStop() {}

private:
    Node* target_ = nullptr;
};

/// An action of a fixed length; derive from it to make one of your own.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : duration_(duration) {}

    float duration() const { return duration_; }

protected:
    /// `progress` runs evenly from 0 to 1, and always reaches 1, however short the action.
    virtual void update(float progress) = 0;
    /// The moment to read where the target starts from.
    virtual void begin() {}

private:
    void onStart() final;
    std::optional<float> onStep(float seconds) final;

    float duration_;
    double elapsed_ = 0;
};

namespace action {

Ref<Action> moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Ref<Action> moveBy(float seconds, Vec2 distance);
Ref<Action> scaleTo(float seconds, float scale);
Ref<Action> scaleTo(float seconds, float scaleX, float scaleY);
Ref<Action> rotateTo(float seconds, float degrees);
Ref<Action> rotateBy(float seconds, float degrees);
Ref<Action> fadeTo(float seconds, int opacity);
/// From transparent to opaque, whatever the node's opacity was; `fadeOut` is the reverse.
Ref<Action> fadeIn(float seconds);
Ref<Action> fadeOut(float seconds);
Ref<Action> delay(float seconds);
/// Calls `update` with the progress, 0 to 1.
Ref<Action> tween(float seconds, std::function<void(Node&, float)> update);

Ref<Action> show();
Ref<Action> hide();
Ref<Action> removeSelf();
Ref<Action> call(std::function<void()> function);

/// These three do nothing to a node that is no sprite.
Ref<Action> flipX(bool flipped);
Ref<Action> flipY(bool flipped);
Ref<Action> animate(Ref<Animation> animation);
/// As `forever(animate(animation))`.
Ref<Action> animateForever(Ref<Animation> animation);

Ref<Action> sequence(std::vector<Ref<Action>> steps);
/// All at once; over when the longest is.
Ref<Action> spawn(std::vector<Ref<Action>> parts);
Ref<Action> repeat(Ref<Action> body, int times);
Ref<Action> forever(Ref<Action> body);

}  // namespace action
}  // namespace qiv
