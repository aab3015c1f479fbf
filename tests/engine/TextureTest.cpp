#include <SDL_image.h>
#include <gmock/gmock.h>
#include <spng.h>
#include <zlib.h>

#include <fstream>

#include "engine/Director.h"
#include "engine/PieceCache.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "tests/support/LyingPictures.h"
#include "tests/support/Memory.h"
#include "tests/support/TestRun.h"
#include "tools/drive/Driver.h"

namespace qiv {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kClear = 0x00000000, kHalfGreen = 0x8000FF00;

/// A PNG of three bytes a pixel, which has no alpha at all.
void writeOpaquePng(const std::filesystem::path& path, int width, int height, std::uint8_t red) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < bytes.size(); i += 3) bytes[i] = red;
    spng_ctx* context = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(context, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 8,
                     SPNG_COLOR_TYPE_TRUECOLOR};
    spng_set_ihdr(context, &header);
    ASSERT_EQ(spng_encode_image(context, bytes.data(), bytes.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE), 0);
    std::size_t length = 0;
    int error = 0;
    void* encoded = spng_get_png_buffer(context, &length, &error);
    std::ofstream(path, std::ios::binary)
        .write(static_cast<const char*>(encoded), static_cast<std::streamsize>(length));
    std::free(encoded);
    spng_ctx_free(context);
}

std::string picture(const std::string& name) {
    return (test::tempFolder() / name).string();
}

TEST(Image, ReadsChannelsAndTransparencyAsTheyWereWritten) {
    Image{2, 2, {kRed, kBlue, kClear, kHalfGreen}}.savePng(picture("four.png"));
    const Image four = Image::load(picture("four.png"));
    EXPECT_THAT(four.pixels, ElementsAre(kRed, kBlue, kClear, kHalfGreen));
    EXPECT_FALSE(four.opaque);

    writeOpaquePng(picture("solid.png"), 3, 1, 200);
    const Image solid = Image::load(picture("solid.png"));
    EXPECT_THAT(solid.pixels, ElementsAre(0xFFC80000, 0xFFC80000, 0xFFC80000));
    EXPECT_TRUE(solid.opaque);
    EXPECT_TRUE(Image::load(picture("none.png")).pixels.empty());
}

struct Pictures : testing::Test {
    explicit Pictures(Size screen = {1024, 768}) : driver(screen) {}

    /// Draws a sprite of the file with its left edge at `x`, on the lowest row of the screen.
    Image drawAt(const std::string& file, float x) {
        auto* sprite = scene.add<Sprite>(file);
        sprite->setAnchor({0, 0});
        sprite->setPosition({x, 0});
        const Image screen = driver.capture();
        sprite->removeFromParent();
        return screen;
    }
    int bottom() const { return static_cast<int>(director().screenSize().height) - 1; }

    Driver driver;
    Scene& scene = driver.emptyScene();
};

TEST_F(Pictures, AreReadWhenFirstDrawnAndNotWhenNamed) {
    Image{2, 1, {kRed, kRed}}.savePng(picture("late.png"));
    const auto texture = textureCache().load(picture("late.png"));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size(), Size(2, 1));
    // What is drawn is the file as it is at the first drawing.
    Image{2, 1, {kBlue, kBlue}}.savePng(picture("late.png"));
    EXPECT_EQ(drawAt(picture("late.png"), 0).at(1, bottom()), kBlue);
}

TEST_F(Pictures, ThatAreWrittenAnewAreTakenAtTheirNewSizeAfterAPurge) {
    Image{2, 1, {kRed, kRed}}.savePng(picture("grows.png"));
    EXPECT_EQ(textureCache().load(picture("grows.png"))->size(), Size(2, 1));
    textureCache().purgeUnused();
    Image{3, 2, std::vector<std::uint32_t>(6, kBlue)}.savePng(picture("grows.png"));
    EXPECT_EQ(textureCache().load(picture("grows.png"))->size(), Size(3, 2));
    EXPECT_EQ(drawAt(picture("grows.png"), 0).at(2, bottom()), kBlue);
}

