#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/Texture.h"

namespace qiv {

/// Decodes the kind of PNG that the game's pictures are, 8-bit RGB or RGBA without interlacing or a colour key, in
/// one piece. The general decoder works a row at a time, which for a narrow picture such as an item's icon costs
/// several times as much. Nothing for any other kind, or when the file is damaged; the general decoder then decides.
std::optional<Image> decodePlainPng(std::span<const std::uint8_t> bytes);

}  // namespace qiv
