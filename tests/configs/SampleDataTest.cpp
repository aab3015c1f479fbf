// The sample game's tables name each other's rows and the built pictures by number; nothing else checks those links.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <ranges>
#include <set>
#include <utility>

#include "configs/ConfigCenter.h"
#include "engine/Files.h"
#include "util/I18N.h"

namespace qiv {
namespace {

using std::views::join;
using std::views::values;

void expectItem(int id) {
    EXPECT_TRUE(tables().item.getItem(id)) << "item " << id;
}

// An empty list is a failure too; otherwise a reward list that was never filled would pass
// unnoticed.
void expectItems(const auto& list) {
    EXPECT_FALSE(list.empty());
    for (const auto& entry : list) expectItem(entry.id);
}

// The pattern is checked against its arguments at compile time. A failure prints the finished
// name, so the file to add can be read off directly.
template <class... Args>
void expectFile(fmt::format_string<Args...> pattern, Args&&... args) {
    const std::string name = fmt::format(pattern, std::forward<Args>(args)...);
    EXPECT_TRUE(files().exists(name)) << name;
}

// A failed ASSERT leaves just this helper, and the calling test goes on with its next row. The
// point is cut to whole numbers, and the edges of the walk area count as inside.
void expectWalkable(int mapId, Vec2 point) {
    const MAP_INFO* map = tables().map.getMapInfo(mapId);
    ASSERT_TRUE(map) << "map " << mapId;
    const auto [left, top, right, bottom] = map->walkArea;
    const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
    EXPECT_TRUE(left <= x && x <= right && top <= y && y <= bottom) << x << ' ' << y << " on map " << mapId;
}

/// The first capital P or T gives way to a name, here "@", even at the start of a word.
void expectWholeWords(const std::string& sentence) {
    // "Player waves" would turn into "@layer waves", with a letter right after the name, and fail.
    // A name at the very end is fine: indexing a std::string at its size yields a null character.
    for (std::size_t at = sentence.find('@'); at != std::string::npos; at = sentence.find('@', at + 1))
        EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(sentence[at + 1]))) << sentence;
}

// The lines alternate, beginning with an NPC from the table and answered by speaker 0, and the
// even count makes the last word speaker 0's.
void expectTalk(const std::vector<TASK_TALK>& lines) {
    EXPECT_EQ(lines.size() % 2, 0U);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TASK_TALK& line = lines[i];
        EXPECT_TRUE(i % 2 == 0 ? tables().npc.getNPCInfo(line.speakerId) != nullptr : line.speakerId == 0) << line.text;
        expectWholeWords(line.getTalkContent("@"));
    }
}

// The target's fields change their meaning with its kind. For Recruit, targetItemId is the id of
// an NPC who must stand on a map, not of an item. For Fight and GetItems the target has to match
// the named floor's monster. Other kinds are asked for nothing beyond a text.
void expectTarget(const TASK_INFO& task) {
    EXPECT_NE(task.richTaskInfo(), "");
    if (task.targetKind == TaskTarget::Recruit) {
        const HERO_INFO* hero = tables().hero.getHeroInfo(task.targetId);
        EXPECT_TRUE(hero && hero->recruitable);
        EXPECT_TRUE(tables().mapNpc.getNPCLocation(task.targetItemId));
    } else if (task.targetKind == TaskTarget::Fight || task.targetKind == TaskTarget::GetItems) {
        const auto* floor = tables().instanceFloor.getInstanceFloor(task.targetInstanceId, task.targetFloor);
        ASSERT_TRUE(floor);
        EXPECT_EQ(task.targetId, floor->monsterId);
        // Only GetItems carries the floor's drop; a Fight has to leave the field at 0.
        EXPECT_EQ(task.targetItemId, task.targetKind == TaskTarget::GetItems ? floor->dropItemId : 0);
    }
}

class SampleData : public testing::Test {
protected:
    // GoogleTest creates a fixture object for each test, so the texts and tables are loaded anew
    // before each of them.
    SampleData() {
        I18N::preInit();
        ConfigCenter::sharedConfigCenter().init();
    }
};

