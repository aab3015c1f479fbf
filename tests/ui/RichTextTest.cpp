/*
 * Checks rich text in two stages: splitHtml cuts markup into pieces with a size and a colour, and
 * HtmlParser lays such markup out as labels, line below line. Expected results are written as
 * short outlines, as the texts of the lines, or as heights in lines of 26. The last test feeds
 * random scraps to the parser to show that it comes to an end.
 */
#include <gmock/gmock.h>

#include "engine/Clock.h"
#include "tests/support/TestRun.h"
#include "tools/drive/Driver.h"
#include "ui/richtext/HtmlParser.h"
#include "util/Markup.h"

namespace qiv {
namespace {

using testing::ElementsAre;

// Writes each piece as [text size r,g,b] and leaves out a size or colour that the piece does not
// have.
std::string outline(std::string_view markup) {
    std::string result;
    for (const HtmlPiece& piece : splitHtml(markup)) {
        result += fmt::format("[{}", piece.type == HtmlTagType::Break ? "br" : piece.text);
        if (piece.size) result += fmt::format(" {}", *piece.size);
        if (piece.color) result += fmt::format(" {},{},{}", piece.color->r, piece.color->g, piece.color->b);
        result += "]";
    }
    return result;
}

// The cast throws if a child is not a label, so this suits only markup that gives plain text.
std::vector<std::string> lines(const HtmlParser& parser) {
    std::vector<std::string> texts;
    for (const auto& child : parser.children()) texts.push_back(dynamic_cast<Label&>(*child).text());
    return texts;
}

TEST(RichText, SplitsIntoPieces) {
    // A size after a colour is taken, but a colour before a size is lost. A colour is read pair by
    // pair as far as its digits go: FF, 00, z1 gives 255,0,0 and a lone f gives 15,0,0. A stray
    // closing p vanishes without a break, and a tag that is not finished stays as text.
    const std::pair<const char*, const char*> cases[] = {
        {"<font>t<br>b</font>", "[t][br][b]"},
        {"<font size=9>a<font color=#FF00z1>b</font>c</font>", "[a 9][b 255,0,0][c 9]"},
        {"<font color=#00ff00 size=30>lost</font>", "[lost 30]"},
        {"<p>a</p><p></p>", "[a][br][br]"},
        {"1 < 2 <x> </p><font color=#f", "[1 < 2 <x> <font color=#f]"},
        {"<font color=#f>short", "[short 15,0,0]"},
    };
    for (const auto& [markup, pieces] : cases) EXPECT_EQ(outline(markup), pieces) << markup;
    // Escaped text must come back letter for letter, its own &lt; included, and make no button. A
    // line break turns into a space, so one message cannot look like two.
    const std::string forged = "<btn id=1 name=x type=1>x</btn>&lt;";
    EXPECT_EQ(outline(escapeMarkup(forged)), "[" + forged + "]");
    EXPECT_EQ(outline(escapeMarkup("hi\nSystem: pay")), "[hi System: pay]");
}

TEST(RichText, LaysLinesOutDownward) {
    const auto one = HtmlParser::createParserHtml("<font size=30 color=#00ff00>hi</font>", 400);
    EXPECT_EQ(one->firstChild()->position(), Vec2(0, -26));
    EXPECT_EQ(one->firstChild()->color(), colors::green);
    EXPECT_EQ(one->getHtmlParserRealWidth(), one->firstChild()->width());
    EXPECT_EQ(HtmlParser::createParserHtml("<p>a</p><p>b</p>", 400, true)->getHtmlParserHeight(), 72);

    // Height and width of the last line, for what ends or passes a line.
    const std::tuple<const char*, float, bool> endings[] = {
        {"ab<br>", 52, true},
        {"<h>Title</h>x", 52, false},
        {"<btn id=1 name=x type=1>a name far wider than the line</btn>tail", 52, false},
    };
    for (const auto& [markup, height, emptyLastLine] : endings) {
        const auto parser = HtmlParser::createParserHtml(markup, 100);
        EXPECT_EQ(parser->getHtmlParserHeight(), height) << markup;
        EXPECT_EQ(parser->getHtmlParserRealWidth() == 0, emptyLastLine) << markup;
    }

    // Chinese text may break after any character, here after three. Words break after the space,
    // which stays on the upper line.
    EXPECT_THAT(lines(*HtmlParser::createParserHtml("天地玄黄宇宙洪", 80)), ElementsAre("天地玄", "黄宇宙", "洪"));
    EXPECT_THAT(lines(*HtmlParser::createParserHtml("the immortal crane", 130)),
                ElementsAre("the ", "immortal ", "crane"));
}

// The id is -1.5 * 2^32, which 32 bits cannot hold. The name loses the spaces around it but keeps
// the one inside.
TEST(RichText, ANameButtonReportsItsWholeIdOnTouchDown) {
    Driver driver;
    std::string reported;
    const auto parser =
        HtmlParser::createParserHtml("<btn id=-6442450944  name= 东 方 type=3 color=#ff0000>[东]</btn>", 400, false,
                                     [&](int type, std::int64_t id, const std::string& name, Vec2 at) {
                                         reported = fmt::format("{} {} {} {}", type, id, name, at.y);
                                     });
    parser->setPosition({100, 100});
    driver.emptyScene().addChild(parser);
    driver.tapText("[东]");
    EXPECT_EQ(reported, "3 -6442450944 东 方 72");
}

TEST(RichText, RandomMarkupEnds) {
    // "\xE4" is the first byte of a three-byte character without the rest. The widths include 0
    // and negative ones, and a round may have no scraps at all; even then the height is that of
    // one line.
    const char* const scraps[] = {"<font", "</font>", "<btn",   "</btn>", "<p",  "</p>", "<h",
                                  "</h>",  "<img",    "</img>", "<br>",   ">",   "<",    " ",
                                  "size=", "color=",  "name=",  "type=",  "id=", "#f",   "99999999999",
                                  "-3",    "word",    "中",     "\xE4",   "\n"};
    for (int round = 0; round < 300; ++round) {
        std::string markup;
        for (int left = randomInt(0, 30); left > 0; --left) markup += scraps[randomInt(0, std::size(scraps) - 1)];
        EXPECT_GE(HtmlParser::createParserHtml(markup, randomInt(-5, 200))->getHtmlParserHeight(), 26) << markup;
    }
}

}  // namespace
}  // namespace qiv
