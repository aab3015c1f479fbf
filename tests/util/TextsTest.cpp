/*
 * Checks the label lookups, the conversion between UTF-8 and the wire encoding, the markup for
 * names, and the shortening of amounts and splitting of codes. Label tests write property files
 * first and then call I18N::preInit, because lookups answer from what that call loaded. Each call
 * replaces the previous labels, which lets one test end with none at all.
 */
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Files.h"
#include "tests/support/TestRun.h"
#include "util/I18N.h"
#include "util/UnitExchange.h"

namespace qiv {
namespace {

using namespace std::string_view_literals;

// Other property files a test needs must be written before this call, since it also triggers the
// loading.
void loadLabels(const std::string& definitions) {
    test::writeContent("I18N/label.property", definitions);
    I18N::preInit();
}

TEST(I18N, KeepsTheFirstDefinitionOfAKey) {
    test::writeContent("I18N/error.property", "A=error\nE=%d left");
    // The key loses its leading spaces but keeps the one before the equals sign, hence "B ". The
    // value runs from the first equals sign, so " x=y" keeps the second. Lines without an equals
    // sign are skipped, and this A wins over the one in the error file.
    loadLabels("   A=two words \r\nA=again\nno equals sign\n\nB = x=y\n\xff\xfe=");
    EXPECT_EQ(tr("A"), "two words");
    EXPECT_EQ(tr("B "), " x=y");
    EXPECT_EQ(tr("E", 3), "3 left");
    EXPECT_TRUE(test::takeLog(LogLevel::Missing).empty());
}

TEST(I18N, ReportsAMissingKey) {
    // This label is the text shown for a key that is not found.
    loadLabels("STRING_UNKNOWN=?");
    EXPECT_EQ(tr("NO_SUCH_KEY", 1), "?");
    const auto reports = test::takeLog(LogLevel::Missing);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("NO_SUCH_KEY"), std::string::npos);

    // With no search path nothing loads, so even the fallback label is gone and lookups return
    // empty text.
    files().setSearchPaths({});
    I18N::preInit();
    EXPECT_EQ(tr("STRING_UNKNOWN"), "");
    EXPECT_EQ(I18N::getGenderName(false), "");
}

TEST(I18N, IndexesLists) {
    loadLabels(
        "MONEY_NAME_ENUM=a||c\nGROUP_SHORT_NAME_ENUM=none|Sun\nSTRING_LEFTBRACKET=(\nSTRING_RIGHTBRACKET=)\n"
        "QIANGHU_NAME=zero|one|two|\nQIANGHUA_LEVELCOUNT=+%d");
    EXPECT_EQ(I18N::getMoneyName(2), "c");
    // Below the list, on its empty entry and past its end, the answer is the same empty text.
    for (const int index : {-1, 1, 3}) EXPECT_EQ(I18N::getMoneyName(index), "");
    EXPECT_EQ(I18N::getGroupShortName(1), "(Sun)");
    for (const int group : {0, 2}) EXPECT_EQ(I18N::getGroupShortName(group), "");
    // The levels fit an index of level / 10 rounded up: 10 gives entry 1, 11 gives entry 2. Level
    // 21 reaches the empty entry 3 and shows just its number, while 31 falls past the list and
    // shows nothing.
    for (const auto& [level, name] : {std::pair{0, "zero"}, {10, "one+10"}, {11, "two+11"}, {21, "+21"}, {31, ""}}) {
        EXPECT_EQ(I18N::getQianghuaName(level), name);
    }
}

TEST(I18N, ConvertsWireText) {
    EXPECT_EQ(I18N::Utf8ToAnsi("中"), "\xD6\xD0");
    // The literal needs its sv suffix to carry the embedded zero, where the conversion stops.
    EXPECT_EQ(I18N::AnsiToUtf8("\xD6\xD0\0junk"sv), "中");
    EXPECT_EQ(I18N::AnsiToUtf8("a\xD6\xD0\xD6"), "a中") << "a cut character ends the text";
    EXPECT_EQ(I18N::Utf8ToAnsi("a\xff!"), "a");
    for (const char* text : {"", "ÀÂÃ", "😀林"}) EXPECT_EQ(I18N::AnsiToUtf8(I18N::Utf8ToAnsi(text)), text);
    EXPECT_EQ(I18N::getUtf8Length("天地a"), 3);
    EXPECT_EQ(I18N::getUtf8Length("a\xf0\x9f"), 2);
}

TEST(I18N, BuildsMarkupAroundLiteralNames) {
    EXPECT_EQ(I18N::getRichNickname(7, "Lin"), "<font color=#ffff00>Lin</font>");
    EXPECT_EQ(I18N::getYuanYingNickname(-1, "<br>"), "<font color=#ffffff>&lt;br&gt;</font>");
    // The name is escaped both as attribute and as content, so its "type=9>" can neither add an
    // attribute nor close the tag.
    EXPECT_EQ(I18N::getRichNickname(0, "a type=9>", 8589934593, 1),
              "<btn id=8589934593  name=a type&#61;9&gt; type=1 color=#73e5ff>a type&#61;9&gt;</btn>");
}

TEST(UnitExchange, ShortensAmounts) {
    loadLabels("PLAYERBASICINFO_MONEY_UNIT_TEXT=万");
    EXPECT_EQ(UnitExchange::getCopperString(100000, 100000), "100000");
    // Above the limit the amount is divided by 10000 and cut, not rounded: 129999 gives 12.
    EXPECT_EQ(UnitExchange::getCopperString(129999, 100000), "12万");
    EXPECT_EQ(UnitExchange::getFileSizeString(1048576), "1024.00KB");
    EXPECT_EQ(UnitExchange::getFileSizeString(1048577), "1.00MB");
}

TEST(UnitExchange, TellsATapFromADragByTheScreensDensity) {
    director().setDotsPerInch(320);  // 0.04375 inch is 14 points.
    // The sign is ignored, so movement in either direction is measured against the same 14 points.
    EXPECT_TRUE(UnitExchange::isDistanceInchSmall(-13.5f));
    EXPECT_FALSE(UnitExchange::isDistanceInchSmall(-14.5f));
}

TEST(UnitExchange, TakesCodesApart) {
    // The upper 32 bits hold 7. The lower 32 are negative as an int, and their last 16 bits,
    // 0x2712, are 10002.
    constexpr std::int64_t kCode = 0x7'FFFF'2712;
    EXPECT_EQ(UnitExchange::getHighInt(kCode), 7);
    EXPECT_EQ(UnitExchange::getLowInt(kCode), static_cast<int>(0xFFFF2712));
    EXPECT_EQ(UnitExchange::getNPCId(kCode), 10002);
}

}  // namespace
}  // namespace qiv