// A comma in a text would shift the columns after it, and a short title row would be dropped with its section.
TEST_F(SampleData, EveryLineHasItsTablesColumns) {
    for (const ConfigTable* table : ConfigCenter::sharedConfigCenter().all()) {
        // Tables without a file of their own have no lines to check.
        if (table->format().file.empty()) continue;
        SCOPED_TRACE(table->format().file);
        const std::vector<std::string> lines = StringUtil::lines(files().read(table->format().file).value());
        // The first line sets the number of columns for the whole file. With 7 titles, a row whose
        // text contains one comma too many splits into 8 fields and fails.
        const std::size_t columns = StringUtil::split(lines.at(0), ",").size();
        EXPECT_GE(columns, table->format().leastFields);
        for (const std::string& line : lines) EXPECT_EQ(StringUtil::split(line, ",").size(), columns) << line;
    }
}

TEST_F(SampleData, RowsThatWindowsAskForByNumberExist) {
    for (const int kind : {0, 1, 2}) {
        EXPECT_TRUE(tables().flower.getFlowerInfo(kind));
        EXPECT_TRUE(tables().guild.getGuildPunchInfo(kind));
        // Seven levels for each of three kinds: 21 seals have to exist.
        for (int level = 0; level <= 6; ++level) EXPECT_TRUE(tables().item.getSealItem(kind, level));
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(tables().practice.getPracticeInfo(i));
        EXPECT_TRUE(tables().yuanying.getTien(i));
        // Escorts are counted from 1, unlike the other rows of this loop, which start at 0.
        EXPECT_TRUE(tables().escort.getEscortInfo(i + 1));
        EXPECT_TRUE(tables().alchemy.getDrugInfo(1, i) && tables().alchemy.getDrugInfo(2, i));
    }
    for (int slot = 0; slot < 8; ++slot) EXPECT_GT(tables().yuanying.getSlotLimitLevel(slot), 0);
    // Looks up experience by the qualities that spirits really have, so a new quality without its
    // row at level 0 is caught.
    for (const auto& spirit : tables().spirit.rows() | values)
        EXPECT_GT(tables().yuanying.getSpiritExp(spirit.quality, 0), 0) << spirit.name;
    for (const int day : {2, 4, 7}) EXPECT_TRUE(tables().login.getLoginInfo(day));
    EXPECT_TRUE(tables().vip.getVIP(12));
    EXPECT_GT(tables().alchemy.getStoveInfo(1)->upgradePrice, 0) << "a row holds the price of leaving its level";
    EXPECT_GT(tables().escort.settings().changePrice, 0) << "the first key row is taken for a title";
}

TEST_F(SampleData, EmotesNameBothPlayersAndActivitiesRun) {
    for (const std::string& code : tables().emote.rows() | std::views::keys) {
        // Both names are given as "@", so two of them must appear in the finished sentence: an
        // emote that leaves out a player gives 1 and fails.
        const std::string sentence = tables().emote.getEmoteString(code, "@", "@");
        EXPECT_EQ(std::ranges::count(sentence, '@'), 2) << sentence;
        expectWholeWords(sentence);
        expectWholeWords(tables().emote.getEmoteString(code, "@"));
    }
    // An empty state is what a running activity returns. The date lies far ahead, so one that ends
    // before then fails here.
    for (const auto& group : tables().activity.rows() | values)
        for (const auto& activity : group.activities)
            EXPECT_EQ(activity.getTimeState(localMidnight("2037-1-1")), "") << activity.condition;
}

