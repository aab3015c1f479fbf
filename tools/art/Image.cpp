/*
 * Keeps pictures as premultiplied pixels in memory that cairo draws into directly, and does the
 * pixel work that bypasses cairo: finding the visible area, cutting, blurring, tinting and saving.
 * The vector, the cairo surface and the copies of an Image share one buffer, so blur and tint show
 * through each copy, while cut makes a buffer of its own. Saving leaves the buffer as it is: PNG
 * gets a converted copy, JPEG reads the rows in place.
 */
#include "tools/art/Image.h"

#include <fmt/format.h>
#include <png.h>
// jpeglib.h needs FILE declared before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace qiv::art {
namespace {

static_assert(std::endian::native == std::endian::little && sizeof(Pixel) == 4);

// Also keeps the int arithmetic in bounds: 8192 * 8192 * 4 bytes is 2^28.
constexpr int kLongestSide = 8192;
constexpr int kJpegQuality = 90;

std::uint8_t toByte(double value) {
    return static_cast<std::uint8_t>(std::clamp(value + 0.5, 0.0, 255.0));
}

/// A box blur of every row, written transposed: doing it twice blurs both ways.
void blurRowsAndTranspose(const Image& from, const Image& to, int reach) {
    // The reciprocal of the window in 16.16 fixed point, rounded up so that flat areas keep their
    // value: for reach 1 it is 21846, and 765 * 21846 >> 16 is 255, where 21845 would give 254.
    const int share = (1 << 16) / (2 * reach + 1) + 1;
    for (int y = 0; y < from.height(); ++y) {
        std::array<int, 4> sum{};
        const auto add = [&](int x, int sign) {
            // Pixels outside count as transparent, yet the divisor stays the full window, so edges
            // fade out.
            if (x < 0 || x >= from.width()) return;
            const Pixel pixel = from.at(x, y);
            sum = {sum[0] + sign * pixel.b, sum[1] + sign * pixel.g, sum[2] + sign * pixel.r, sum[3] + sign * pixel.a};
        };
        const auto mean = [&](std::size_t channel) {
            return static_cast<std::uint8_t>(std::min(sum[channel] * share >> 16, 255));
        };
        // Primes the sum one column short; the loop adds the right edge before it writes and drops
        // the left edge after, so each mean covers 2 * reach + 1 columns.
        for (int x = 0; x < reach; ++x) add(x, 1);
        for (int x = 0; x < from.width(); ++x) {
            add(x + reach, 1);
            to.at(y, x) = {mean(0), mean(1), mean(2), mean(3)};
            add(x - reach, -1);
        }
    }
}

/// The game filters linearly with straight alpha, so a transparent pixel's colour shows along edges: it takes
/// that of its most opaque neighbour.
Pixel straightPixel(const Image& image, int x, int y) {
    const Pixel own = image.at(x, y);
    if (own.a == 255) return own;
    Pixel source = own;
    if (own.a == 0) {
        for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height() - 1); ++row)
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width() - 1); ++column)
                if (image.at(column, row).a > source.a) source = image.at(column, row);
        if (source.a == 0) return {};
    }
    // Undoes premultiplication with the source's alpha: 64 at alpha 128 becomes 128. The pixel
    // keeps its own alpha, so a borrowed colour does not make it visible.
    const double scale = 255.0 / source.a;
    return {toByte(source.b * scale), toByte(source.g * scale), toByte(source.r * scale), own.a};
}

bool writePng(const Image& image, std::FILE* file) {
    std::vector<Pixel> straight;
    straight.reserve(image.pixels().size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) straight.push_back(straightPixel(image, x, y));
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_BGRA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    return png_image_write_to_stdio(&png, file, 0, straight.data(), 0, nullptr) != 0;
}

/// libjpeg reports a failure itself and ends the program, which suits a build step.
bool writeJpeg(const Image& image, std::FILE* file) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    // Set before the compressor is created, since creating it can already report an error.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_CreateCompress(&jpeg, JPEG_LIB_VERSION, sizeof jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = static_cast<JDIMENSION>(image.width());
    jpeg.image_height = static_cast<JDIMENSION>(image.height());
    jpeg.input_components = sizeof(Pixel);
    // The fourth byte is skipped; premultiplied colours without their alpha are the picture over
    // black.
    jpeg.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height(); ++y) {
        JSAMPROW row = &image.at(0, y).b;
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return true;
}

}  // namespace