/// A JPEG of one colour, at its best quality.
void writeJpeg(const std::string& path, int width, int height, std::uint32_t color) {
    const Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, color)};
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), width, height, 32,
                                           width * 4, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    ASSERT_EQ(IMG_SaveJPG(surface.get(), path.c_str(), 100), 0);
}

TEST_F(Pictures, JpegsAreReadWhenFirstDrawnAtTheSizeTheirHeaderGave) {
    writeJpeg(picture("sky.jpg"), 4, 2, kRed);
    EXPECT_EQ(textureCache().load(picture("sky.jpg"))->size(), Size(4, 2));
    writeJpeg(picture("sky.jpg"), 4, 2, kBlue);
    EXPECT_GT(drawAt(picture("sky.jpg"), 0).colorAt(1, bottom()).b, 200) << "what is drawn is the file as it is then";

    // Named again after a purge, it is known by its header; a file of another size written since draws nothing.
    // Once neither the last frame nor a node holds the old texture.
    driver.step();
    driver.capture();
    director().purgeCachedData();
    EXPECT_EQ(textureCache().load(picture("sky.jpg"))->size(), Size(4, 2));
    writeJpeg(picture("sky.jpg"), 64, 32, kBlue);
    EXPECT_EQ(drawAt(picture("sky.jpg"), 0).at(1, bottom()), 0xFF000000);
    EXPECT_THAT(test::takeLog(LogLevel::Error),
                ElementsAre(AllOf(HasSubstr("sky.jpg"), HasSubstr("changed its size"))));

    std::ofstream(picture("none.jpg"), std::ios::binary) << "not a picture";
    EXPECT_FALSE(textureCache().load(picture("none.jpg")));
    test::takeLog(LogLevel::Missing);
}

TEST_F(Pictures, ThatTurnOutDamagedAreReportedOnceAndDrawNothing) {
    // A sound header, and then no pixels.
    Image{4, 4, std::vector<std::uint32_t>(16, kRed)}.savePng(picture("cut.png"));
    std::filesystem::resize_file(picture("cut.png"), 40);
    auto* sprite = scene.add<Sprite>(picture("cut.png"));
    sprite->setPosition({10, 10});
    director().draw();
    director().draw();
    EXPECT_THAT(test::takeLog(LogLevel::Error), ElementsAre(AllOf(HasSubstr("cut.png"), HasSubstr("damaged"))));
    EXPECT_EQ(driver.capture().at(10, bottom() - 10), 0xFF000000);
}

TEST_F(Pictures, ThatOpenAsAJpegAndGoOnAsSomethingElseAreNotDrawnAndTakeLittleMemory) {
    const struct {
        std::string name;
        std::string contents;
        std::string why;
    } lying[] = {
        {"svg-6000.jpg", test::svgBehindAJpegHeader(6000), "cannot be decoded as a JPEG"},
        {"svg-20000.png", test::svgBehindAJpegHeader(20000), "cannot be decoded as a JPEG"},
        {"svg-30000.jpg", test::svgBehindAJpegHeader(30000), "cannot be decoded as a JPEG"},
        {"larger.jpg", test::jpegLargerThanItsHeader(), "decodes to 64 x 48 pixels, not to the 16 x 16 of its header"},
    };
    for (const auto& [name, contents, why] : lying) {
        std::ofstream(picture(name), std::ios::binary) << contents;
        ASSERT_TRUE(textureCache().load(picture(name))) << name << " is known by its header, as any JPEG";
    }
    const std::int64_t growth = test::peakGrowthOf([&] {
        for (const auto& each : lying) {
            EXPECT_EQ(drawAt(picture(each.name), 0).at(1, bottom()), 0xFF000000) << each.name;
            EXPECT_TRUE(Image::load(picture(each.name)).pixels.empty()) << each.name;
        }
    });
    // The largest of them claims 257 x 257 pixels, a quarter of a megabyte; decoded as what they go on as, the least
    // would take 144 MB.
    EXPECT_LT(growth, 16 * 1024) << "kB";
    const auto log = test::takeLog(LogLevel::Error);
    for (const auto& [name, contents, why] : lying) {
        EXPECT_THAT(log, Contains(AllOf(HasSubstr("cannot make a texture of " + picture(name)), HasSubstr(why))));
    }
}