TEST_F(SampleData, HeroesAndMonstersAreComplete) {
    for (const auto& [id, hero] : tables().hero.rows()) {
        // Parameters are found by the hero's own id, whereas the spell has an id of its own that
        // several heroes may share.
        EXPECT_TRUE(tables().heroParam.getHeroParamInfo(id)) << hero.name;
        EXPECT_TRUE(tables().spell.getSpell(hero.spellId)) << hero.name;
    }
    for (const auto& [id, group] : tables().monster.rows()) {
        // The group needs a leader besides having known members; the loop below alone would accept
        // a group with no heroes.
        EXPECT_TRUE(tables().monster.getLeader(id)) << group.name;
        for (const auto& member : group.heroes) EXPECT_TRUE(tables().hero.getHeroInfo(member.heroId)) << group.name;
    }
    for (const BOSS_INFO& boss : tables().boss.rows() | values) {
        EXPECT_TRUE(tables().monster.getMonster(boss.monsterId));
        EXPECT_TRUE(tables().hero.getHeroInfo(boss.heroId));
        for (const int map : boss.maps) EXPECT_TRUE(tables().map.getMapInfo(map));
        expectItems(boss.firstBloodReward);
        expectItems(boss.killReward);
    }
}

TEST_F(SampleData, EveryNpcAndDoorCanBeWalkedTo) {
    for (const auto& [id, npc] : tables().npc.rows()) {
        const NPC_LOCATION* place = tables().mapNpc.getNPCLocation(id);
        ASSERT_TRUE(place) << npc.name;
        expectWalkable(place->mapId, place->position);
    }
    for (const auto& [id, spot] : tables().hotspot.rows()) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(tables().map.getMapInfo(id)) << "one request field carries a map or a hot spot";
        expectWalkable(spot.mapId, spot.position);
        // A hot spot may lead into an instance or to another map; one that leads to neither would
        // be a door to nowhere.
        EXPECT_TRUE(tables().instance.getInstance(spot.instanceId) || tables().map.getMapInfo(spot.targetMap));
    }
}

TEST_F(SampleData, InstancesHaveADoorAndFloorsCountedFromZero) {
    for (const auto& [id, instance] : tables().instance.rows()) {
        SCOPED_TRACE(instance.name);
        // Elite instances are excused from having a hot spot of their own.
        EXPECT_TRUE(instance.isElite() || tables().hotspot.getSpotInfoByInstance(id));
        // Counts along with the floors, so 0, 1, 2 passes while 0, 2 or a start at 1 fails. Still
        // being 0 after the loop means that the instance has no floors.
        int number = 0;
        for (const auto& floor : tables().instanceFloor.getInstanceFloor(id)) {
            EXPECT_EQ(floor.floor, number++);
            EXPECT_NE(floor.getMonsterLeadId(), 0);
            expectItem(floor.dropItemId);
        }
        EXPECT_GT(number, 0);
    }
    // Each row holds a list of floors; join strings the lists together so that floors can be
    // checked one at a time.
    for (const auto& floor : tables().teamInstance.rows() | values | join) {
        SCOPED_TRACE(floor.name);
        EXPECT_TRUE(tables().map.isTeamInstanceMap(floor.instanceId));
        EXPECT_TRUE(tables().map.isTeamInstanceFloorMap(floor.mapId));
        // A floor needs a door in and a door out; a lookup that finds none gives 0.
        EXPECT_NE(tables().hotspot.getEnterDoorHotspotID(floor.mapId), 0);
        EXPECT_NE(tables().hotspot.getOutDoorHotspotID(floor.mapId), 0);
        for (const int group : floor.monsters) EXPECT_TRUE(tables().monster.getMonster(group));
    }
}

