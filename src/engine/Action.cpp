/*
 * Runs actions on nodes: `start` binds an action to its target, and `step` feeds it time until it
 * reports how much it left over. `Sequence` passes that rest to its next step, so a chain loses no
 * time between steps. `IntervalAction` turns time into a progress up to 1, on which `Tween` and
 * `Animate` build, while `Instant` takes no time at all. The functions at the end wrap small
 * lambdas in these classes. An action keeps the state of its run in itself, so one object cannot
 * serve two nodes at once.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/FirstInlineList.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace qiv {

// An action that is still running is stopped first, so `onStop` sees the old target before the new
// one takes its place.
void Action::start(Node& target) {
    stop();
    target_ = &target;
    onStart();
}

std::optional<float> Action::step(float seconds) {
    // An action that is over needs no time and hands all of it back. `Spawn` relies on this when
    // it steps parts that ended earlier.
    if (!isRunning()) return seconds;
    const auto rest = onStep(seconds);
    if (rest) stop();
    return rest;
}

void Action::stop() {
    if (!isRunning()) return;
    // The target is cleared only afterwards, since `onStop` may still use it.
    onStop();
    target_ = nullptr;
}

void IntervalAction::onStart() {
    elapsed_ = 0;
    begin();
}

// Frame times rarely add up exactly to the duration, so a sum that is short by less than the slack
// counts as the end. A duration of 0 ends in the first step and so is not divided by.
std::optional<float> IntervalAction::onStep(float seconds) {
    constexpr double kRoundingSlack = 1e-5;
    elapsed_ += seconds;
    if (elapsed_ + kRoundingSlack < duration_) {
        update(static_cast<float>(elapsed_ / duration_));
        return std::nullopt;
    }
    // Worked out before the update, which may reset `elapsed_` by a restart. With a duration of 1,
    // an elapsed time of 1.05 and a step of 0.1, the rest is 0.05. The lower bound matters when
    // the slack ended the action slightly early.
    const float rest = std::clamp(static_cast<float>(elapsed_) - duration_, 0.0f, seconds);
    update(1);
    // The update may have called back into code that started this very action anew.
    return elapsed_ + kRoundingSlack < duration_ ? std::nullopt : std::optional(rest);
}

namespace action {
namespace {

using Update = std::function<void(Node&, float)>;

/// Each run asks `prepare` for its update function, which can so capture the node's state at that moment.
class Tween final : public IntervalAction {
public:
    Tween(float seconds, std::function<Update(Node&)> prepare)
        : IntervalAction(seconds), prepare_(std::move(prepare)) {}

private:
    // Asked anew at each start, so a repeated relative change goes on from where the last run
    // ended: `rotateBy` 90, run twice from 0, ends at 180.
    void begin() override { update_ = prepare_(target()); }
    void update(float progress) override { update_(target(), progress); }

    // The function that runs each frame comes first, next to the action's own state.
    Update update_;
    std::function<Update(Node&)> prepare_;
};

class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

private:
    // The effect happens in the first step, not at the start. All the time is given back, so a
    // sequence goes on to its next step within the same frame.
    std::optional<float> onStep(float seconds) override {
        effect_(target());
        return seconds;
    }

    std::function<void(Node&)> effect_;
};

/// Runs its steps in order, a number of times over (negative: without end).
class Sequence final : public Action {
public:
    Sequence(std::vector<Ref<Action>> steps, int rounds) : rounds_(rounds) {
        for (Ref<Action>& step : steps) {
            // Null steps are dropped, so the rest of the class can use each entry unchecked.
            if (step) steps_.push_back(std::move(step));
        }
    }

private:
    void onStart() override {
        ++run_;
        index_ = 0;
        // Without steps there are no rounds, even for an endless sequence. `onStep` then ends at
        // once and neither indexes the empty list nor divides by its size.
        roundsLeft_ = steps_.empty() ? 0 : rounds_;
        if (roundsLeft_ != 0) steps_[0]->start(target());
    }

    // Runs as many steps as the time allows. With delays of 0.3 and 0.5 and 0.4 seconds to spend,
    // the first gives back 0.1, and the second starts and uses that up.
    std::optional<float> onStep(float seconds) override {
        const int run = run_;
        std::optional<float> atLastRoundEnd;
        while (roundsLeft_ != 0) {
            const auto rest = steps_[index_]->step(seconds);
            // A step may call code that stops this sequence or starts it anew. `isRunning` shows
            // the first, the changed `run_` the second. Either way the index and rounds no longer
            // belong to this call, and returning no rest keeps `Action::step` from stopping the
            // new run.
            if (!rest || !isRunning() || run != run_) return std::nullopt;
            seconds = *rest;
            index_ = (index_ + 1) % steps_.size();
            // Only a positive count goes down, so a negative one stays endless. After the last
            // round the loop ends before the first step is started again.
            if (index_ == 0 && roundsLeft_ > 0 && --roundsLeft_ == 0) break;
            steps_[index_]->start(target());
            if (index_ != 0 || roundsLeft_ > 0) continue;
            // An endless loop whose rounds take (next to) no time must still let the frame end.
            constexpr float kShortestRound = 1e-3f;
            // Compares the time left at two round ends in the same call. With `forever(delay(0))`
            // and 0.016 seconds, both are 0.016, so the second round end leaves the loop, with the
            // next round already started.
            if (atLastRoundEnd && *atLastRoundEnd - seconds < kShortestRound) return std::nullopt;
            atLastRoundEnd = seconds;
        }
        return seconds;
    }

    void onStop() override {
        // Only the current step can be running: earlier ones ended by themselves and later ones
        // have not begun.
        if (!steps_.empty()) steps_[index_]->stop();
    }

    int rounds_;
    int roundsLeft_ = 0;
    int run_ = 0;
    std::size_t index_ = 0;
    FirstInlineList<Ref<Action>> steps_;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<Ref<Action>> parts) : parts_(std::move(parts)) { std::erase(parts_, nullptr); }

private:
    void onStart() override {
        for (const auto& part : parts_) part->start(target());
    }

    // The time left over is that of the part that took longest: delays of 0.1 and 0.3 given 0.4
    // seconds leave 0.3 and 0.1, so 0.1 is returned. Without parts, everything is given back.
    std::optional<float> onStep(float seconds) override {
        float least = seconds;
        for (const auto& part : parts_) least = std::min(least, part->step(seconds).value_or(0));
        return std::ranges::any_of(parts_, &Action::isRunning, &Ref<Action>::get) ? std::nullopt : std::optional(least);
    }

    void onStop() override {
        for (const auto& part : parts_) part->stop();
    }

    std::vector<Ref<Action>> parts_;
};

/// Shows an animation's frames in turn. Every figure on the map runs one each frame, so it is one small object that
/// holds all it needs, not a tween whose functions would lead elsewhere in memory.
/// Shows on a sprite the frame of an animation that a progress from 0 to 1 has reached.
class FrameShower {
public:
    explicit FrameShower(Ref<Animation> animation) : animation_(std::move(animation)) {}

    float duration() const { return animation_->duration(); }

    void begin(Node& target) {
        sprite_ = dynamic_cast<Sprite*>(&target);
        // No frame has this index, so the first `show` of a run sets its frame even if the
        // previous run ended on the same one.
        shown_ = -1;
    }

    void show(double progress) {
        if (!sprite_) return;
        const std::vector<Ref<SpriteFrame>>& frames = animation_->frames;
        const int count = static_cast<int>(frames.size());
        // Of 4 frames, a progress of 0.6 gives 2.4 and so index 2. A progress of 1 would give 4,
        // past the end, hence the cap at 3.
        const int index = std::min(static_cast<int>(progress * count), count - 1);
        if (std::exchange(shown_, index) != index) sprite_->setFrame(frames[static_cast<std::size_t>(index)]);
    }

private:
    Sprite* sprite_ = nullptr;
    int shown_ = -1;
    Ref<Animation> animation_;
};

class Animate final : public IntervalAction {
public:
    // The base class is initialised first, so the duration is read before the animation is moved
    // away.
    explicit Animate(Ref<Animation> animation) : IntervalAction(animation->duration()), frames_(std::move(animation)) {}

private:
    void begin() override { frames_.begin(target()); }
    void update(float progress) override { frames_.show(progress); }

    FrameShower frames_;
};

/// The same over and over: one action where `forever(animate(...))` would be two, since a crowd's figures each run
/// one every frame.
class EndlessAnimate final : public Action {
public:
    // `duration_` is read from `frames_`, since `animation` is already moved from by then.
    // `frames_` must therefore stay declared before it.
    explicit EndlessAnimate(Ref<Animation> animation) : frames_(std::move(animation)), duration_(frames_.duration()) {}

private:
    void onStart() override {
        frames_.begin(target());
        elapsed_ = 0;
    }

    std::optional<float> onStep(float seconds) override {
        // Keeps the time within one round, however many rounds a long frame covers: with a
        // duration of 0.8, 0.75 plus 0.1 becomes 0.05. An animation without length shows its last
        // frame.
        elapsed_ = duration_ > 0 ? std::fmod(elapsed_ + seconds, double{duration_}) : 0;
        frames_.show(duration_ > 0 ? elapsed_ / duration_ : 1);
        return std::nullopt;
    }

    FrameShower frames_;
    float duration_;
    double elapsed_ = 0;
};

/// Takes a property from the value that it has at the start to `goal(that value)`.
Ref<Action> change(float seconds, auto get, auto set, auto goal) {
    // The outer lambda runs at each start and reads the value there; the one it returns runs at
    // each update.
    return make<Tween>(seconds, [=](Node& start) -> Update {
        const auto from = std::invoke(get, start);
        const auto to = goal(from);
        // At the end `to` itself is set, since the formula could miss it by a rounding error.
        return [=](Node& node, float t) { std::invoke(set, node, t < 1 ? from + (to - from) * t : to); };
    });
}

auto always(auto value) {
    return [value](auto) { return value; };
}

Ref<Action> onSprite(std::function<void(Sprite&)> effect) {
    return make<Instant>([effect = std::move(effect)](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) effect(*sprite);
    });
}

void setOpacity(Node& node, float opacity) {
    // The fraction is cut off, so 127.5 becomes 127.
    node.setOpacity(static_cast<int>(opacity));
}

}  // namespace

Ref<Action> moveTo(float seconds, Vec2 position) {
    return change(
        seconds, &Node::position, [](Node& node, Vec2 at) { node.setPosition(at); }, always(position));
}

Ref<Action> moveBy(float seconds, Vec2 distance) {
    return make<Tween>(seconds, [distance](Node& start) -> Update {
        return [distance, from = start.position(), last = start.position()](Node& node, float t) mutable {
            // Whatever moved the node since the last update is added to the origin. With a
            // distance of 100 from 0, the node is put at 50 halfway; if something else shifts it
            // to 60, the origin becomes 10 and the move ends at 110.
            from += node.position() - last;
            last = from + distance * t;
            node.setPosition(last);
        };
    });
}

Ref<Action> scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Ref<Action> scaleTo(float seconds, float scaleX, float scaleY) {
    return change(
        seconds, [](Node& node) { return Vec2(node.scaleX(), node.scaleY()); },
        [](Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); }, always(Vec2(scaleX, scaleY)));
}

Ref<Action> rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::rotation, &Node::setRotation, always(degrees));
}

Ref<Action> rotateBy(float seconds, float degrees) {
    return change(seconds, &Node::rotation, &Node::setRotation, [degrees](float from) { return from + degrees; });
}

Ref<Action> fadeTo(float seconds, int opacity) {
    const auto get = [](Node& node) { return static_cast<float>(node.opacity()); };
    return change(seconds, get, setOpacity, always(static_cast<float>(opacity)));
}

Ref<Action> fadeIn(float seconds) {
    return tween(seconds, [](Node& node, float t) { setOpacity(node, kOpaque * t); });
}

Ref<Action> fadeOut(float seconds) {
    return tween(seconds, [](Node& node, float t) { setOpacity(node, kOpaque * (1 - t)); });
}

Ref<Action> delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Ref<Action> tween(float seconds, Update update) {
    // Each run gets its own copy of `update`, so state kept inside the function starts afresh.
    return make<Tween>(seconds, [update = std::move(update)](Node&) { return update; });
}

Ref<Action> show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Ref<Action> hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Ref<Action> removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

Ref<Action> call(std::function<void()> function) {
    return make<Instant>([function = std::move(function)](Node&) {
        if (function) function();
    });
}

Ref<Action> flipX(bool flipped) {
    return onSprite([flipped](Sprite& sprite) { sprite.setFlipX(flipped); });
}

Ref<Action> flipY(bool flipped) {
    return onSprite([flipped](Sprite& sprite) { sprite.setFlipY(flipped); });
}

Ref<Action> animate(Ref<Animation> animation) {
    // `FrameShower` needs at least one frame, so an empty animation becomes an action that is over
    // at once.
    if (!animation || animation->frames.empty()) return delay(0);
    return make<Animate>(std::move(animation));
}

Ref<Action> animateForever(Ref<Animation> animation) {
    // Still endless without frames, so a caller sees an action that keeps running either way.
    if (!animation || animation->frames.empty()) return forever(delay(0));
    return make<EndlessAnimate>(std::move(animation));
}

Ref<Action> sequence(std::vector<Ref<Action>> steps) {
    return make<Sequence>(std::move(steps), 1);
}

Ref<Action> spawn(std::vector<Ref<Action>> parts) {
    return make<Spawn>(std::move(parts));
}

Ref<Action> repeat(Ref<Action> body, int times) {
    // The limit matters because `Sequence` takes a negative count as endless; 0 rounds end in the
    // first step.
    return make<Sequence>(std::vector{std::move(body)}, std::max(times, 0));
}

Ref<Action> forever(Ref<Action> body) {
    return make<Sequence>(std::vector{std::move(body)}, -1);
}

}  // namespace action
}  // namespace qiv
