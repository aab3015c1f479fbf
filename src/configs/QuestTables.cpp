/*
 * Parses quests, instances and their floors, monster groups, bosses and team instances, and
 * follows the ids in their records into other tables. The records keep bare ids, which the methods
 * resolve through `tables()` when they are called; parsing itself needs no other table, but those
 * involved have to be filled before such a call. An id that leads nowhere ends in an empty text, 0
 * or null. Floors are grouped in a list for each instance and found by their floor number, not by
 * their place in the list.
 */
#include "configs/QuestTables.h"

#include "configs/ConfigCenter.h"
#include "configs/TableRow.h"
#include "engine/Log.h"
#include "util/I18N.h"

namespace qiv {
namespace {

constexpr std::string_view kNpcIcon = "images/npc/npcicon/%s.png";
constexpr std::string_view kHeroIcon = "images/hero/icon/%s.png";

// `pathFormat` takes the picture's name in its %s, so one NPC record serves both the NPC and the
// hero folder.
std::string npcPicture(std::string_view pathFormat, int npcId) {
    const NPC_INFO* npc = tables().npc.getNPCInfo(npcId);
    return npc ? formatText(pathFormat, npc->picture) : std::string();
}

/// The text of `key` around the names of some records; empty when one of them is missing.
template <class... Records>
std::string describe(std::string_view key, const Records*... records) {
    // The fold checks every pointer before the names are read, so one null record drops the whole
    // sentence. The names fill the text in the order of the arguments.
    return (records && ...) ? tr(key, records->name...) : std::string();
}

std::string describeCountedTarget(const TASK_INFO& task) {
    std::string text;
    // Floor 0 counts as a floor, whereas an id of 0 means that the quest sets no such target. The
    // three parts are independent, and a quest may show several, in this order.
    if (task.targetInstanceId > 0 && task.targetFloor >= 0) {
        text += describe("TASK_TARGET_INFO_GOTO",
                         tables().instanceFloor.getInstanceFloor(task.targetInstanceId, task.targetFloor));
    }
    if (task.targetId > 0)
        text += describe("TASK_TARGET_INFO_FIGHT_MONSTER", tables().monster.getMonster(task.targetId));
    if (task.targetItemId > 0) text += describe("TASK_TARGET_INFO_GETITEM", tables().item.getItem(task.targetItemId));
    return text;
}

// Follows monster group, leader, hero and model. A break at any point gives 0: an unknown group, a
// group without a leader, or a leader whose hero has no record.
int leaderModel(int monsterId) {
    const MONSTER_HERO_INFO* leader = tables().monster.getLeader(monsterId);
    const HERO_INFO* hero = leader ? tables().hero.getHeroInfo(leader->heroId) : nullptr;
    return hero ? hero->modelId : 0;
}

}  // namespace

std::string TASK_TALK::getTalkContent(std::string_view playerName) const {
    std::string content = text;
    // Only the first capital P gives way to the name: "Hail, P!" becomes "Hail, Lin!" for Lin. The
    // change is made to a copy, so the record can be used again for another name.
    if (const std::size_t at = content.find('P'); at != std::string::npos) content.replace(at, 1, playerName);
    return content;
}

std::vector<TASK_TALK> TASK_INFO::getAcceptedTalkString() const {
    return {{.speakerId = acceptNpc, .text = tr("TASK_ACCEPTED_TALK_NPC")},
            {.speakerId = 0, .text = tr("TASK_ACCEPTED_TALK_PLAYER")}};
}

std::string TASK_INFO::richTaskInfo() const {
    // May be null; the cases that use it leave that to `describe`.
    const NPC_INFO* npc = tables().npc.getNPCInfo(finishNpc);
    switch (targetKind) {
        case TaskTarget::Talk:
            return describe("TASK_TARGET_INFO_TALK", npc);
        case TaskTarget::GiveItem:
            // What `targetId` refers to depends on the kind: an item here, a hero for `Recruit`,
            // and a monster group in `describeCountedTarget`.
            return describe("TASK_TARGET_INFO_GIVEITEM", npc, tables().item.getItem(targetId));
        case TaskTarget::GetItems:
        case TaskTarget::Fight:
            return describeCountedTarget(*this);
        case TaskTarget::Recruit:
            return describe("TASK_TARGET_INFO_RECRUITS", tables().hero.getHeroInfo(targetId));
    }
    // Reached by a kind without a name, since `parseRow` turns the number in the file into a
    // `TaskTarget` unchecked.
    return {};
}

std::string TASK_INFO::getAcceptNPCIcon() const {
    return npcPicture(kNpcIcon, acceptNpc);
}

std::string TASK_INFO::getFinishNPCIcon() const {
    return npcPicture(kNpcIcon, finishNpc);
}

// Gives a whole path like `getAcceptNPCIcon`, but into the folder of the hero icons.
std::string TASK_INFO::getAcceptNPCIconName() const {
    return npcPicture(kHeroIcon, acceptNpc);
}

std::string TASK_INFO::getFinishNPCIconName() const {
    return npcPicture(kHeroIcon, finishNpc);
}

std::string TASK_INFO::getTargetIcon() const {
    switch (targetKind) {
        case TaskTarget::GetItems:
        case TaskTarget::Fight:
            return "images/npc/npcicon/task_track_0.png";
        case TaskTarget::Recruit:
            return "images/npc/npcicon/task_track_1.png";
        // Talking, handing over an item and any unnamed kind lead to the NPC who ends the quest,
        // so that one's icon is shown.
        default:
            return getFinishNPCIcon();
    }
}

void TaskConfig::parseRow(const TableRow& row) {
    const int id = row.integer(0);
    if (id <= 0) return;
    // Columns 1, 7 and 13 are not read, which is why the numbers jump. They are positions in the
    // file, so a column inserted there shifts all those after it.
    store(rows_, id,
          {.taskId = id,
           .name = row.text(2),
           .taskType = row.integer(3),
           .level = row.integer(4),
           .previousTask = row.integer(5),
           .nextTask = row.integer(6),
           .acceptNpc = row.integer(8),
           .finishNpc = row.integer(9),
           .reward = row.integer(10),
           .rewardItems = row.items(11),
           .rewardCopper = row.integer(12),
           .targetKind = TaskTarget{row.integer(14)},
           .targetId = row.integer(15),
           .targetItemId = row.integer(16),
           .targetTotal = row.integer(17),
           .targetInstanceId = row.integer(18),
           .targetFloor = row.integer(19),
           .note = row.text(20),
           .fullTalk = row.flag(21),
           .acceptTalks = parseTalk(row.text(22)),
           .finishTalks = parseTalk(row.text(23)),
           .guideArrow = row.flag(24)});
}

std::vector<TASK_TALK> TaskConfig::parseTalk(std::string_view cell) {
    const std::vector<std::string> parts = StringUtil::split(cell, "|");
    std::vector<TASK_TALK> lines;
    // Speakers and texts alternate: "12|Hello|0|Hi" makes two lines, by speaker 12 and speaker 0.
    // A last part without a partner is dropped. Written as `i + 1 < size`, the test also holds for
    // an empty list, where an unsigned `size - 1` would wrap around.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        lines.push_back({.speakerId = StringUtil::toInt(parts[i]), .text = parts[i + 1]});
    }
    return lines;
}