/// A PNG that is all header: what it claims, and not one row of pixels.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1A\n";
    const auto word = [&png](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(value >> shift & 0xFF);
    };
    word(13);
    const std::size_t start = png.size();
    png += "IHDR";
    word(width);
    word(height);
    png += std::string{8, 6, 0, 0, 0};
    word(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(png.data() + start), 17)));
    return png;
}

/// A JPEG that is all header: the start of an image and a frame of one component.
std::string jpegHeader(int width, int height) {
    const auto high = [](int value) { return static_cast<char>(value >> 8); };
    const auto low = [](int value) { return static_cast<char>(value & 0xFF); };
    return {'\xFF',      '\xD8',     '\xFF', '\xC0', 0,    11, 8,      high(height), low(height),
            high(width), low(width), 1,      1,      0x11, 0,  '\xFF', '\xD9'};
}

TEST_F(Pictures, ThatClaimMorePixelsThanAPictureMayHaveAreNotDrawnWhateverTheirName) {
    constexpr int kSide = kLargestPictureSide;
    const int areaHeight = static_cast<int>(kLargestPictureArea / kSide) + 1;
    const struct {
        std::string name;
        std::string contents;
        std::string claim;
    } refused[] = {
        {"wide.png", pngHeader(kSide + 1, 1), fmt::format("{} x 1", kSide + 1)},
        {"tall.jpg", jpegHeader(1, kSide + 1), fmt::format("1 x {}", kSide + 1)},
        {"vast.png", pngHeader(kSide, areaHeight), fmt::format("{} x {}", kSide, areaHeight)},
        {"vast.jpeg", jpegHeader(kSide, areaHeight), fmt::format("{} x {}", kSide, areaHeight)},
        // The first bytes tell the format, so that no name hands a file to a decoder that would not weigh it first.
        {"png-inside.jpg", pngHeader(16384, 16384), "16384 x 16384"},
        {"jpeg-inside.png", jpegHeader(16000, 16000), "16000 x 16000"},
    };
    for (const auto& [name, contents, claim] : refused) {
        SCOPED_TRACE(name);
        std::ofstream(picture(name), std::ios::binary) << contents;
        EXPECT_FALSE(textureCache().load(picture(name)));
        EXPECT_TRUE(Image::load(picture(name)).pixels.empty());
        EXPECT_THAT(test::takeLog(LogLevel::Error), AllOf(SizeIs(2), Each(AllOf(HasSubstr(name), HasSubstr(claim)))));
        EXPECT_THAT(test::takeLog(LogLevel::Missing), ElementsAre(HasSubstr(name)));
    }

    // At the bound, a picture is known by its header as any other, whatever its name.
    std::ofstream(picture("largest.jpg"), std::ios::binary) << pngHeader(kSide, kSide / 2);
    const auto largest = textureCache().load(picture("largest.jpg"));
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->size(), Size(kSide, kSide / 2));
    EXPECT_FALSE(largest->isOpaque());
}

/// A PNG of one pixel whose compressed text inflates to `inflated` bytes, more than the pixels ever could.
std::string pngWithInflatingText(std::size_t inflated) {
    std::string png = pngHeader(1, 1);
    std::string text = std::string("Comment") + '\0' + '\0';  // the keyword, its end, and deflate as the method
    z_stream stream{};
    deflateInit(&stream, 9);
    std::vector<Bytef> zeros(1 << 20), out(1 << 20);
    for (std::size_t done = 0; done < inflated; done += zeros.size()) {
        stream.next_in = zeros.data();
        stream.avail_in = static_cast<uInt>(zeros.size());
        const int flush = done + zeros.size() >= inflated ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            text.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    const auto word = [&png](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(value >> shift & 0xFF);
    };
    word(static_cast<std::uint32_t>(text.size()));
    const std::size_t start = png.size();
    png += "zTXt" + text;
    word(static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(png.data() + start), static_cast<uInt>(png.size() - start))));
    return png;
}

