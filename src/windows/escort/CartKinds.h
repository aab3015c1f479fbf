#pragma once

#include "engine/Geometry.h"

namespace qiv {

struct ESCORT_INFO;

/// Carts come in the qualities from 1 to this.
inline constexpr int kBestCart = 5;

/// Null, after a soft assertion, for a quality that the table lacks.
const ESCORT_INFO* expectCartKind(int quality);
/// The colour of a cart's name.
Color cartColor(int quality);

}  // namespace qiv