void InstanceConfig::parseRow(const TableRow& row) {
    const INSTANCE_INFO instance{.id = row.integer(0),
                                 .name = row.text(1),
                                 .type = InstanceType{row.integer(2)},
                                 .level = row.integer(3),
                                 .resetPrice = row.integer(4)};
    if (instance.id <= 0) return;
    store(rows_, instance.id, instance);
    // Elite instances are kept a second time as copies, so that they can be listed without a
    // search; a later change to the table's record would not reach them.
    if (instance.isElite()) elites_.push_back(instance);
}

// The result is the model number of the leader's hero, neither a monster's nor a hero's id.
int INSTANCEFLOOR_INFO::getMonsterLeadId() const {
    return leaderModel(monsterId);
}

std::string INSTANCEFLOOR_INFO::getMonsterHeroNames() const {
    const MONSTER_INFO* group = tables().monster.getMonster(monsterId);
    if (!group) return {};
    std::string names;
    // The names come in the order of the formation positions, each with a line break after it, the
    // last one too. Members whose hero is unknown are left out.
    for (const MONSTER_HERO_INFO& member : group->heroes) {
        if (const HERO_INFO* hero = tables().hero.getHeroInfo(member.heroId)) names += hero->name + '\n';
    }
    return names;
}

void InstanceFloorConfig::parseRow(const TableRow& row) {
    const int instanceId = row.integer(0);
    if (instanceId <= 0) return;
    // Creates the instance's list at its first row and appends the others in file order. Columns
    // 11 and 12 are not read.
    rows_[instanceId].push_back({.instanceId = instanceId,
                                 .floor = row.integer(1),
                                 .name = row.text(2),
                                 .description = row.text(3),
                                 .foes = row.text(4),
                                 .monsterId = row.integer(5),
                                 .level = row.integer(6),
                                 .energy = row.integer(7),
                                 .exp = row.integer(8),
                                 .copper = row.integer(9),
                                 .dropItemId = row.integer(10),
                                 .dropCount = row.integer(13),
                                 .background = row.text(14),
                                 .music = row.text(15)});
}

