#include "tests/support/LyingPictures.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace qiv::test {

std::string svgBehindAJpegHeader(int side) {
    // A length of 0x0101 and a quantisation table of 1 keep every byte of the header from zero, so that a reader of
    // text does not stop before the picture.
    std::string file{'\xFF', '\xD8', '\xFF', '\xC0', 1, 1, 8, 1, 1, 1, 1, 3, 1, 0x22, 1, 2, 0x11, 1, 3, 0x11, 1};
    file += fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{0}'>"
        "<rect width='{0}' height='{0}' fill='#c03020'/></svg>",
        side);
    return file;
}

std::string jpegLargerThanItsHeader() {
    constexpr int kWidth = 64, kHeight = 48;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!surface) throw std::runtime_error(SDL_GetError());
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 40, 120, 200));
    std::vector<char> encoded(1 << 16);
    SDL_RWops* memory = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    if (!memory || IMG_SaveJPG_RW(surface.get(), memory, 0, 90) != 0) throw std::runtime_error(SDL_GetError());
    const auto length = static_cast<std::size_t>(SDL_RWtell(memory));
    SDL_RWclose(memory);
    // The inner JPEG without its own start of image, as the body of a segment of marker 0, whose length counts itself.
    const std::string inner(encoded.data() + 2, length - 2);
    const std::size_t segment = inner.size() + 2;
    std::string file{'\xFF', '\xD8', '\xFF', '\0', static_cast<char>(segment >> 8), static_cast<char>(segment & 0xFF)};
    file += inner;
    // The frame that the walk finds: 16 x 16 pixels of one component.
    file += std::string{'\xFF', '\xC0', 0, 11, 8, 0, 16, 0, 16, 1, 1, 0x11, 0, '\xFF', '\xD9'};
    return file;
}

}  // namespace qiv::test
