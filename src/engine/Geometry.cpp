/*
 * Works out the overlap of two rectangles, the upright bounds of a mapped rectangle and the
 * inverse of an affine map, each as a new value.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace qiv {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    return {low, Size{std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 center = apply(rect.center());
    // Absolute values keep the extents positive under turns and mirrors: a quarter turn (a = 0, b
    // = 1, c = -1, d = 0) makes 4 by 2 into 2 by 4.
    const Size size{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                    std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
    return {center - size.center(), size};
}

Transform Transform::inverted() const {
    constexpr float kFarAway = -1e7f;
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace qiv
