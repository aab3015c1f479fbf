#pragma once

#include "engine/Label.h"

// What the map's signs and pointers have in common.

namespace qiv {

/// An outlined label that stands on its position.
Ref<Label> makeMapLabel(std::string_view text, Color color);

/// Dips and rises for ever.
Ref<Action> bobbing();

}  // namespace qiv
