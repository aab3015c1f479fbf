#pragma once

#include <SDL.h>

#include <memory>

#include "engine/Texture.h"

/// What the engine's own source files share about SDL. No header includes this one.
namespace qiv::sdl {

template <auto Destroy>
struct Deleter {
    void operator()(auto* object) const { Destroy(object); }
};

template <class T, auto Destroy>
using Owner = std::unique_ptr<T, Deleter<Destroy>>;

using Surface = Owner<SDL_Surface, SDL_FreeSurface>;

inline constexpr SDL_PixelFormatEnum kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

/// Empty for a null surface.
Image toImage(const Surface& surface);

}  // namespace qiv::sdl
