/*
 * Builds small art sources in a temporary folder and checks the files that come out: pixels, sheet
 * descriptions, offsets and sound samples. A test hands its XML to buildSource() and reads results
 * back with read() or pixels(). The expression test needs no files and evaluates texts directly.
 */
#include <gmock/gmock.h>
#include <png.h>

#include <fstream>

#include "tests/support/TestRun.h"
#include "tools/art/Builder.h"
#include "tools/art/Expression.h"
#include "tools/art/Source.h"

namespace qiv::art {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Rgba = std::array<std::uint8_t, 4>;
constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{};

class ArtBuilder : public testing::Test {
protected:
    // The one folder serves for the source, its libraries and the output, so tests can write a
    // library beforehand and find the results by bare name. The return value lists the source
    // files that were used.
    auto buildSource(const std::string& xml) const {
        writeFile(folder / "source.xml", xml);
        return build(folder / "source.xml", folder, folder);
    }

    std::string read(const std::string& name) const {
        std::ifstream stream(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    std::vector<Rgba> pixels(const std::string& name) const {
        png_image png{.version = PNG_IMAGE_VERSION};
        png_image_begin_read_from_file(&png, (folder / name).c_str());
        // The format has to be set between the two read calls. It makes libpng convert whatever is
        // stored to four bytes a pixel, which is the layout of Rgba; the row stride of 0 stands
        // for tightly packed rows.
        png.format = PNG_FORMAT_RGBA;
        std::vector<Rgba> result(png.width * png.height);
        png_image_finish_read(&png, nullptr, result.data(), 0, nullptr);
        return result;
    }

    const std::filesystem::path folder = test::tempFolder();
};

TEST(ArtExpression, GivesValuesOrFallsBackToText) {
    const std::pair<const char*, const char*> cases[]{
        {"1+2*3-w/4", "5"},
        {"w-3-2", "3"},
        {"-w%3", "-2"},
        {"w>8 ? 1 : w>=8 and !0 ? 2 : 3", "2"},
        {"0 and 1 or is('b','a','b')", "1"},
        {"key(.75,0,10,30)", "20"},
        {"key(2,0,10)", "10"},
        {"pick(4,'a','b','c')", "b"},
        {"alpha(mix(#000000,#ff0000,.2),.2)", "#33000033"},
        {"sword", "sword"},
        {"'w'", "w"},
        {"map/{pad(w+1,2)}.jpg", "map/09.jpg"},
    };
    Variables variables;
    // With w = 8 the first case is 1 + 6 - 2 = 5. In key(.75,0,10,30) the values lie at 0, 0.5 and
    // 1, so 0.75 falls halfway between 10 and 30; a position of 2 stops at the last value. pick
    // wraps round: 4 modulo 3 is 1, hence 'b'. A fifth of 255 is 51, or 33 in hexadecimal.
    variables.set("w", 8.0);
    for (const auto& [text, expected] : cases) EXPECT_EQ(toText(evaluateOrText(text, variables)), expected) << text;
}

TEST_F(ArtBuilder, SymbolsPassChildrenOnAndReportTheirLibraries) {
    writeFile(folder / "shared.xml", R"(<art>
        <define symbol="moved" by="1"><group at="by 0"><children/></group></define>
        <define symbol="twice"><children/><moved by="2"><children/></moved></define></art>)");
    const auto sources = buildSource(R"(<art use="shared"><picture file="a.png" size="4 1">
        <rect fill="#0000ff"/><twice fill="#ff0000"><rect box="0 0 1 h"/></twice></picture></art>)");
    // The child is drawn at x = 0 and again at x = 2, since by="2" replaces the default of 1; the
    // blue ground shows between. The child has no fill of its own and takes the red given to its
    // symbol.
    EXPECT_EQ(pixels("a.png"), (std::vector{kRed, kBlue, kRed, kBlue}));
    EXPECT_THAT(sources, testing::UnorderedElementsAre(folder / "shared.xml", folder / "source.xml"));
}

TEST_F(ArtBuilder, EdgesSurviveLinearFiltering) {
    buildSource(R"(<art><picture file="a.png" size="3 1"><rect box="0 0 1 1" fill="#ff0000"/></picture>
        <sheet file="s.plist"><frame name="a" size="1" insets="1 2"><rect fill="#0000ff"/></frame></sheet></art>)");
    // The clear pixel beside the red one takes on its colour with zero alpha, so that filtering
    // across the edge blends red with red and not with black. The third pixel has no painted
    // neighbour and stays empty.
    EXPECT_EQ(pixels("a.png"), (std::vector{kRed, Rgba{255, 0, 0, 0}, kClear}));
    // The frame of one pixel is repeated once around itself, giving 3 by 3 blue pixels with the
    // real one at 1, 1.
    EXPECT_EQ(pixels("s.png"), std::vector(9, kBlue));
    EXPECT_THAT(read("s.plist"), HasSubstr(R"(rect="1 1 1 1" insets="1 2 1 2")"));
}

TEST_F(ArtBuilder, OffsetsFollowFrameNamesAndAreToldOnce) {
    buildSource(R"(<art>
        <define symbol="moves">
          <animation name="walk" frames="2"><rect box="10+u*10 5 4 4" fill="#ff0000"/></animation>
          <animation name="fall"><rect box="70 30 4 4" fill="#ff0000"/></animation></define>
        <animations file="placed.xml" size="100 60" anchor="50 55"><moves/></animations>
        <animations file="flipped.xml" size="100 60" anchor="50 55" flips="1"><moves/></animations>
        <animations file="trimmed.xml" size="100 60"><moves/></animations></art>)");
    // After size, anchor and frame count come the offsets by frame name, so "fall" precedes
    // "walk". Each is one less than the box's corner, for the border pixel: 70, 30 becomes 69, 29.
    // The two walk frames have u = 0 and 1, so their boxes start at 10 and 20.
    EXPECT_EQ(read("placed.pos"), "100,60\n50,55\n3\n69,29\n9,4\n19,4\n");
    EXPECT_THAT(read("placed.plist"), testing::Not(HasSubstr("trim")));
    // Mirrored in a width of 100, the box at 70 of width 4 starts at 100 - 70 - 4 = 26, less 1 for
    // the border.
    EXPECT_EQ(read("flipped.pos"), "100,60\n50,55\n3\n25,29\n9,4\n19,4\n");
    // Without an anchor the offset goes into the sheet's description instead. The frame is 6 by 6:
    // the box of 4 with a border pixel on each side.
    EXPECT_THAT(read("trimmed.plist"), HasSubstr(R"(6 6" size="100 60" trim="69 29")"));
}

TEST_F(ArtBuilder, ANoteHasItsPitchAndLength) {
    buildSource(R"(<art><sound file="a.wav" tempo="120" length="2"><melody voice="bell" notes="A3 -"/></sound></art>)");
    // Skips the 44 bytes of header before the samples. Two beats at tempo 120 last one second,
    // which is 22050 samples of two bytes.
    const std::string samples = read("a.wav").substr(44);
    ASSERT_EQ(samples.size(), 2 * 22050);
    int crossings = 0;
    // Steps through the high bytes of the second half and counts changes of the sign bit. A3 is
    // 220 Hz and crosses zero twice a cycle, so half a second gives about 220 crossings. A "-"
    // that silenced the note instead of holding it would give hardly any.
    for (std::size_t high = samples.size() / 2 + 3; high < samples.size(); high += 2)
        crossings += ((samples[high] ^ samples[high - 2]) & 0x80) != 0;
    EXPECT_NEAR(crossings, 220, 4);
}

TEST_F(ArtBuilder, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[]{
        {R"(<rect fill="glod"/>)", "unknown name 'glod'"},
        {R"(<rect box="1 2"/>)", "'box' needs 4 values"},
        {R"(<path d="M0 0 Q1 1 Z"/>)", "lacks numbers"},
        {"<recct/>", "neither a shape nor a symbol"},
        {R"(<define symbol="a"/><a colour="1"/>)", "no parameter 'colour'"},
        {R"(<define symbol="a"><a/></define><a/>)", "nest too deeply"},
        {"<rect></group>", "mismatch"},
    };
    for (const auto& [body, message] : cases) {
        const std::string source = std::string("<art><picture file='a.png' size='2'>\n") + body + "\n</picture></art>";
        EXPECT_THAT([&] { buildSource(source); },
                    ThrowsMessage<Error>(AllOf(HasSubstr(message), HasSubstr("source.xml:2"))));
    }
}

}  // namespace
}  // namespace qiv::art