const INSTANCEFLOOR_INFO* InstanceFloorConfig::getInstanceFloor(int instanceId, int floor) const {
    // Compares the floor numbers, so gaps or an odd order of rows in the file do no harm; of two
    // rows with the same number the first counts.
    return firstOf(getInstanceFloor(instanceId), [&](const INSTANCEFLOOR_INFO& info) { return info.floor == floor; });
}

int InstanceFloorConfig::getInstanceFloorMonsterLeaderId(int instanceId, int floor) const {
    const INSTANCEFLOOR_INFO* info = getInstanceFloor(instanceId, floor);
    return info ? info->getMonsterLeadId() : 0;
}

void MonsterConfig::parseRow(const TableRow& row) {
    constexpr std::size_t kFirstPositionColumn = 3;
    MONSTER_INFO group{.id = row.integer(0), .name = row.text(1), .level = row.integer(2), .heroes = {}};
    if (group.id <= 0) return;

    const int leaderPosition = row.integer(12);
    for (int position = 0; position < ZhenfaConfig::kLocationCount; ++position) {
        // Columns 3 to 11 stand for positions 0 to 8, right before the leader's column 12. A
        // larger formation would run into that column. The cell "7=30" in column 5 puts hero 7 at
        // level 30 on position 2.
        const std::string cell = row.text(kFirstPositionColumn + static_cast<std::size_t>(position));
        const std::vector<int> heroAndLevel = StringUtil::toIntArray(cell, "=");
        // A cell without both numbers is an empty position, so `heroes` can be shorter than the
        // formation; each member therefore carries its own position.
        if (heroAndLevel.size() < 2) continue;
        // If the leader's position is empty, no member is marked and `getLeader` finds none.
        group.heroes.push_back({heroAndLevel[0], heroAndLevel[1], position, position == leaderPosition});
    }
    store(rows_, group.id, group);
}

const MONSTER_HERO_INFO* MonsterConfig::getLeader(int id) const {
    const MONSTER_INFO* group = find(id);
    return group ? firstOf(group->heroes, [](const MONSTER_HERO_INFO& hero) { return hero.isLeader; }) : nullptr;
}

void BossConfig::parseRow(const TableRow& row) {
    const BOSS_INFO boss{.id = row.integer(0),
                         .maps = row.integers(1),
                         .flushTimes = row.texts(2),
                         .level = row.integer(3),
                         .monsterId = row.integer(4),
                         .firstBloodReward = row.items(5),
                         .killReward = row.items(6),
                         .name = row.text(8),
                         .heroId = row.integer(9),
                         .cries = row.texts(10)};
    // Stored in a statement of its own, so that keeping the row does not depend on what
    // `softAssert` does with its argument.
    const bool isNew = store(rows_, boss.id, boss);
    softAssert(isNew, "BossConfig::parseLine, has repeated id.");
}

// Shows the boss by the model of its group's leader, and gives 0 when there is none.
int TEAMINSTANCE_INFO::getBossHeroSkin() const {
    return leaderModel(getBossId());
}

void TeamInstanceConfig::parseRow(const TableRow& row) {
    const int instanceId = row.integer(0);
    if (instanceId <= 0) return;
    // One row is one floor, as in `InstanceFloorConfig`. Column 7 is not read.
    rows_[instanceId].push_back({.instanceId = instanceId,
                                 .floor = row.integer(1),
                                 .mapId = row.integer(2),
                                 .name = row.text(3),
                                 .level = row.integer(4),
                                 .background = row.integer(5),
                                 .monsters = row.integers(6),
                                 .copper = row.integer(8),
                                 .dropItem = row.integer(9),
                                 .rewards = row.texts(10)});
}

const TEAMINSTANCE_INFO* TeamInstanceConfig::getInstance(int instanceId, int floor) const {
    return firstOf(getInstanceList(instanceId), [&](const TEAMINSTANCE_INFO& info) { return info.floor == floor; });
}

const TEAMINSTANCE_INFO* TeamInstanceConfig::getInstanceByMapID(int mapId) const {
    // The map id is no key of this table, so every floor of every instance may be visited, by
    // ascending instance id; the first match wins.
    for (const auto& [instanceId, floors] : rows_) {
        for (const TEAMINSTANCE_INFO& info : floors) {
            if (info.mapId == mapId) return &info;
        }
    }
    return nullptr;
}

const TEAMINSTANCE_INFO* TeamInstanceConfig::getInstanceByBuildingTransport(int hotspotId) const {
    const HOTSPOT_INFO* spot = tables().hotspot.getSpotInfo(hotspotId);
    // Only a positive target counts. Without that test, a hotspot with target 0 could match a
    // floor whose map id is 0.
    return spot && spot->targetMap > 0 ? getInstanceByMapID(spot->targetMap) : nullptr;
}

}  // namespace qiv
