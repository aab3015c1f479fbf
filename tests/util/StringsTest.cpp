/*
 * Pins down how the text helpers treat awkward input: numbers with trailing junk, lists with empty
 * or broken entries, cut UTF-8, printf-like formats and markup escapes. Most checks compare a
 * returned value with a literal, so they share no state. The exception is the test of unfit
 * formats, which also reads the assertion log and empties it on each round.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "tests/support/TestRun.h"
#include "util/Format.h"
#include "util/Markup.h"
#include "util/StringUtil.h"

namespace qiv {
namespace {

using Texts = std::vector<std::string>;

TEST(StringUtil, ReadsNumbersAsFarAsTheyGo) {
    EXPECT_EQ(StringUtil::toInt("  -12abc"), -12);
    EXPECT_EQ(StringUtil::toInt("abc"), 0);
    // A number too large for the type stops at its largest value instead of wrapping.
    EXPECT_EQ(StringUtil::toInt("99999999999999999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(StringUtil::toInt64("8589934593x"), 8589934593);
    EXPECT_EQ(StringUtil::toFloat("0.5h"), 0.5f);
    EXPECT_TRUE(StringUtil::toBool("2"));
    // Only the sign separates this from the case above: 2 reads as true, -3 as false.
    EXPECT_FALSE(StringUtil::toBool("-3"));
}

TEST(StringUtil, SplitsKeepingEmptyPieces) {
    EXPECT_EQ(StringUtil::split("5|", "|"), (Texts{"5", ""}));
    EXPECT_EQ(StringUtil::split("", "|"), Texts{""});
    EXPECT_EQ(StringUtil::split("a::::b", "::"), (Texts{"a", "", "b"}));
    // With an opening mark as well, a piece keeps both of its marks. A second opening mark inside
    // a piece does not split it, so "<d<e>" stays whole, and the closing mark at the end leaves no
    // empty piece behind.
    EXPECT_EQ(StringUtil::split("a<b>c<d<e>", ">", "<"), (Texts{"a", "<b>", "c", "<d<e>"}));

    std::array<int, 3> numbers{};
    // The array sets the limit: the fourth number is dropped and the result counts the entries
    // written.
    EXPECT_EQ(StringUtil::toIntArray("1,2,3,4", ",", numbers), 3);
    EXPECT_EQ(numbers, (std::array{1, 2, 3}));
}

TEST(StringUtil, SkipsMalformedListEntries) {
    // 1002 has no count and is skipped, while the surplus "=9" after 1003=1 is ignored and the
    // entry kept.
    EXPECT_EQ(StringUtil::toItemCount("1001=2|1002|1003=1=9"), (std::vector<ItemCountInfo>{{1001, 2}, {1003, 1}}));
    EXPECT_EQ(StringUtil::toItemChance("7=30:2|8=40|9"), (std::vector<ItemChanceInfo>{{7, 30, 2}}));
}

TEST(StringUtil, CutsFilesIntoTrimmedLines) {
    // Spaces are trimmed and blank lines dropped, but a leading tab survives. The last line needs
    // no line feed.
    EXPECT_EQ(StringUtil::lines("\n  a, b \r\n   \r\n\tc\nlast"), (Texts{"a, b", "\tc", "last"}));
    EXPECT_EQ(StringUtil::lines("a\rbc\r"), (Texts{"a", "c"})) << "a CR takes the next byte with it";
}

TEST(StringUtil, CountsCharactersByTheirFirstByte) {
    // A stray continuation byte or an invalid byte counts as one character, and a sequence cut
    // short by the end of the text stays together as one piece.
    EXPECT_EQ(StringUtil::parseUTF8("aé中\x80\xff\xe4\xb8"), (Texts{"a", "é", "中", "\x80", "\xff", "\xe4\xb8"}));
    EXPECT_EQ(StringUtil::subUTF8("天a地b", 1, 3), "a地");
    EXPECT_EQ(StringUtil::subUTF8("天a地b", 1, 4), "a地b");
    // The end index is exclusive. Once it passes the four characters here, the whole text comes
    // back and the start index no longer matters.
    EXPECT_EQ(StringUtil::subUTF8("天a地b", 1, 9), "天a地b");
    EXPECT_EQ(StringUtil::subUTF8("天a地b", 3, 1), "");
    EXPECT_EQ(StringUtil::lineFeeds("天a地b", 2), "天a地\nb");
}

TEST(Format, WritesLikePrintf) {
    // The std::uint8_t must print as the number 07, not as a character, and the negative value
    // needs more than 32 bits.
    EXPECT_EQ(formatText("%s:%02d %lld %u%% %0.2f", "x", std::uint8_t{7}, -8589934593, 5, 1.5f),
              "x:07 -8589934593 5% 1.50");
    EXPECT_EQ(formatText("%2$s before %1$s", "a", std::string("b")), "b before a");
    EXPECT_EQ(formatText("only %d of 10000", 1, "unused"), "only 1 of 10000");
    // Inserted text is not read again as a format, so its own "%d" stays literal.
    EXPECT_EQ(formatText("%s", "100%d"), "100%d");
    EXPECT_EQ(StringUtil::addColor("hi", 0xff000), "<font color=#ff000>hi</font>");
}

TEST(Format, ShowsAnUnfitFormatPlainly) {
    // None of these fits the arguments 1 and "text": some ask for a missing argument or another
    // type, others break off or use an unsupported form. The format must come back unchanged with
    // exactly one assertion logged.
    for (const std::string_view format : {"%d %d", "%d %s %s", "%f", "%n", "%3$d", "%0$d", "100%", "a%", "%-", "%5.",
                                          "%2$", "%l", "%999999999d", "%1234$d", "%.*d", "%*s", "%p"}) {
        // A format from a file ends where its text does, with no terminating zero to stop a reader that runs on.
        const std::vector<char> exact(format.begin(), format.end());
        EXPECT_EQ(formatText(std::string_view(exact.data(), exact.size()), 1, "text"), format);
        EXPECT_EQ(test::takeLog(LogLevel::Assertion).size(), 1u) << format;
    }
}

TEST(Markup, KeepsWordsLiteralAndGivesThemBack) {
    // The third sample already looks escaped. It comes back intact only if the ampersand is
    // escaped too.
    for (const char* words : {"</font><btn id=1>", "x type=9", "&lt; & &#61;", "林"}) {
        const std::string escaped = escapeMarkup(words);
        EXPECT_EQ(escaped.find_first_of("<>="), std::string::npos) << escaped;
        EXPECT_EQ(unescapeMarkup(escaped), words);
    }
    // An ampersand that begins no complete escape passes through as it is.
    EXPECT_EQ(unescapeMarkup("salt & pepper &l"), "salt & pepper &l");
}

}  // namespace
}  // namespace qiv
