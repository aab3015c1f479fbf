#pragma once

#include "tools/art/Image.h"
#include "tools/art/Script.h"

namespace qiv::art {

/// Makes the element's outline the current path. Throws when the element is no shape.
void traceShape(cairo_t* cairo, const Element& element);

/// An emoji at its font's own resolution, cut to its ink.
[[nodiscard]] Image renderEmoji(const std::string& character);

}  // namespace qiv::art