TEST_F(SampleData, ItemsThatAreSoldMadeOrWonExist) {
    for (const ITEM_INFO& item : tables().item.rows() | values) {
        SCOPED_TRACE(item.name);
        if (item.kind == ItemKind::Gift) expectItem(item.giftItemId);
        // Reads as "a seal needs a row for its level"; for other kinds the left side already
        // settles it.
        EXPECT_TRUE(item.kind != ItemKind::Seal || tables().seal.getSealInfo(item.level));
        // A first instance of 0 means that the item names no place where it drops, so there is no
        // floor to compare.
        if (item.instanceIds[0] == 0) continue;
        const auto* floor = tables().instanceFloor.getInstanceFloor(item.instanceIds[0], item.dropFloor);
        // Checks the link from the item's side: the floor it names must exist and drop this very
        // item, not just some item.
        EXPECT_TRUE(floor && floor->dropItemId == item.itemId);
    }
    for (const COMPOSE_INFO& recipe : tables().compose.rows()) {
        for (const int id : {recipe.baseItemId, recipe.ticketId, recipe.resultItemId}) expectItem(id);
        // A herb ground into a salve needs nothing but itself.
        for (const ItemCountInfo& material : recipe.materials) expectItem(material.id);
    }
    for (const auto& offer : tables().npcShop.rows() | values | join) expectItem(offer.itemId);
    for (const auto& group : tables().activity.rows() | values)
        for (const auto& activity : group.activities) expectItem(activity.rewardItemId);
    for (const auto& day : tables().login.rows() | values) {
        expectItems(day.rewards);
        expectItems(day.chanceItems);
    }
    for (const auto& draw : tables().onlinedraw.rows() | values) expectItems(draw.rewards);
    for (const auto& reward : tables().checkin.rewards()) expectItem(reward.itemId);
    expectItems(tables().checkin.rechargeRewards());
}

TEST_F(SampleData, TasksNameWhatExistsAndCoverEveryKindOfTarget) {
    std::set<TaskTarget> kinds;
    for (const TASK_INFO& task : tables().task.rows() | values) {
        SCOPED_TRACE(task.name);
        kinds.insert(task.targetKind);
        // A previous task of 0 marks one that nothing has to come before.
        EXPECT_TRUE(task.previousTask == 0 || tables().task.getTask(task.previousTask));
        for (const int npc : {task.acceptNpc, task.finishNpc}) EXPECT_TRUE(tables().npc.getNPCInfo(npc));
        for (const auto& reward : task.rewardItems) expectItem(reward.id);
        expectTalk(task.acceptTalks);
        expectTalk(task.finishTalks);
        expectTarget(task);
    }
    // Counts the distinct kinds met in the loop, so the sample has to keep at least one task for
    // each of the five.
    EXPECT_EQ(kinds.size(), 5U);
}

// Plays the main line from task 1 along nextTask, adding up experience as a player would who does
// nothing else. It fails at the first task or map that asks for more than the level reached so
// far.
TEST_F(SampleData, TheMainLineEarnsEveryLevelThatItAsksFor) {
    int level = 1, exp = 0, finished = 0;
    for (const TASK_INFO* task = tables().task.getTask(1); task; task = tables().task.getTask(task->nextTask)) {
        SCOPED_TRACE(task->name);
        // The exchange yields the task finished before and stores the current one: task 1 must
        // name 0, and its successor must name 1. This also ends the walk if nextTask ever leads
        // back, because a task met again names another predecessor than the one just finished.
        ASSERT_EQ(task->previousTask, std::exchange(finished, task->taskId));
        // The level is compared before this task's own reward is added, since the reward comes
        // after finishing it.
        EXPECT_GE(level, task->level);
        for (const int npc : {task->acceptNpc, task->finishNpc}) {
            const NPC_LOCATION* place = tables().mapNpc.getNPCLocation(npc);
            ASSERT_TRUE(place);
            EXPECT_GE(level, tables().map.getMapInfo(place->mapId)->levelLimit);
        }
        exp += task->reward;
        // exp is the total since the start and is never reduced on a level gain; it is passed on
        // together with the level reached.
        level = tables().levelExp.getTargetLevel(level, exp);
    }
    // Catches a chain that breaks off early, which would otherwise pass with the tasks before the
    // break.
    EXPECT_EQ(finished, 15);
}

TEST_F(SampleData, TheTutorialPointsOnlyAtItemsAlreadyGiven) {
    for (const NEWBIE_INFO& entry : tables().newbie.rows()) {
        SCOPED_TRACE(entry.name);
        if (entry.showModuleTip) expectFile("UIRES/ccbResources/m_{}.jpg", entry.uiId);
        // Entries without a task have no rewards to point at, so their steps are not examined.
        if (entry.taskId == 0) continue;
        const TASK_INFO* task = tables().task.getTask(entry.taskId);
        ASSERT_TRUE(task);
        for (const NewbieGuideStep& step : entry.steps) {
            if (step.parameter.empty()) continue;
            // The parameter is an item id that must occur exactly once among the task's rewards. A
            // parameter that is no number makes stoi throw, which fails the test as well.
            EXPECT_EQ(std::ranges::count(task->rewardItems, std::stoi(step.parameter), &ItemCountInfo::id), 1);
        }
    }
}