void Pixel::cover(const Colour& colour) {
    // `colour` is straight and the pixel premultiplied. Half-opaque white over opaque black: 127.5
    // added to 0 rounds to 128, and alpha is 127.5 + 127.5 = 255.
    const double added = 255 * colour.a, kept = 1 - colour.a;
    *this = {toByte(colour.b * added + b * kept), toByte(colour.g * added + g * kept),
             toByte(colour.r * added + r * kept), toByte(added + a * kept)};
}

Image::Image(int width, int height) : width_(width), height_(height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide)
        throw Error(fmt::format("a picture cannot be {} by {}", width, height));
    pixels_ = std::make_shared<std::vector<Pixel>>(width * height);
    // The surface borrows the vector's memory, which must outlive it; members are destroyed in
    // reverse order, so the surface goes first.
    surface_.reset(
        cairo_image_surface_create_for_data(&pixels_->front().b, CAIRO_FORMAT_ARGB32, width, height, width * 4),
        cairo_surface_destroy);
}

Area Image::inkArea() const {
    int left = width_, right = -1, top = height_, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        int first = 0, last = width_ - 1;
        while (first <= last && at(first, y).a == 0) ++first;
        if (first > last) continue;
        while (at(last, y).a == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return right < 0 ? Area{} : Area{left, top, right - left + 1, bottom - top + 1};
}

Area Image::grown(const Area& area, int margin) const {
    const int left = std::max(area.x - margin, 0), top = std::max(area.y - margin, 0);
    return {left, top, std::min(area.x + area.width + margin, width_) - left,
            std::min(area.y + area.height + margin, height_) - top};
}

Image Image::cut(const Area& area) const {
    // An empty area throws here; `area` has to lie inside this image.
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&at(area.x, area.y + y), area.width, &part.at(0, y));
    return part;
}

void Image::blur(double radius) {
    const Image transposed(height_, width_);
    const int total = static_cast<int>(std::lround(radius));
    // The reaches of the three box blurs add up to the rounded radius: 5 gives 2, 2 and 1, while 1
    // gives a single blur.
    for (const int reach : {(total + 2) / 3, (total + 1) / 3, total / 3}) {
        if (reach <= 0) continue;
        blurRowsAndTranspose(*this, transposed, reach);
        blurRowsAndTranspose(transposed, *this, reach);
    }
}

void Image::tint(const Colour& colour, double amount) {
    for (Pixel& pixel : pixels()) {
        const double brightness = 0.3 * pixel.r + 0.59 * pixel.g + 0.11 * pixel.b;
        // Premultiplied white equals the pixel's alpha, hence pixel.a as the upper end. Both
        // branches meet at hue * alpha when brightness is half the alpha.
        const auto tinted = [&](double own, double hue) {
            // Black stays black and white white; the middle tones take the colour.
            const double tone =
                2 * brightness < pixel.a ? 2 * brightness * hue : pixel.a - 2 * (pixel.a - brightness) * (1 - hue);
            return toByte(std::lerp(own, tone, amount));
        };
        pixel = {tinted(pixel.b, colour.b), tinted(pixel.g, colour.g), tinted(pixel.r, colour.r), pixel.a};
    }
}

void Image::save(const std::filesystem::path& file) const {
    const auto close = [](std::FILE* stream) { std::fclose(stream); };
    const std::unique_ptr<std::FILE, decltype(close)> stream(std::fopen(file.c_str(), "wb"));
    const auto write = file.extension() == ".jpg" ? writeJpeg : writePng;
    // Flushing brings out errors in buffered data here, as the closing deleter drops the result of
    // fclose.
    if (!stream || !write(*this, stream.get()) || std::fflush(stream.get()) != 0)
        throw Error(fmt::format("cannot write {}", file.string()));
}

}  // namespace qiv::art
