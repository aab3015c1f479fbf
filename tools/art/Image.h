#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "tools/art/Value.h"

namespace qiv::art {

/// A rectangle of whole pixels.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
};

/// Premultiplied, in the byte order of cairo's surfaces on a little-endian machine.
struct Pixel {
    std::uint8_t b = 0, g = 0, r = 0, a = 0;

    /// Lays `colour` over this pixel.
    void cover(const Colour& colour);
};

/// Pixels that cairo can draw on. Copies share them.
class Image {
public:
    Image(int width, int height);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] std::span<Pixel> pixels() const { return *pixels_; }
    [[nodiscard]] Pixel& at(int x, int y) const { return pixels()[static_cast<std::size_t>(y * width_ + x)]; }
    [[nodiscard]] cairo_surface_t* surface() const { return surface_.get(); }

    /// The smallest area that holds everything visible.
    [[nodiscard]] Area inkArea() const;
    /// `area` grown on every side, as far as the image reaches.
    [[nodiscard]] Area grown(const Area& area, int margin) const;
    /// A separate copy of a part.
    [[nodiscard]] Image cut(const Area& area) const;

    /// Close to a Gaussian blur that spreads `radius` pixels.
    void blur(double radius);
    /// Moves every pixel towards a monochrome in `colour`.
    void tint(const Colour& colour, double amount);

    /// Writes a JPEG (over black) or a PNG, as the file's ending says.
    void save(const std::filesystem::path& file) const;

private:
    int width_;
    int height_;
    std::shared_ptr<std::vector<Pixel>> pixels_;
    std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace qiv::art
