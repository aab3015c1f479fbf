#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace qiv {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// What receives typed text.
class TextInputClient {
public:
    virtual void insertText(std::string_view text) = 0;
    /// The text that an input method is still composing; empty when it is done.
    virtual void setComposition(std::string_view text) = 0;
    virtual void onEditKey(EditKey key) = 0;
    virtual void onFocusLost() = 0;
    /// Where on the screen (world coordinates) the input method should show its candidates.
    virtual Rect inputArea() const = 0;

protected:
    ~TextInputClient() = default;
};

/// Hands touches, keys and typed text to the nodes that listen. Points are world coordinates.
class Input {
public:
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();

    /// Sees every touch as it begins, before any node does.
    void setTouchHook(std::function<void(const Touch&)> hook) { touchHook_ = std::move(hook); }

    /// While text is being entered, the back key only ends that.
    void pressKey(Key key);

    /// Hands a reading of the accelerometer to the nodes that ask for them.
    void accelerate(const Acceleration& sample);
    /// Whether any node asks for the accelerometer now.
    bool wantsAcceleration();
    /// Counts the times that the accelerometer has been turned on, that is, asked for while nobody was.
    int accelerometerSession() const { return accelerometerSession_; }

    /// Null while no text is being entered. A client must give up the focus before it dies.
    TextInputClient* textFocus() const { return textFocus_; }
    void setTextFocus(TextInputClient* client);

    /// For `Node`, which listens while it is in the scene.
    [[nodiscard]] Subscription addTouchListener(Node& node);
    [[nodiscard]] Subscription addKeyListener(Node& node);
    [[nodiscard]] Subscription addAccelerometerListener(Node& node);

private:
    struct Listener : Subscriber {
        Node* node = nullptr;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    void tellClaimers(Listeners claimers, void (Node::*event)(const Touch&));

    Listeners touchListeners_;
    Listeners claimers_;
    SubscriberList<Node*> keyListeners_;
    SubscriberList<Node*> accelerometerListeners_;
    int accelerometerSession_ = 0;
    std::function<void(const Touch&)> touchHook_;
    TextInputClient* textFocus_ = nullptr;
    Touch touch_;
    bool touching_ = false;
};

Input& input();

}  // namespace qiv
