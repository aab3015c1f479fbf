#pragma once

#include "tools/art/Image.h"
#include "tools/art/Script.h"

namespace qiv::art {

/// Washes are painted pixel by pixel, where outlines would look too clean for ink on paper.
[[nodiscard]] bool isWash(const Element& element);

/// The picture to stretch over the element's box.
[[nodiscard]] Image renderWash(const Element& element, const Colour& ink);

}  // namespace qiv::art
