#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace qiv {

/// A ".pos" file: the canvas that an animation's frames are placed on. Its points count from the top-left corner.
struct PositionFile {
    /// False when the file is missing or ends early; what was read until then is kept.
    bool loadFile(std::string_view path);
    void close() { offsets.clear(); }

    /// The anchor pixel with y pointing up: where the figure stands, in its own coordinates.
    Vec2 foot() const { return {anchor.x, size.height - anchor.y}; }
    /// The foot as fractions of the canvas; none for a canvas without size.
    std::optional<Vec2> anchorPoint() const;
    /// How far below the canvas's top edge the highest frame begins.
    float topMargin() const;

    Size size;
    Vec2 anchor;
    /// One for each frame, in ascending order of the frames' names.
    std::vector<Vec2> offsets;
};

}  // namespace qiv
