#pragma once

#include <deque>
#include <string>

#include "engine/Scope.h"

namespace qiv {

/// Short messages that float up through the middle of the screen, one every half second, so that a burst of them
/// stays readable.
class TextHintManager {
public:
    static TextHintManager& sharedManager();
    TextHintManager();

    /// Queues a plain text, already looked up.
    void pushText(std::string text) { texts_.push_back(std::move(text)); }
    /// Drops the waiting hints; those on screen finish their flight.
    void clear() { texts_.clear(); }

    /// The hints not yet shown, oldest first.
    const std::deque<std::string>& pendingTexts() const { return texts_; }

private:
    void onUpdateTime();

    std::deque<std::string> texts_;
    Scope scope_;
};

}  // namespace qiv
