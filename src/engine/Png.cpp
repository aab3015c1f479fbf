/*
 * Turns a whole PNG in memory into packed pixels. The chunk walk checks the header and gathers the
 * compressed data, which is then unpacked in one call; each row is unfiltered in place, from the
 * top down because a row may build on the one above, and packed into 32-bit pixels. Whatever does
 * not fit the expected form ends in an empty result.
 */
#include "engine/Png.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace qiv {
namespace {

constexpr std::uint8_t kSignature[] = {137, 80, 78, 71, 13, 10, 26, 10};
/// Length, type and check of a chunk.
constexpr std::size_t kChunkFrame = 12;
// Also keeps the unpacked size small, at most (8192 * 4 + 1) * 8192 bytes, about 268 million.
constexpr std::uint32_t kLargestSide = 8192;
constexpr int kColourRgb = 2;
constexpr int kColourRgba = 6;

std::uint32_t bigEndian(const std::uint8_t* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

// Picks the neighbour closest to left + up - upLeft, with ties going to left, then up. For 10, 20
// and 12 the guess is 18, the distances are 8, 2 and 6, and up wins.
std::uint8_t paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left);
    const int toUp = std::abs(guess - up);
    const int toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

/// Undoes the filter of one row in place; `above` is the row before, already undone, or zeros.
bool unfilter(int filter, std::uint8_t* row, const std::uint8_t* above, std::size_t length, std::size_t pixelBytes) {
    switch (filter) {
        case 0:
            return true;
        case 1:
            // The first pixel has no left neighbour and stays as it is. Sums wrap at 256, as the
            // filters require.
            for (std::size_t i = pixelBytes; i < length; ++i) row[i] += row[i - pixelBytes];
            return true;
        case 2:
            for (std::size_t i = 0; i < length; ++i) row[i] += above[i];
            return true;
        case 3:
            for (std::size_t i = 0; i < length; ++i) {
                const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
                // Added as ints before halving: 200 and 100 give 150, where a sum wrapped to a
                // byte would give 22.
                row[i] += static_cast<std::uint8_t>((left + above[i]) / 2);
            }
            return true;
        case 4:
            for (std::size_t i = 0; i < length; ++i) {
                const bool first = i < pixelBytes;
                row[i] += paeth(first ? 0 : row[i - pixelBytes], above[i], first ? 0 : above[i - pixelBytes]);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<Image> decodePlainPng(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < std::size(kSignature) ||
        !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
        return std::nullopt;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::size_t pixelBytes = 0;
    std::vector<std::uint8_t> compressed;
    for (std::size_t at = std::size(kSignature);;) {
        // `at` never passes the end, since the length check below bounds every step, so this
        // subtraction cannot wrap. A file that runs out before IEND stops here.
        if (bytes.size() - at < kChunkFrame) return std::nullopt;
        const std::uint32_t length = bigEndian(&bytes[at]);
        if (length > bytes.size() - at - kChunkFrame) return std::nullopt;
        const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        const std::uint8_t* data = &bytes[at + 8];
        at += kChunkFrame + length;
        // Zero means that no header has been read yet, so the first chunk must be IHDR.
        if (pixelBytes == 0) {
            if (type != "IHDR" || length != 13) return std::nullopt;
            width = bigEndian(data);
            height = bigEndian(data + 4);
            const int depth = data[8], colour = data[9], compression = data[10], filtering = data[11];
            const int interlace = data[12];
            if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide || depth != 8 ||
                (colour != kColourRgb && colour != kColourRgba) || compression != 0 || filtering != 0 || interlace != 0)
                return std::nullopt;
            pixelBytes = colour == kColourRgba ? 4 : 3;
        } else if (type == "IDAT") {
            // The chunks are slices of a single zlib stream and can only be unpacked once joined
            // in file order.
            compressed.insert(compressed.end(), data, data + length);
        } else if (type == "IEND") {
            break;
        } else if (type == "tRNS" || (type != "PLTE" && !(type[0] & 0x20))) {
            // A colour key, or a chunk that must be understood and is not.
            return std::nullopt;
        }
    }

    const std::size_t rowBytes = width * pixelBytes;
    // Deflate packs at most this much into a byte, so a header that claims more is not believed before the memory
    // for it is taken.
    constexpr std::size_t kMostUnpackedPerByte = 1032;
    // The extra byte in each row is its filter type. A 100 by 100 RGBA picture needs 401 * 100 =
    // 40100 bytes, so fewer than 39 compressed bytes are refused, as is a file with no image data.
    if ((rowBytes + 1) * height > compressed.size() * kMostUnpackedPerByte) return std::nullopt;
    std::vector<std::uint8_t> raw((rowBytes + 1) * height);
    uLongf unpacked = raw.size();
    // `unpacked` goes in as the room available and comes back as the bytes written; a stream that
    // yields too few is refused as well.
    if (uncompress(raw.data(), &unpacked, compressed.data(), compressed.size()) != Z_OK || unpacked != raw.size())
        return std::nullopt;

    Image image{static_cast<int>(width), static_cast<int>(height),
                std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height), pixelBytes == 3};
    // Stands in for the row above the first one.
    const std::vector<std::uint8_t> zeros(rowBytes);
    const std::uint8_t* above = zeros.data();
    for (std::uint32_t y = 0; y < height; ++y) {
        std::uint8_t* row = &raw[y * (rowBytes + 1)];
        if (!unfilter(row[0], row + 1, above, rowBytes, pixelBytes)) return std::nullopt;
        ++row;
        std::uint32_t* pixel = &image.pixels[static_cast<std::size_t>(y) * width];
        for (std::size_t i = 0; i < rowBytes; i += pixelBytes) {
            // Alpha ends up in the top byte, then red, green and blue: an RGB pixel 1, 2, 3
            // becomes 0xFF010203.
            const std::uint32_t alpha = pixelBytes == 4 ? row[i + 3] : 0xFF;
            *pixel++ = alpha << 24 | std::uint32_t{row[i]} << 16 | std::uint32_t{row[i + 1]} << 8 | row[i + 2];
        }
        // The next row needs this one already unfiltered. The pointer stays valid because `raw` is
        // never resized.
        above = row;
    }
    return image;
}

}  // namespace qiv
