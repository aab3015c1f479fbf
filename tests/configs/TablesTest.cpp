/*
 * Checks the configuration tables by feeding them small texts and comparing what their lookups
 * answer, including damaged, missing and repeated input. The fixture writes the label texts and
 * loads them before a test body runs, since item names, task texts and activity states are put
 * together from them. Most tests hand their rows to the fixture's loader, which adds headers and
 * padding, and then query the shared center. Because some answers join several tables, a test
 * loads the tables they draw on before it queries them. The last test needs no fixture, as it
 * calls static price formulas only.
 */
#include <gtest/gtest.h>

#include "configs/ConfigCenter.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "tests/support/TestRun.h"
#include "util/I18N.h"

namespace qiv {
namespace {

std::size_t takeAssertions() {
    return test::takeLog(LogLevel::Assertion).size();
}

/// A row that is empty but for the given columns.
std::string sparse(const std::map<int, std::string>& cells) {
    std::string row;
    for (int column = 0; column <= cells.rbegin()->first; ++column) {
        row += (column > 0 ? "," : "") + (cells.contains(column) ? cells.at(column) : "");
    }
    return row;
}

// The tests share one center rather than building their own, so a test must load the tables it
// depends on and not count on their being empty.
class Tables : public testing::Test {
protected:
    // The texts must be written before preInit reads them. The money names are split at the bars
    // and counted from 0, so 2 is Stones and 3 is Prestige, which the item tests rely on.
    Tables() {
        test::writeContent("I18N/label.property",
                           "MONEY_NAME_ENUM=Energy|Copper|Stones|Prestige|Qi\nITEM_TIPS_COMPOSE_CANMAKE=Makes\n"
                           "TASK_TARGET_INFO_TALK=talk %s\nTASK_TARGET_INFO_GIVEITEM=give %s %s\n"
                           "TASK_TARGET_INFO_RECRUITS=recruit %s\nTASK_TARGET_INFO_GOTO=go %s;\n"
                           "TASK_TARGET_INFO_FIGHT_MONSTER=fight %s;\nTASK_TARGET_INFO_GETITEM=get %s;\n"
                           "ACTIVITY_NOTSTART=soon\nACTIVITY_EXPIRED=over");
        I18N::preInit();
    }

    /// Loads rows under a header, each padded to the table's least number of fields.
    static void load(ConfigTable& table, const std::vector<std::string>& rows) {
        std::string text;
        // The table's own format decides how many header lines are put in front, so the first
        // given row is the first one read as data.
        for (int i = 0; i < table.format().headerLines; ++i) text += "header\n";
        for (const std::string& row : rows) {
            const std::size_t fields = StringUtil::split(row, ",").size();
            // Taking the larger count first keeps the unsigned subtraction from wrapping when a
            // row is already long enough. A row of 3 fields in a table that needs 5 gets two
            // commas; one of 7 gets none.
            text += row + std::string(std::max(fields, table.format().leastFields) - fields, ',') + '\n';
        }
        // Closing first lets a test load the same table again without rows of the earlier load
        // showing through.
        table.close();
        table.loadText(text);
    }

    /// The numbers of lines that the tables have read.
    std::vector<int> rowCounts() {
        std::vector<int> counts;
        for (const ConfigTable* table : center.all()) counts.push_back(table->rowCount());
        return counts;
    }

