#include <zlib.h>

#include <fstream>

#include "configs/ConfigCenter.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "model/user/CUserOwn.h"
#include "tests/support/JourneyTest.h"
#include "tests/support/LyingPictures.h"
#include "tests/support/Memory.h"
#include "tests/support/Zip.h"
#include "tools/drive/HeldPack.h"

namespace qiv {
namespace {

namespace fs = std::filesystem;
using test::peakGrowthOf;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// What a resident memory of this process may grow by beyond the usual, with pictures that claim gigabytes.
constexpr std::int64_t kLeewayKilobytes = 10 * 1024;

void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    const auto appendWord = [&png](std::uint32_t word) {
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(word >> shift & 0xFF);
    };
    appendWord(static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type) + std::string(data);
    png += body;
    appendWord(static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

/// A valid PNG of `side` x `side` transparent pixels, all rows of zeros, squeezed as hard as zlib can: about a megabyte
/// that decodes to gigabytes.
std::string zeroRowsPng(std::uint32_t side) {
    std::string png = "\x89PNG\r\n\x1A\n";
    std::string header;
    for (int repeat = 0; repeat < 2; ++repeat) {
        for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(side >> shift & 0xFF);
    }
    header += std::string{8, 6, 0, 0, 0};  // Eight bits of red, green, blue and alpha; no interlace.
    appendChunk(png, "IHDR", header);

    z_stream stream{};
    deflateInit(&stream, 9);
    // A row is its filter byte and its pixels, all zero.
    std::vector<Bytef> row(1 + std::size_t{side} * 4), out(1 << 20);
    std::string data;
    for (std::uint32_t y = 0; y < side; ++y) {
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            data.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    appendChunk(png, "IDAT", data);
    appendChunk(png, "IEND", "");
    return png;
}

/// 24 bytes: the start of an image, and a frame header that claims 16000 x 16000 pixels of three components, followed
/// by no pixels at all.
std::string hollowJpeg() {
    return std::string{'\xFF', '\xD8', '\xFF', '\xC0', 0,    17, 8, '\x3E', '\x80', '\x3E', '\x80', 3,
                       1,      0x22,   0,      2,      0x11, 1,  3, 0x11,   1,      '\xFF', '\xFF', '\xD9'};
}

/// A resource pack, or anything else that stands first on the search path, may hold pictures that claim far more
/// pixels than their files have bytes.
struct HostilePictures : test::JourneyTest {
    /// From the launch to the login screen and into the town, each drawn. `beforeTheLogin` runs once the game has
    /// started.
    void showTheLoginAndTheTown(const test::Start& start = {}, const std::function<void()>& beforeTheLogin = {}) {
        launch("veteran", start);
        if (beforeTheLogin) beforeTheLogin();
        game->capture();
        game->enterWorld();
        game->wait(0.5f);
        game->capture();
    }
    void stopTheGame() {
        game.reset();
        test::restartProcess();
    }
    /// The pictures of the town's map, of which there are three.
    std::vector<std::string> townPieces() {
        const std::string town = tables().map.getMapInfo(player().mapId)->imageFolder;
        std::vector<std::string> pieces;
        for (const auto& entry : fs::directory_iterator(programFolder() / "content/images/map" / town)) {
            if (entry.path().extension() == ".jpg")
                pieces.push_back(fmt::format("images/map/{}/{}", town, entry.path().filename().string()));
        }
        std::ranges::sort(pieces);
        EXPECT_EQ(pieces.size(), 3u);
        pieces.resize(3);
        return pieces;
    }

    /// A picture file whose header says something that its contents do not bear out, and what the log says of it.
    struct Lie {
        std::string name;
        std::string contents;
        std::string refusal;
    };
    static constexpr const char* kNoJpeg = "cannot be decoded as a JPEG";
    static constexpr const char* kLarger = "decodes to 64 x 48 pixels, not to the 16 x 16 of its header";

    /// Each was refused, and said why; the game goes on without them.
    void expectRefused(std::span<const Lie> lies) {
        const auto refusals = test::takeLog(LogLevel::Error);
        for (const Lie& lie : lies) {
            EXPECT_THAT(refusals, Contains(AllOf(HasSubstr(lie.name), HasSubstr(lie.refusal))));
        }
        EXPECT_TRUE(isPlayable());
        (void)test::takeLog(LogLevel::Missing);
    }
};

TEST_F(HostilePictures, AreNotDrawnAndTakeNoMoreMemoryThanTheUsualOnes) {
    // The first launch of the process takes what every later one finds made, and tells where the town's pieces lie.
    showTheLoginAndTheTown();
    const std::vector<std::string> pieces = townPieces();
    const std::string head = player().getMainIconName();
    stopTheGame();
    const std::int64_t usual = peakGrowthOf([this] { showTheLoginAndTheTown(); });
    stopTheGame();

    const std::string png = zeroRowsPng(16384);
    ASSERT_LT(png.size(), 1'500'000u);
    const Lie lies[] = {
        {"images/logo.png", png, "16384 x 16384"},
        {"UIRES/ccbResources/login_bg.jpg", test::svgBehindAJpegHeader(30000), kNoJpeg},
        {head, test::svgBehindAJpegHeader(20000), kNoJpeg},
        {pieces[0], hollowJpeg(), "16000 x 16000"},
        {pieces[1], test::svgBehindAJpegHeader(6000), kNoJpeg},
        {pieces[2], test::jpegLargerThanItsHeader(), kLarger},
    };
    for (const Lie& lie : lies) test::writeContent(lie.name, lie.contents);

    const std::int64_t hostile = peakGrowthOf([this] { showTheLoginAndTheTown(); });
    EXPECT_LE(hostile, usual + kLeewayKilobytes) << "kB at most, usually " << usual << " kB";
    // The log says which file claimed what, or why it could not be drawn; the game goes on without them.
    expectRefused(lies);
}

TEST_F(HostilePictures, FromADownloadedPackAreNotDrawnAndLeaveTheTownStanding) {
    // Without the development server's own pack, so that the one made here is the first to be installed.
    const test::Start withoutAPack{.hasResourcePack = false};
    showTheLoginAndTheTown(withoutAPack);
    const std::vector<std::string> pieces = townPieces();
    const std::string head = player().getMainIconName();
    stopTheGame();
    const std::int64_t usual = peakGrowthOf([&] { showTheLoginAndTheTown(withoutAPack); });
    stopTheGame();

    // The town's tiles as the file that took the town down, and those that blew its memory up.
    const Lie lies[] = {
        {pieces[0], test::svgBehindAJpegHeader(30000), kNoJpeg},
        {pieces[1], test::svgBehindAJpegHeader(20000), kNoJpeg},
        {pieces[2], test::svgBehindAJpegHeader(6000), kNoJpeg},
        {head, test::jpegLargerThanItsHeader(), kLarger},
    };
    // The game makes only the folders that have entries of their own.
    std::vector<std::pair<std::string, std::string>> entries;
    for (const Lie& lie : lies) {
        for (auto slash = lie.name.find('/'); slash != std::string::npos; slash = lie.name.find('/', slash + 1)) {
            const std::pair folder{lie.name.substr(0, slash + 1), std::string()};
            if (std::ranges::find(entries, folder) == entries.end()) entries.push_back(folder);
        }
        entries.emplace_back(lie.name, lie.contents);
    }
    HeldPack pack(test::zipOf(entries), 100);
    pack.letGo();
    const std::int64_t hostile = peakGrowthOf([&] {
        showTheLoginAndTheTown(withoutAPack, [&] {
            configuration().setString("level_30", pack.url());
            game->installResourcePack();
        });
    });
    for (const Lie& lie : lies) {
        ASSERT_TRUE(files().fullPath(lie.name));
        EXPECT_TRUE(files().fullPath(lie.name)->string().starts_with(files().writablePath().string()))
            << lie.name << " comes from the pack";
    }
    EXPECT_LE(hostile, usual + kLeewayKilobytes) << "kB at most, usually " << usual << " kB";
    expectRefused(lies);
}

}  // namespace
}  // namespace qiv
