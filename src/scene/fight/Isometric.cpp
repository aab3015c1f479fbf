#include "scene/fight/Isometric.h"

#include "engine/Director.h"

namespace qiv {

Vec2 Isometric::isoToScreen(float x, float y, float z) {
    constexpr Vec2 kOrigin{307, 253};  // From the top left corner.
    constexpr float kHeightScale = 0.8660254f * 1.4142135f;
    return director().convertToGL(kOrigin + Vec2(x - z, y * kHeightScale + (x + z) / 2));
}

}  // namespace qiv
