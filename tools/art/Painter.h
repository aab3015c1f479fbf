#pragma once

#include "tools/art/Image.h"
#include "tools/art/Script.h"

namespace qiv::art {

/// Draws what `element` holds on a transparent canvas, with `w` and `h` set to its size.
[[nodiscard]] Image paint(const Element& element, Point size);

}  // namespace qiv::art
