/*
 * Compares decodePlainPng with the decoder of SDL_image, which serves as the reference. Small PNG
 * files are built in memory byte by byte, so that a test can pick the colour type and row filter
 * or damage a known byte. Pictures from the content folder go through the same comparison. For
 * input that the plain decoder must not take, the tests expect an empty optional.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/Files.h"
#include "engine/Png.h"
#include "engine/Sdl.h"
#include "tests/support/TestRun.h"

namespace qiv {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Writes a chunk as PNG lays it out: length, type, data, checksum, with numbers highest byte
// first. The length counts the data alone, while the checksum covers type and data, which is why
// those two are joined first.
void appendChunk(Bytes& png, std::string_view type, const Bytes& data) {
    const auto put32 = [&png](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<std::uint8_t>(value >> shift));
    };
    put32(static_cast<std::uint32_t>(data.size()));
    Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    put32(static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

/// A picture of 5x3 pixels in many colours, each row under `filter`, which is stored as it stands: the rows come out
/// as whatever that filter makes of them, the same for any decoder.
Bytes makePng(int colour, int filter) {
    const int channels = colour == 6 ? 4 : 3;
    constexpr int kWidth = 5, kHeight = 3;
    // Width and height take four bytes each, then come bit depth 8 and the colour type. The
    // closing zeros stand for the standard compression and filter methods and no interlacing.
    Bytes header{0, 0, 0, kWidth, 0, 0, 0, kHeight, 8, static_cast<std::uint8_t>(colour), 0, 0, 0};
    Bytes rows;
    for (int y = 0; y < kHeight; ++y) {
        // Each row starts with its filter byte, so a row takes 16 bytes in colour type 2 and 21 in
        // type 6.
        rows.push_back(static_cast<std::uint8_t>(filter));
        for (int i = 0; i < kWidth * channels; ++i) rows.push_back(static_cast<std::uint8_t>(37 * y + 101 * i + 13));
    }
    // The buffer starts at the worst case that zlib names; compress then puts the true length into
    // size, and the rest is cut off.
    Bytes packed(compressBound(static_cast<uLong>(rows.size())));
    uLongf size = packed.size();
    compress(packed.data(), &size, rows.data(), static_cast<uLong>(rows.size()));
    packed.resize(size);
    Bytes png{137, 80, 78, 71, 13, 10, 26, 10};
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}

// The 1 has SDL_image close the stream itself. The stream reads straight from png without a copy,
// so the bytes must stay alive during the call.
Image generally(const Bytes& png) {
    return sdl::toImage(sdl::Surface(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1)));
}

void expectSame(const std::optional<Image>& decoded, const Image& expected, const std::string& what) {
    // Has to be an ASSERT: it leaves this function before the lines below reach into an empty
    // optional.
    ASSERT_TRUE(decoded) << what;
    EXPECT_EQ(decoded->width, expected.width) << what;
    EXPECT_EQ(decoded->height, expected.height) << what;
    EXPECT_EQ(decoded->opaque, expected.opaque) << what;
    EXPECT_TRUE(decoded->pixels == expected.pixels) << what;
}

TEST(Png, EveryFilterAndBothKindsDecodeAsTheGeneralDecoderHasThem) {
    for (const int colour : {2, 6}) {
        for (int filter = 0; filter <= 4; ++filter) {
            const Bytes png = makePng(colour, filter);
            expectSame(decodePlainPng(png), generally(png), fmt::format("colour {}, filter {}", colour, filter));
        }
    }
}

// One picture of each folder, since the folders are what the pictures of a kind share.
TEST(Png, APictureOfEachContentFolderDecodesAsTheGeneralDecoderHasIt) {
    int compared = 0;
    std::set<fs::path> folders;
    for (const auto& entry : fs::recursive_directory_iterator(programFolder() / "content")) {
        // The extension is tested first, so that a file of another kind does not use up its
        // folder's one turn.
        if (entry.path().extension() != ".png" || !folders.insert(entry.path().parent_path()).second) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const Bytes png{std::istreambuf_iterator<char>(file), {}};
        expectSame(decodePlainPng(png), generally(png), entry.path().string());
        ++compared;
    }
    // Keeps the test from passing when the walk found hardly any pictures to compare.
    EXPECT_GT(compared, 10);
}

TEST(Png, OtherKindsAndDamageAreLeftToTheGeneralDecoder) {
    const Bytes good = makePng(6, 4);
    std::vector<std::pair<std::string, Bytes>> cases;
    for (std::size_t length = 0; length < good.size(); length += 7) {
        cases.emplace_back(fmt::format("cut at {}", length), Bytes(good.begin(), good.begin() + length));
    }
    Bytes grey = good;
    // Skips 8 bytes of signature, 8 of chunk length and type, and 9 of width, height and bit
    // depth, which leads to byte 25.
    grey[8 + 8 + 9] = 0;  // the colour type in the header
    cases.emplace_back("grey", grey);
    Bytes longChunk = good;
    // The header chunk takes 25 bytes (4 + 4 + 13 + 4), so byte 33 is the highest byte of the next
    // length, which becomes at least 0xFF000000.
    longChunk[8 + 25] = 0xFF;  // the length of the data chunk
    cases.emplace_back("a chunk longer than the file", longChunk);
    cases.emplace_back("an unknown filter", makePng(6, 5));
    Bytes huge = good;
    // Width starts at byte 16 and height at byte 20; setting their last two bytes to 0x20 and 0
    // makes 0x2000.
    for (const std::size_t side : {16, 20}) huge[side + 2] = 0x20, huge[side + 3] = 0;  // 8192 x 8192
    cases.emplace_back("a header far larger than its data", huge);
    // Copies signature and header only, so that the tRNS chunk lands before the image data, where
    // PNG requires it.
    Bytes keyed(good.begin(), good.begin() + 8 + 25);
    appendChunk(keyed, "tRNS", {0, 0, 0, 0, 0, 0});
    keyed.insert(keyed.end(), good.begin() + 8 + 25, good.end());
    cases.emplace_back("a colour key", keyed);
    for (const auto& [what, png] : cases) EXPECT_FALSE(decodePlainPng(png)) << what;
}

}  // namespace
}  // namespace qiv
