#pragma once

#include "tools/art/Script.h"

namespace qiv::art {

/// The bytes of a WAV file that plays the notes and melodies of a <sound>.
[[nodiscard]] std::string synthesise(const Element& sound);

}  // namespace qiv::art