/// 54 bytes of a BMP whose header claims 12000 x 12000 pixels of three bytes, followed by none of them.
std::string hollowBmp() {
    std::string bmp = "BM";
    const auto word = [&bmp](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) bmp += static_cast<char>(value >> (8 * byte) & 0xFF);
    };
    word(54 + 12000u * 12000u * 3, 4), word(0, 4), word(54, 4);
    word(40, 4), word(12000, 4), word(12000, 4), word(1, 2), word(24, 2), word(0, 4), word(12000u * 12000u * 3, 4);
    bmp.append(16, '\0');  // resolution and palette, none
    return bmp;
}

TEST_F(Pictures, ThatHoldMoreThanTheirPixelsOrWhoseSizeNoHeaderTellsTakeLittleMemory) {
    std::ofstream(picture("words.png"), std::ios::binary) << pngWithInflatingText(std::size_t{256} << 20);
    std::ofstream(picture("claims.bmp"), std::ios::binary) << hollowBmp();
    std::ofstream(picture("bmp-inside.png"), std::ios::binary) << hollowBmp();
    const std::int64_t growth = test::peakGrowthOf([this] {
        for (const char* name : {"words.png", "claims.bmp", "bmp-inside.png"}) {
            (void)drawAt(picture(name), 0);
            (void)Image::load(picture(name));
        }
    });
    // The text inflates to 256 MB and the BMP claims 432 MB; what is left is the decoder's own bounded memory, which
    // the address sanitizer keeps a while after it is freed.
    EXPECT_LT(growth, 64 * 1024) << "kB";
    // A format that no header weighs is not drawn, whatever its name, and the log says why.
    for (const char* name : {"claims.bmp", "bmp-inside.png"}) {
        EXPECT_FALSE(textureCache().load(picture(name))) << name;
    }
    EXPECT_THAT(test::takeLog(LogLevel::Error), Contains(AllOf(HasSubstr("claims.bmp"), HasSubstr("neither"))));
    (void)test::takeLog(LogLevel::Error);
    (void)test::takeLog(LogLevel::Missing);
}

TEST_F(Pictures, OpaqueOrNotShowWhatIsBehindThemRightly) {
    Image{2, 1, {kClear, kHalfGreen}}.savePng(picture("glass.png"));
    writeOpaquePng(picture("solid.png"), 2, 1, 255);
    scene.add<ColorLayer>(Color{0, 0, 255})->setContentSize({100, 100});
    const Image glass = drawAt(picture("glass.png"), 0);
    EXPECT_EQ(glass.at(0, bottom()), kBlue);
    EXPECT_NEAR(glass.colorAt(1, bottom()).g, 128, 1);
    EXPECT_EQ(drawAt(picture("solid.png"), 0).at(1, bottom()), kRed);
}

/// At half the design height every picture is uploaded at half its size, and ordinary sprites are copied.
struct HalfScreen : Pictures {
    HalfScreen() : Pictures({512, 384}) {
        Image image{8, 2, std::vector<std::uint32_t>(16, kRed)};
        for (int y = 0; y < 2; ++y)
            for (int x = 4; x < 8; ++x) image.pixels[static_cast<std::size_t>(y) * 8 + x] = kBlue;
        image.savePng(picture("halves.png"));
    }
};

