#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Scope.h"

namespace qiv {

/// Windows and offers that a reply opens by itself, not at the player's tap. They belong where he can use them: not
/// over a fight, and not over a window that is running something whose buttons he must keep in reach, as an automatic
/// fight's Stop. Until then they are held, and open, in the order they came, as soon as nothing stands in the way.
/// Of each kind only the newest is held, since each opening of a kind refills the last.
class HeldOpenings {
public:
    static HeldOpenings& getInstance();

    /// Runs `opening` at once where windows are free to open, and otherwise holds it in place of one of that kind.
    void open(std::string_view kind, std::function<void()> opening);
    /// Whether a reply may open a window now.
    static bool isFree();
    bool isHolding(std::string_view kind) const;
    /// Forgets what is held, for the next player.
    void clear();

private:
    void release();

    std::vector<std::pair<std::string, std::function<void()>>> held_;
    Scope scope_;
};

}  // namespace qiv
