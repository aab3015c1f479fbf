#pragma once

#include <functional>
#include <string>

namespace qiv {

class Node;

/// A window that locks itself, or one of its buttons, from a request until the server's answer. A server that never
/// answers would leave it locked for good, so the wait ends after the bound that the login has too: the window goes
/// back to idle and the player is told to try again. An answer that comes after that is no longer awaited, and the
/// window takes it as news of the model only: it starts nothing that belonged to the wait.
class ReplyWait {
public:
    /// `giveUp` puts the window back to idle. The bound runs on a timer of `owner`'s, so it stands still while the
    /// owner is off the scene and ends with its clean-up; `key` tells it from the owner's other timers.
    ReplyWait(Node& owner, std::function<void()> giveUp, std::string key = "reply-wait");
    ReplyWait(const ReplyWait&) = delete;
    ReplyWait& operator=(const ReplyWait&) = delete;

    /// The request has gone out. A wait under way starts afresh.
    void begin();
    /// The answer has come: whether it was awaited. Once the wait has been given up, or when none was begun, it was
    /// not.
    bool settle();
    /// Ends the wait without a word, as when the window is reset for another reason.
    void cancel();
    bool isWaiting() const;

private:
    void giveUp();

    Node& owner_;
    std::function<void()> giveUp_;
    std::string key_;
    bool waiting_ = false;
};

}  // namespace qiv