TEST_F(HalfScreen, ShowsEveryPictureAtTheScaleOfTheScreen) {
    const auto row = [&](const Image& screen, int from, int count) {
        std::vector<std::uint32_t> pixels;
        for (int x = from; x < from + count; ++x) pixels.push_back(screen.at(x, bottom()));
        return pixels;
    };
    // 8 points across are 4 pixels: two red, two blue, wherever the sprite stands.
    EXPECT_THAT(row(drawAt(picture("halves.png"), 0), 0, 5), ElementsAre(kRed, kRed, kBlue, kBlue, 0xFF000000));
    EXPECT_THAT(row(drawAt(picture("halves.png"), 3), 1, 5), ElementsAre(0xFF000000, kRed, kRed, kBlue, kBlue));

    // A mirrored sprite shows the same pixels the other way round.
    auto* mirrored = scene.add<Sprite>(picture("halves.png"));
    mirrored->setAnchor({0, 0});
    mirrored->setFlipX(true);
    EXPECT_THAT(row(driver.capture(), 0, 5), ElementsAre(kBlue, kBlue, kRed, kRed, 0xFF000000));
    mirrored->removeFromParent();

    // A sprite that an action scales keeps its look at its own size.
    auto* grown = scene.add<Sprite>(picture("halves.png"));
    grown->setAnchor({0, 0});
    grown->setScale(2);
    EXPECT_THAT(row(driver.capture(), 0, 9),
                ElementsAre(kRed, kRed, kRed, testing::_, testing::_, kBlue, kBlue, kBlue, 0xFF000000));
}

TEST_F(HalfScreen, DrawsAPartOfASheetAlikeFromItsSheetAndFromAPieceOfItsOwn) {
    // Every pixel of the sheet differs, and some are seen through, so that a piece cut one pixel off, mirrored the
    // wrong way or blended otherwise shows.
    Image sheet{64, 8, std::vector<std::uint32_t>(64 * 8)};
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            sheet.pixels[static_cast<std::size_t>(y) * sheet.width + x] =
                static_cast<std::uint32_t>((x % 3 == 0 ? 0x80 : 0xFF) << 24 | x * 4 << 16 | y * 32 << 8 | 0x40);
        }
    }
    sheet.savePng(picture("sheet.png"));
    auto frame = make<SpriteFrame>(textureCache().load(picture("sheet.png")));
    // At half scale the part starts halfway into a pixel of the upload.
    frame->source = {21, 2, 9, 5};
    frame->size = frame->source.size;
    scene.add<ColorLayer>(Color{0, 0, 255})->setContentSize({100, 100});

    struct Case {
        const char* kind;
        bool flipped;
        float scale;
    };
    for (const Case& kind : {Case{"plain", false, 1}, Case{"mirrored", true, 1}, Case{"stretched", false, 1.7f}}) {
        for (const float x : {0.0f, 0.3f, 0.5f, 1.2f, 7.6f}) {
            // A renderer of its own has no pieces yet.
            director().setRenderer(Renderer::offscreen({512, 384}));
            auto* sprite = scene.add<Sprite>(frame);
            sprite->setAnchor({0, 0});
            sprite->setPosition({x, 0});
            sprite->setFlipX(kind.flipped);
            sprite->setScale(kind.scale);
            const Image fromTheSheet = driver.capture();
            driver.capture();
            const Image fromAPiece = driver.capture();
            sprite->removeFromParent();
            EXPECT_EQ(director().renderer()->pieces()->pieceCount(), 1u) << kind.kind << " at " << x;
            EXPECT_TRUE(fromTheSheet.pixels == fromAPiece.pixels) << kind.kind << " at " << x;
        }
    }
}

TEST_F(HalfScreen, UploadsAgainAtTheNewScaleWhenTheScreenChanges) {
    auto* sprite = scene.add<Sprite>(picture("halves.png"));
    sprite->setAnchor({0, 0});
    EXPECT_EQ(driver.capture().at(2, bottom()), kBlue);
    director().setRenderer(Renderer::offscreen({1024, 768}));
    EXPECT_EQ(driver.capture().at(2, 767), kRed);
    EXPECT_EQ(driver.capture().at(4, 767), kBlue);
}

}  // namespace
}  // namespace qiv
