#pragma once

#include "tools/art/Image.h"

namespace qiv::art {

struct Packed {
    Image image;
    std::vector<Area> areas;  ///< where each piece lies, in the order given
};

/// Joins pieces into one picture. Each is ringed with a copy of its edge, so that filtering never reaches a neighbour.
[[nodiscard]] Packed pack(const std::vector<Image>& pieces);

}  // namespace qiv::art
