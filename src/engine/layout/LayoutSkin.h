#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/layout/Markup.h"

namespace qiv {

/// What all layouts share. The game sets it up once.
struct LayoutSkin {
    /// Reads the colours, styles, composites and sheets of a skin file. A fault is reported and gives false.
    bool load(const std::string& file);

    MarkupDefinitions definitions;
    /// The folder of the picture files that layouts name without one.
    std::string resourceRoot;
    /// Gives the caption for a text key.
    std::function<std::string(std::string_view key)> translate = [](std::string_view key) { return std::string(key); };
};

LayoutSkin& layoutSkin();

}  // namespace qiv