    ConfigCenter& center = ConfigCenter::sharedConfigCenter();
};

TEST_F(Tables, SkipHeadersBlankLinesAndShortRows) {
    // Five lines hold text and are counted, though level 9 still reads 0. The repeated level 1
    // keeps 100 rather than 111, the spaces around it do no harm, and level 2 reads 0 because its
    // second field is absent.
    center.levelExp.loadText("\r\n  \r\n9,900\r\n  1,100 \r\n2\r\n1,111\r\n3,300");
    EXPECT_EQ(center.levelExp.rowCount(), 5);
    // Only the first pair names its type; the compiler deduces the list's element type from it,
    // and the bare braces after it follow.
    for (const auto& [level, exp] : {std::pair{9, 0}, {1, 100}, {2, 0}, {3, 300}}) {
        EXPECT_EQ(center.levelExp.getLevelExp(level), exp) << level;
    }
    // A failed load must leave the earlier rows in place, which the unchanged highest level shows.
    EXPECT_FALSE(center.levelExp.loadFile("data/absent.csv"));
    EXPECT_EQ(center.levelExp.getMaxLevel(), 3);
}

TEST_F(Tables, LoadEveryFileOfTheSampleAndLoadAlikeTwice) {
    center.init();
    const std::vector<int> counts = rowCounts();
    // The size of one shop is compared as well, because a table could read the same number of
    // lines twice and still append its offers to the old ones.
    const std::size_t offers = center.npcShop.getNPCItems(0).size();
    ASSERT_EQ(counts.size(), 42u);
    for (const ConfigTable* table : center.all()) {
        // The comparison works in both directions: the global table must have no rows, and each
        // other table must have at least one.
        EXPECT_EQ(table->rowCount() == 0, table == &center.global) << table->format().file;
    }
    center.init();
    EXPECT_EQ(rowCounts(), counts);
    EXPECT_EQ(center.npcShop.getNPCItems(0).size(), offers);
}

TEST_F(Tables, AnswerDefaultsWithoutTheirFiles) {
    // The first init fills the tables from their files, so the zeros after the second show that
    // old rows are dropped and not merely that nothing was ever read.
    center.init();
    files().setSearchPaths({});
    center.init();
    EXPECT_EQ(rowCounts(), std::vector<int>(42, 0));
    EXPECT_EQ(center.item.getItem(1), nullptr);
    EXPECT_EQ(center.roleName.getRandomName(true), "");
    // With no seconds-per-unit row to divide by, the cost falls back to 1, where the alchemy test
    // gets 120 for the same time.
    EXPECT_EQ(center.alchemy.getDrugCDCost(7200), 1);
    EXPECT_EQ(center.alchemy.getStoveInfo(1), nullptr);
    EXPECT_EQ(center.alchemy.getOpenStovePrice(0), 0);
    EXPECT_EQ(center.buyCurrency.getCopperPrice(3, 0), 0);
    EXPECT_EQ(center.vip.getCurrentVIP(3).buyCopperCount, 0);
    EXPECT_EQ(center.marry.getMaxGrowCount(1), 50);
}

// Beside the sanitizers' findings (no overflow, no read out of bounds, no allocation sized by a cell): a line gives
// one row at most, and nothing of a damaged file outlives the next load.
TEST_F(Tables, SurviveCutAndGarbledFiles) {
    // The pieces break rows and fields at odd places and put numbers at and beyond the limits of a
    // 32-bit int where a table expects small ones.
    const std::vector<std::string> junk{",",   ",,,,", "|", "=",        "\n",         "\r",
                                        "nan", "1e38", "-", "\xff\xe4", "2147483647", "-99999999999"};
    const auto lineCount = [](const std::string& text) {
        // A carriage return counts as well as a newline, so "\r\n" counts twice. The result is an
        // upper bound, which is why the row count is compared with "at most".
        return 1 + static_cast<int>(std::ranges::count_if(text, [](char c) { return c == '\n' || c == '\r'; }));
    };
    for (ConfigTable* table : center.all()) {
        const std::string_view file = table->format().file;
        // An unreadable file counts as empty text, and the cap of 2000 bytes may cut the last row
        // in the middle.
        const std::string whole = files().read(file).value_or("").substr(0, 2000);
        table->close();
        table->loadText(whole);
        const int wholeRows = table->rowCount();
        for (int round = 0; round < 8; ++round) {
            // The rounds grow from an empty text to the whole one: of 1400 bytes, round 0 keeps
            // none, round 3 keeps 600 and round 7 keeps 1400.
            std::string text = whole.substr(0, whole.size() * static_cast<std::size_t>(round) / 7);
            // The number of insertions depends on the whole text and not on the cut one, so round
            // 0 consists of junk alone. 2000 bytes get 50 pieces, and fewer than 40 get none.
            for (std::size_t i = 0; i < whole.size() / 40; ++i) {
                text.insert(static_cast<std::size_t>(randomInt(0, static_cast<int>(text.size()))),
                            junk[static_cast<std::size_t>(randomInt(0, static_cast<int>(junk.size()) - 1))]);
            }
            table->close();
            table->loadText(text);
            EXPECT_LE(table->rowCount(), lineCount(text)) << file;
        }
        table->close();
        table->loadText(whole);
        EXPECT_EQ(table->rowCount(), wholeRows) << file;
    }
    for (const std::string& line : test::takeLog(LogLevel::Assertion)) {
        // Junk can make two keys equal, so messages about repeats are accepted; another assertion
        // fails the test.
        EXPECT_NE(line.find("has repeated"), std::string::npos) << line;
    }
}

TEST_F(Tables, KeepTheFirstOrLastOfRepeatedKeys) {
    load(center.hero, {"12,50,,Ox,,,,,,,,1", "11,50,,Sparrow,,,,,,,,1", "12,10,,Again,,,,,,,,1", "1,0,,Lin"});
    EXPECT_EQ(center.hero.getHeroInfo(12)->name, "Ox");
    // The group lists heroes in file order, 12 before 11, and the second row for 12 does not
    // create a group 10. The extra parentheses stop the preprocessor from splitting the braces at
    // their commas.
    EXPECT_EQ(center.hero.recruitGroups(), (std::map<int, std::vector<int>>{{50, {12, 11}}}));

    // Unlike the heroes, a repeated spell takes the last row. Keys 0 and 100 are left out of the
    // size, so 1 remains.
    load(center.spell, {"1,Old", "1,New", "0,None", "100,Uncounted"});
    EXPECT_EQ(center.spell.getSpell(1)->name, "New");
    EXPECT_EQ(center.spell.getSpellSize(), 1);

    load(center.boss, {"9,,,,,,,,First", "9,,,,,,,,Second"});
    load(center.flower, {"7,Rose", "3,Plum", "7,Again"});
    load(center.escort, {"1,Cart", "1,Again"});
    EXPECT_EQ(center.boss.getBossInfo(9)->name, "First");
    // Index 1 is Rose although it was the first row, which fits keys in ascending order: 3 at
    // index 0 and 7 at index 1.
    EXPECT_EQ(center.flower.getFlowerInfoByIndex(1)->name, "Rose");
    EXPECT_EQ(center.flower.getFlowerInfoByIndex(2), nullptr);
    // The five loads repeat five keys, yet four assertions are expected, so not each repeat is
    // reported.
    EXPECT_EQ(takeAssertions(), 4u);
}

TEST_F(Tables, HeroAttributesGrowByTheirKind) {
    load(center.heroParam, {"1,0.5,0,0,2", "2,3|10,0,0,50,7,0,0,0,0,0,9,2|5,13"});
    EXPECT_EQ(center.heroParam.getHeroParamInfo(1), nullptr) << "the first row holds the coefficients";
    // At level 6 the attribute written 3|10 gives 3 * 6 + 10 = 28, and 2|5 gives 2 * 6 + 5 = 17.
    // Attributes 4 and 10 come out ten times their cells, 3 and 12 unchanged, and an index beyond
    // the row gives 0.
    for (const auto& [attribute, value] : {std::pair{0, 28}, {3, 50}, {4, 70}, {10, 90}, {11, 17}, {12, 13}, {20, 0}}) {
        EXPECT_EQ(center.heroParam.getHeroParam(2, 6, attribute), value) << attribute;
    }
    BaseAttribs values;
    values[0] = 11;
    values[3] = 60;
    // The result matches 11 * 0.5 + (60 - 50) * 2 = 25.5, cut to a whole number.
    EXPECT_EQ(center.heroParam.getHeroFightlevel(values), 25);
}

TEST_F(Tables, LevelsOpenThingsAtTheirBounds) {
    load(center.levelExp, {"1,100", "2,200", "3,300"});
    int exp = 150;
    // Level 0 is treated as level 1: the 100 for level 1 is paid out of 150, which leads to level
    // 2 and leaves 50 in the variable passed in.
    EXPECT_EQ(center.levelExp.getTargetLevel(0, exp), 2);
    EXPECT_EQ(exp, 50);
    exp = 9999;
    // Experience left over at the highest level is discarded and not kept for later.
    EXPECT_EQ(center.levelExp.getTargetLevel(1, exp), 3);
    EXPECT_EQ(exp, 0);

    // A price without an equals sign leaves the money type at 0, and a level takes the highest
    // limit it has reached, so 99 gets 60.
    load(center.practice, {"0,1=500", "1,7", "limits,10=30|20=60", ",1=1"});
    EXPECT_EQ(center.practice.getPracticeInfo(0)->price, 500);
    EXPECT_EQ(center.practice.getPracticeInfo(1)->moneyType, 0);
    for (const auto& [level, limit] : {std::pair{9, 0}, {10, 30}, {99, 60}}) {
        EXPECT_EQ(center.practice.getLimit(level), limit);
    }

    load(center.channel, {"4,Health,10", "5,Attack,12", "6,Never,0"});
    // The old level is excluded and the new one included: channel 4 opens at 10 and is not new at
    // 10, while channel 5 is new on the way to 12. An opening level of 0 means never open.
    EXPECT_EQ(center.channel.hasNewChannelOpen(10, 10), 0);
    EXPECT_EQ(center.channel.hasNewChannelOpen(10, 12), 5);
    EXPECT_TRUE(center.channel.isOpen(4, 10));
    EXPECT_FALSE(center.channel.isOpen(6, 10));

    // Location 8 is the last one kept; rows for 9 and -1 are dropped even though their level would
    // be reached.
    load(center.zhenfa, {"8,Last,20", "9,Beyond,1", "-1,Before,1"});
    EXPECT_TRUE(center.zhenfa.isLocationActive(8, 20));
    EXPECT_FALSE(center.zhenfa.isLocationActive(8, 19));
    EXPECT_FALSE(center.zhenfa.isLocationActive(9, 99));
    EXPECT_EQ(center.zhenfa.getLocationInfo(-1), nullptr);
}

TEST_F(Tables, RandomNamesJoinFamilyAndGivenName) {
    // There is just one name of each kind, so the random choice has a single possible result.
    load(center.roleName, {"Lin,0", "Feng,1", "Yue,7"});
    EXPECT_EQ(center.roleName.getRandomName(true), "LinFeng");
    EXPECT_EQ(center.roleName.getRandomName(false), "LinYue");
}

TEST_F(Tables, WorldPointsAreTurnedUpright) {
    load(center.map, {"5,Lobby,3,,,,10|20|300|40,,,,100|50"});
    const MAP_INFO* map = center.map.getMapInfo(5);
    // Heights are turned over against 768, so 50 becomes 718 and, below, 68 becomes 700. The walk
    // area keeps its own direction, its bottom being 20 + 40.
    EXPECT_EQ(map->point, Vec2(100, 718));
    EXPECT_EQ(map->walkArea.bottom, 60);
    EXPECT_TRUE(center.map.isTeamInstanceMap(5));
    EXPECT_FALSE(center.map.isTeamInstanceFloorMap(5));

    load(center.mapNpc, {"501,1,10,68", "501,2,20,168"});
    EXPECT_EQ(center.mapNpc.getMapNPCInfo(1)->locations.at(0).position, Vec2(10, 700));
    // An NPC placed on two maps is located by its last row.
    EXPECT_EQ(center.mapNpc.getNPCLocation(501)->mapId, 2);
}

TEST_F(Tables, HotspotsAreFoundFromEitherSide) {
    // Spots 30 and 20 share a map, a target and an instance, which pins down how each lookup
    // settles a tie. The second row for 30 is ignored, so neither map 2 nor target 7 is found.
    load(center.hotspot, {"30,1,,,8*9,6,,,,,,,4", "20,1,,,,6,,,,,,,4", "30,2,,,,7"});
    load(center.teamInstance, {"5,0,7,Gate", "5,1,6,Hall"});
    EXPECT_EQ(center.hotspot.getSpotInfo(30)->size, Size(8, 9));
    EXPECT_EQ(center.hotspot.getOutDoorHotspotID(1), 30);
    EXPECT_EQ(center.hotspot.getOutDoorHotspotID(2), 0);
    EXPECT_EQ(center.hotspot.getEnterDoorHotspotID(6), 20);
    EXPECT_EQ(center.hotspot.getEnterDoorHotspotID(7), 0);
    EXPECT_EQ(center.hotspot.getSpotInfoByInstance(4)->id, 20);
    // The answer passes through both tables: spot 20 leads to 6, and the instance row holding 6 is
    // Hall.
    EXPECT_EQ(center.teamInstance.getInstanceByBuildingTransport(20)->name, "Hall");
    EXPECT_EQ(center.teamInstance.getInstanceByBuildingTransport(99), nullptr);
}

TEST_F(Tables, ItemsAndMoneyAreNamed) {
    load(center.item, {"3,Impostor", sparse({{0, "101"}, {1, "Sword"}, {3, "7"}, {11, "1"}, {31, "5"}, {33, "1|2"}}),
                       "102,Seal,,,3,2,4"});
    const ItemConfig& items = center.item;
    // The money name wins over a table row with the same id.
    EXPECT_EQ(items.getItem(3)->name, "Prestige");
    EXPECT_EQ(items.getItem(101)->attribs[19], 5);
    EXPECT_EQ(items.getItem(101)->getIconName(), "images/items/48_48/7.png");
    EXPECT_EQ(items.getItem(101)->getInstanceId(1), 1);
    EXPECT_EQ(items.getItem(101)->getInstanceId(2), 2);
    EXPECT_EQ(items.getSealItem(2, 4)->itemId, 102);

    EXPECT_EQ(items.getItemName(12345, 3), "");
    EXPECT_EQ(items.getItemColorName(2, 500), "<font color=#ff00ff>Stones : 500</font>");
    // The counts may be shorter than the ids: the third and fourth entries have none and are shown
    // by name alone.
    EXPECT_EQ(items.getItemNameList(std::array{2, 101, 101, 1}, std::array{500, 3}, ","),
              "Stones : 500,<font color=#22ac38>Sword</font>X3,Sword,Copper");

    load(center.compose, {"0,9,7=1|7=2,101", "1,0,7=1,999", "2,9,8=1|7=1,102"});
    // Sword is listed once although item 7 appears twice in its recipe, and result 999 is skipped
    // because it names no item.
    EXPECT_EQ(center.compose.getCanMakeTips(7), "Makes\nSword\nSeal\n");
    EXPECT_EQ(center.compose.getCanMakeTips(101), "");
    // Two recipes use ticket 9, and the later one is returned.
    EXPECT_EQ(center.compose.getComposeByTicket(9)->resultItemId, 102);
    EXPECT_EQ(center.compose.getComposeByBaseItem(0), nullptr);
}

TEST_F(Tables, PurchasesClimbThePriceLadder) {
    load(center.buyCurrency, {"1,10,0,0", "3,30,0,0", "0,2,7", "0,2000000000,9"});
    // Each purchase costs what the highest step reached asks. Buying 5 after 1 covers purchases 2
    // to 6, which is 10 + 4 * 30 = 130.
    for (const auto& [count, bought, price] :
         {std::array{1, 0, 10}, {3, 0, 50}, {2, 1, 40}, {5, 1, 130}, {2, 7, 60}, {0, 1, 0}}) {
        EXPECT_EQ(center.buyCurrency.getCopperPrice(count, bought), price) << count << " after " << bought;
    }
    EXPECT_EQ(center.buyCurrency.getEnergyPrice(3, 0), 14) << "purchases before the first step are free";
}

TEST_F(Tables, TasksDescribeTheirTargets) {
    load(center.npc, {"501,Elder,elder"});
    load(center.item, {"101,Sword"});
    load(center.hero, {"11,,,Ox"});
    load(center.monster, {"21,Wolves"});
    load(center.instanceFloor, {"1,0,Grove", "1,0,Repeated"});
    // The target text holds commas itself, so it fills columns 14 to 19. A part whose item or
    // floor is unknown is left out, as with floor 7, and an unknown kind gives an empty text.
    const std::pair<const char*, const char*> cases[] = {{"0,0,0,0,0,0", "talk Elder"},
                                                         {"1,101,0,0,0,0", "give Elder Sword"},
                                                         {"1,999,0,0,0,0", ""},
                                                         {"2,21,101,3,1,0", "go Grove;fight Wolves;get Sword;"},
                                                         {"3,21,0,1,1,7", "fight Wolves;"},
                                                         {"4,11,501,0,0,0", "recruit Ox"},
                                                         {"9,11,0,0,0,0", ""}};
    for (const auto& [target, text] : cases) {
        load(center.task, {sparse({{0, "1"}, {9, "501"}, {14, target}})});
        EXPECT_EQ(center.task.getTask(1)->richTaskInfo(), text);
    }
    EXPECT_EQ(center.task.getTask(1)->getTargetIcon(), "images/npc/npcicon/elder.png");
    EXPECT_EQ(center.task.getTask(1)->getAcceptNPCIcon(), "");

    // Speaker and text come in pairs, so the lone 5 at the end is dropped. The P that stands alone
    // takes the name, while the one in Peace stays.
    const auto talk = TaskConfig::parseTalk("12|P! Peace.|0|Yes|5");
    ASSERT_EQ(talk.size(), 2u);
    EXPECT_EQ(talk[0].speakerId, 12);
    EXPECT_EQ(talk[0].getTalkContent("Pan"), "Pan! Peace.");
}

TEST_F(Tables, FloorsShowTheirMonstersLeader) {
    load(center.hero, {"101,,,Boar,,71", "102,,,Wolf,,72"});
    // The last column picks the leader by slot, counted from 0 and including unusable slots: 3
    // reaches 102=4, the Wolf with model 72. Slot 4 of the second monster is empty, so it has no
    // leader.
    load(center.monster, {"1,Pack,,101=3,999=1,7,102=4,,,,,,3", "2,Leaderless,,101=3,,,,,,,,,4"});
    load(center.instanceFloor, {"1,0,,,,1", "1,1,,,,2"});
    load(center.teamInstance, {"5,0,,,,,2|1", "5,1"});
    EXPECT_EQ(center.instanceFloor.getInstanceFloor(1, 0)->getMonsterHeroNames(), "Boar\nWolf\n");
    for (const auto& [floor, model] : {std::pair{0, 72}, {1, 0}, {2, 0}}) {
        EXPECT_EQ(center.instanceFloor.getInstanceFloorMonsterLeaderId(1, floor), model);
    }
    // Monster 2 has no leader, so 72 must come from monster 1, the second in the list.
    EXPECT_EQ(center.teamInstance.getInstance(5, 0)->getBossHeroSkin(), 72);
    EXPECT_EQ(center.teamInstance.getInstance(5, 1)->getBossId(), 0);
}

TEST_F(Tables, SpiritBlocksLieAtFixedLines) {
    std::vector<std::string> rows(29, "99");
    const auto line = [&](std::size_t number) -> std::string& { return rows[number - 2]; };
    line(2) = "0,100";
    line(6) = "4,500,,30";
    line(7) = "1,200,,10";
    line(13) = "1,1,2,3,4,5,6,7,8,9,10";
    line(14) = "2,1,2,3,4,5,6,7,8,9,10";
    line(19) = "3,1,2,3,4,5,6,7,8,9";
    line(22) = "15,1";
    line(30) = "70,2";
    load(center.yuanying, rows);
    EXPECT_EQ(center.yuanying.getTien(0)->readCost, 100);
    EXPECT_EQ(center.yuanying.getFirstDirectTien()->id, 4);
    for (const auto& [quality, index, exp] : {std::array{1, 0, 0}, {2, 9, 10}, {2, 10, 0}, {3, 0, 0}}) {
        EXPECT_EQ(center.yuanying.getSpiritExp(quality, index), exp);
    }
    EXPECT_EQ(center.yuanying.getSlotLimitLevel(0), 15);
    EXPECT_EQ(center.yuanying.getSlotLimitLevel(1), 0);
}

TEST_F(Tables, AlchemyIsReadBySections) {
    // Titles divide the sections, and the extra one-field row after "steal" does not shift them:
    // the limit 3 and the wood limit 8 are still found.
    load(center.alchemy, {"0,100",      "1,200",        "stoves",  "1,Clay,0,100", "2,Gold,9,150",
                          "pills",      "1,2,Rare,80",  "refresh", "1,5,50",       "fire",
                          "1,0.5,4,10", "hurry",        "1,60",    "steal",        "too short for a title here",
                          "1,10,3,0,0", "firewood,,,,", "1,5,8",   "beyond",       "1,1,1"});
    const AlchemyConfig& alchemy = center.alchemy;
    EXPECT_EQ(alchemy.getOpenStovePrice(5), 200);
    EXPECT_EQ(alchemy.getStoveInfo(0)->name, "Clay");
    EXPECT_EQ(alchemy.getDrugAward(3, 1, 2, 9), 7200);
    EXPECT_EQ(alchemy.getDrugCDCost(30), 1);
    // Time is charged per 60 seconds, 7200 / 60 = 120, with a minimum of 1 for the 30 seconds
    // above.
    EXPECT_EQ(alchemy.getDrugCDCost(7200), 120);
    EXPECT_EQ(alchemy.getBuyFirePrice(2), 12);
    EXPECT_EQ(alchemy.settings().fireRefillSeconds, 1800);
    EXPECT_EQ(alchemy.settings().stealLimit, 3);
    EXPECT_EQ(alchemy.settings().addWoodLimit, 8);

    EXPECT_EQ(alchemy.getDrugAward(3, 2, 2, 1), 0);
    EXPECT_EQ(takeAssertions(), 1u);
}

TEST_F(Tables, ActivitiesLastToTheEndOfTheirLastDay) {
    // An activity belongs to the group row above it. The orphan has none, and the one after the
    // repeated group is dropped with it, so one activity remains.
    load(center.activity, {",1,orphan", "3,,Tab|Title,1,0,6", ",2,Win,0,2014-1-1,2014-1-3", "3,,Again", ",9,lost"});
    const ACTIVITYGROUP_INFO* group = center.activity.getGroupInfo(3);
    EXPECT_EQ(group->title, "Title");
    EXPECT_EQ(group->getEndTime(), 7 * kSecondsPerDay);
    ASSERT_EQ(group->activities.size(), 1u);

    const ACTIVITY_INFO* activity = center.activity.getActivityInfo(3, 0);
    const Seconds start = localMidnight("2014-1-1");
    const Seconds end = localMidnight("2014-1-4");
    // The last day counts in full, so the end is midnight after January 3. That very second is
    // still running, and the next one is over.
    for (const auto& [now, state] : {std::pair{start - 1, "soon"}, {start, ""}, {end, ""}, {end + 1, "over"}}) {
        EXPECT_EQ(activity->getTimeState(now), state);
    }
    // The group is shifted up by a byte: 3 * 256 + 2 = 770.
    EXPECT_EQ(ActivityConfig::getSID(3, 2), 770);
}

TEST_F(Tables, TitlesEndRunsOfRows) {
    load(center.onlinedraw, {"title", "1,A,,,2", "1,B,,,2", "title", "title", "1,Ignored", "title", "3,70", "4,80"});
    EXPECT_EQ(center.onlinedraw.getDrawInfo(1)->drawName, "A");
    // Both rows stay in the list of their type, though the lookup by id returns only the first.
    EXPECT_EQ(center.onlinedraw.getDrawTypeInfo(2).size(), 2u);
    EXPECT_EQ(center.onlinedraw.getUpgradeDrawCost(2), 70);
    EXPECT_EQ(center.onlinedraw.getUpgradeDrawCost(3), 0);

    // Loaded directly, because padding would turn the short title into a full one. It does not end
    // the run, so day 5 is still step 1, while "title,," starts the recharge rewards.
    center.checkin.loadText("header\n2,101,1\nshort title\n5,102,1\ntitle,,\n1,103,4");
    EXPECT_EQ(center.checkin.getRewardStepDay(1), 5);
    EXPECT_EQ(center.checkin.getRewardStepDay(2), 0);
    EXPECT_EQ(center.checkin.rechargeRewards().front(), (ItemCountInfo{103, 4}));

    load(center.guild, {"1,0,0,0,3,0", "2,0,0,0,3,0,9", "title", "1,2=20,5,10,7,Incense"});
    EXPECT_EQ(center.guild.getGuildInfo(1), nullptr);
    const GUILD_PUNCH_INFO* punch = center.guild.getGuildPunchInfo(1);
    EXPECT_EQ(punch->getPunchExp(center.guild.getGuildInfo(2)->punchFactor), 37);
    EXPECT_EQ(punch->richname(), "<font  color=#f77a23>Incense</font>");
}

TEST_F(Tables, VipLevelsBeyondTheTableTakeItsLast) {
    load(center.vip, {"0", "-1", sparse({{0, "1"}, {15, "8"}})});
    // The cell holds hours and the field seconds; level 9 takes the row of level 1, the last there
    // is.
    EXPECT_EQ(center.vip.getCurrentVIP(9).sitdownTime, 8 * 3600);
    EXPECT_EQ(center.vip.getCurrentVIP(-1).level, 0);
    EXPECT_EQ(center.vip.getNextVIP(0)->level, 1);
    EXPECT_EQ(center.vip.getNextVIP(1), nullptr);
}

TEST_F(Tables, ArenaAwardsFallWithinTheirBand) {
    load(center.tournament, {"[a]", "1,5:5", "[b]", "1,1000:10", ",", "11,900:5", "51,700:2", "[c]", "55,1:1"});
    // Within a band the award falls per rank from its first rank: 1000 - 4 * 10 = 960 for rank 5,
    // and 700 - 9 * 2 = 682 for rank 60. Rows under the other two titles do not count.
    for (const auto& [rank, award] : {std::pair{0, 1010}, {1, 1000}, {5, 960}, {11, 900}, {60, 682}}) {
        EXPECT_EQ(center.tournament.getRankAward(rank), award) << rank;
    }
    // With no row between the two titles, the band is not taken up and the award is 0.
    load(center.tournament, {"[a]", "[b]", "1,1000:10"});
    EXPECT_EQ(center.tournament.getRankAward(1), 0);
    // A minute that has begun is charged in full, so 61 seconds cost 2.
    EXPECT_EQ(TournamentConfig::getFightCDCost(61), 2);
    EXPECT_EQ(TournamentConfig::getFightCDCost(0), 0);
}

TEST_F(Tables, EscortKeysFollowTheirTitle) {
    load(center.escort, {"1,Cart,20,,,,,30", "Escort_SpeedUp,5", "Ability_Max,4", "Unknown,1", "Escort_DailyCount,3",
                         "Guard_DailyCount,2", "Robbery_DailyCount,6"});
    const EscortSettings& settings = center.escort.settings();
    EXPECT_EQ(center.escort.getEscortInfo(1)->getCopperAward(10), 300);
    EXPECT_EQ(settings.speedUpMinutes, 0) << "the first key row is taken for the title";
    EXPECT_EQ(settings.abilityMax, 4);
    // Settings are matched by key and not by position, and the unknown key between them is passed
    // over.
    EXPECT_EQ((std::array{settings.dailyEscorts, settings.dailyGuards, settings.dailyRobberies}),
              (std::array{3, 2, 6}));
}

TEST_F(Tables, EmotesFillInOnlyTheirOwnPlaceholders) {
    load(center.emote, {"bow,P bows to T. Thanks,P bows. Then", "poke,T is poked by P,"});
    // A placeholder is a letter standing alone, so the T of Thanks and Then is kept. Without a
    // second name the shorter third column is used.
    EXPECT_EQ(center.emote.getEmoteString("bow", "Tao", "Pan"), "Tao bows to Pan. Thanks");
    EXPECT_EQ(center.emote.getEmoteString("poke", "Tao", "Pan"), "Pan is poked by Tao");
    EXPECT_EQ(center.emote.getEmoteString("bow", "Tao"), "Tao bows. Then");
    EXPECT_EQ(center.emote.getEmoteString("hello", "Tao"), "");
}

TEST_F(Tables, GuidesEndAtTheFirstEmptyStep) {
    load(center.newbie, {"bag,2,,5,8,,101_1_A_B|102_4_C|103||104", "again,2,,5,8"});
    // A step of three parts leaves its third field empty and puts the text in the last. The empty
    // step after 103 ends the list, so 104 is not read.
    EXPECT_EQ(center.newbie.getNewbieByTask(2)->steps,
              (std::vector<NewbieGuideStep>{{101, 1, "A", "B"}, {102, 4, "", "C"}, {103, 0, "", ""}}));
    EXPECT_EQ(center.newbie.getNewbieByActiveUID(8)->name, "bag");
    EXPECT_EQ(center.newbie.getNewbieByLevel(5).size(), 2u);
}

TEST(Formulas, GiveTheServersPrices) {
    EXPECT_EQ(GlobalConfig::strengthenPrice(5, 1), 51);
    EXPECT_EQ(GlobalConfig::strengthenPrice(20, 2), 272);
    for (const auto& [level, factor] :
         {std::pair{0, 1.0f}, {7, 2.5f}, {47, 11.071428f}, {67, 15.857142f}, {87, 22.071428f}}) {
        EXPECT_FLOAT_EQ(GlobalConfig::strengthen(level), factor);
    }
    // The amounts are the level times a rate that rises at 40, 60 and 80: 39 * 2000, 40 * 3000, 60
    // * 4000 and 80 * 5000.
    for (const auto& [level, copper] : {std::pair{39, 78000}, {40, 120000}, {60, 240000}, {80, 400000}}) {
        EXPECT_EQ(GlobalConfig::getCopperPerCount(level), copper);
    }
    EXPECT_EQ(GlobalConfig::getChannelPrice(3, 100), 900);
    EXPECT_EQ(GlobalConfig::sitdownExps(59, 30), 60);
    // The price rises by 2 with each growth, 2 * (3 + 1) = 8, and stays at 10 from the fifth on.
    for (const auto& [grown, price] : {std::pair{0, 2}, {3, 8}, {4, 10}, {9, 10}}) {
        EXPECT_EQ(MarryConfig::getGrowCashPrice(grown), price);
    }
}

}  // namespace
}  // namespace qiv