// A "_" inside a guide's text would cut it into further parts, which the step then drops without a word.
TEST_F(SampleData, GuideTextsHoldNoPartSeparator) {
    // Reads the raw file, because the surplus parts are already gone from the parsed rows.
    const TableFormat& format = NewbieConfig::kFormat;
    const std::vector<std::string> lines = StringUtil::lines(files().read(format.file).value());
    for (const std::string& line : lines | std::views::drop(format.headerLines)) {
        // The seventh column holds the steps, separated by "|", and each step's parts are
        // separated by "_".
        for (const std::string& step : StringUtil::split(StringUtil::split(line, ",").at(6), "|")) {
            const std::vector<std::string> parts = StringUtil::split(step, "_");
            // A step whose second part is 4 may have one text, others two. Such a step can
            // therefore have 3 parts and another 4; one part more means that a text was cut.
            const std::size_t texts = parts.size() > 1 && StringUtil::toInt(parts[1]) == 4 ? 1 : 2;
            EXPECT_LE(parts.size(), 2 + texts) << step;
        }
    }
}

TEST_F(SampleData, EverySceneAndIconIsPainted) {
    // Floors of team instances consist of two pieces and other maps of three, numbered from 1 with
    // two digits, as in "01.jpg".
    for (const auto& [id, map] : tables().map.rows())
        for (int piece = 1; piece <= (tables().map.isTeamInstanceFloorMap(id) ? 2 : 3); ++piece)
            expectFile("images/map/{}/{:02}.jpg", map.imageFolder, piece);
    for (const auto& floor : tables().instanceFloor.rows() | values | join)
        expectFile("images/game/battle/{}.jpg", floor.background);
    for (const auto& floor : tables().teamInstance.rows() | values | join)
        expectFile("images/game/battle/{}.jpg", floor.background);
    for (const auto& item : tables().item.rows() | values) expectFile("{}", item.getIconName());
    for (const auto& spirit : tables().spirit.rows() | values) expectFile("{}", spirit.getIconName());
}

TEST_F(SampleData, EveryFigureAndEffectIsDrawn) {
    for (const auto& [id, hero] : tables().hero.rows()) {
        // The icon goes by the hero's id but the fighting figure by its model, so heroes that
        // share a model share its drawings while each needs an icon of its own.
        expectFile("images/hero/icon/{}.png", id);
        for (const char side : {'f', 'b'}) expectFile("images/hero/fight/{}_{}.xml", hero.modelId, side);
    }
    for (const auto& npc : tables().npc.rows() | values) {
        expectFile("images/npc/big/{}.ccbi", npc.picture);
        for (const char* folder : {"small", "npcicon"}) expectFile("images/npc/{}/{}.png", folder, npc.picture);
    }
    for (const auto& spot : tables().hotspot.rows() | values) expectFile("images/effect/{}.xml", spot.effect);
    for (const auto& spell : tables().spell.rows() | values) {
        // A spell may lack a cast effect but not a hit effect, which also serves as the key to its
        // sound.
        if (!spell.castEffect.empty()) expectFile("images/spell/{}.xml", spell.castEffect);
        expectFile("images/spell/{}.xml", spell.hitEffect);
        const std::string* sound = tables().sound.getSoundSkillName(spell.hitEffect);
        // Has to be an ASSERT, since the pointer is dereferenced on the next line.
        ASSERT_TRUE(sound) << spell.hitEffect;
        expectFile("sound/{}.mp3", *sound);
    }
    // Covers the sounds that no spell refers to, which the loop above does not reach.
    for (const std::string& sound : tables().sound.rows() | values) expectFile("sound/{}.mp3", sound);
}

}  // namespace
}  // namespace qiv
