#pragma once

#include "engine/Geometry.h"

namespace qiv {

/// A point on the battlefield: x runs from the left side towards the right one, z along the ranks.
struct GroundPoint {
    float x = 0;
    float z = 0;
};

namespace Isometric {

/// Where a point of the battlefield is drawn; `y` is its height.
Vec2 isoToScreen(float x, float y, float z);

inline Vec2 isoToScreen(GroundPoint point) {
    return isoToScreen(point.x, 0, point.z);
}

}  // namespace Isometric
}  // namespace qiv
