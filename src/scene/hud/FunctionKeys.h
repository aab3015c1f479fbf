#pragma once

#include <span>
#include <string_view>

#include "scene/hud/NavigationSlots.h"

namespace qiv {

struct FunctionKey {
    NavigationEntry entry;
    std::string_view normalFrame;
    std::string_view pressedFrame;
    /// Whether something waits behind the key; null for one that never sparks.
    bool (*sparks)() = nullptr;
    /// The notification after which `sparks` may answer otherwise.
    std::string_view sparkNote{};
    /// Decides in the tutorial's place whether the key is shown.
    bool (*isOffered)() = nullptr;
};

/// The keys by slot number, which is the order on screen.
std::span<const FunctionKey> functionKeys();

}  // namespace qiv
