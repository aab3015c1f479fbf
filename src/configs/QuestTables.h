#pragma once

#include <string>

#include "configs/ConfigTable.h"
#include "util/StringUtil.h"

namespace qiv {

/// One line of a task's talk.
struct TASK_TALK {
    int speakerId = 0;  ///< An NPC; 0 is the player.
    int kind = 3;
    std::string text;

    /// The text, with the player's name in place of its first "P".
    std::string getTalkContent(std::string_view playerName) const;
};

enum class TaskTarget { Talk = 0, GiveItem = 1, GetItems = 2, Fight = 3, Recruit = 4 };

struct TASK_INFO {
    int taskId = 0;
    std::string name;
    int taskType = 0;  ///< 0 main line, 1 side line.
    int level = 0;
    int previousTask = 0;
    int nextTask = 0;
    int acceptNpc = 0;
    int finishNpc = 0;
    int reward = 0;
    std::vector<ItemCountInfo> rewardItems;
    int rewardCopper = 0;
    TaskTarget targetKind{};
    int targetId = 0;      ///< The item to give, the hero to recruit, or else the monster group to fight.
    int targetItemId = 0;  ///< The item to collect; for a recruit task, the NPC to walk to.
    int targetTotal = 0;
    int targetInstanceId = 0;
    int targetFloor = 0;
    std::string note;
    bool fullTalk = false;  ///< The talk fills the screen.
    std::vector<TASK_TALK> acceptTalks;
    std::vector<TASK_TALK> finishTalks;
    bool guideArrow = false;  ///< The task is part of the tutorial.

    /// The talk while the task is under way.
    std::vector<TASK_TALK> getAcceptedTalkString() const;
    /// What the player has to do, as far as the other tables know its names.
    std::string richTaskInfo() const;

    // Paths of pictures; empty for an unknown NPC.
    std::string getAcceptNPCIcon() const;
    std::string getFinishNPCIcon() const;
    std::string getAcceptNPCIconName() const;
    std::string getFinishNPCIconName() const;
    std::string getTargetIcon() const;
};

class TaskConfig final : public KeyedTable<TaskConfig, TASK_INFO> {
public:
    static constexpr TableFormat kFormat{.file = "data/Task_conf.csv", .leastFields = 25, .repeats = Repeats::LastWins};

    const TASK_INFO* getTask(int id) const { return find(id); }
    /// Reads "speaker|text|speaker|text...".
    static std::vector<TASK_TALK> parseTalk(std::string_view cell);

private:
    void parseRow(const TableRow& row) override;
};

enum class InstanceType { Normal = 0, Elite = 1 };

struct INSTANCE_INFO {
    int id = 0;
    std::string name;
    InstanceType type{};
    int level = 0;
    int resetPrice = 0;  ///< The n-th reset of a day costs n times this.

    bool isElite() const { return type == InstanceType::Elite; }
};

class InstanceConfig final : public KeyedTable<InstanceConfig, INSTANCE_INFO> {
public:
    static constexpr TableFormat kFormat{
        .file = "data/Instance_conf.csv", .leastFields = 6, .repeats = Repeats::LastWins};

    const INSTANCE_INFO* getInstance(int id) const { return find(id); }
    /// In file order.
    std::span<const INSTANCE_INFO> eliteInstances() const { return elites_; }

private:
    void parseRow(const TableRow& row) override;

    std::vector<INSTANCE_INFO> elites_;
};

struct INSTANCEFLOOR_INFO {
    int instanceId = 0;
    int floor = 0;
    std::string name;
    std::string description;
    std::string foes;
    int monsterId = 0;
    int level = 0;
    int energy = 0;
    int exp = 0;
    int copper = 0;
    int dropItemId = 0;
    int dropCount = 0;
    std::string background;  ///< A picture under "images/game/battle/".
    std::string music;

    /// The model of the monsters' leader; 0 when there is none.
    int getMonsterLeadId() const;
    /// One line for each monster.
    std::string getMonsterHeroNames() const;
};

class InstanceFloorConfig final : public KeyedTable<InstanceFloorConfig, std::vector<INSTANCEFLOOR_INFO>> {
public:
    static constexpr TableFormat kFormat{.file = "data/InstanceFloor_conf.csv", .leastFields = 16};

    std::span<const INSTANCEFLOOR_INFO> getInstanceFloor(int instanceId) const { return lookUpList(rows_, instanceId); }
    const INSTANCEFLOOR_INFO* getInstanceFloor(int instanceId, int floor) const;
    int getInstanceFloorMonsterLeaderId(int instanceId, int floor) const;

private:
    void parseRow(const TableRow& row) override;
};

struct MONSTER_HERO_INFO {
    int heroId = 0;
    int level = 0;
    int position = 0;  ///< In the formation.
    bool isLeader = false;
};

/// A group of monsters that fight together.
struct MONSTER_INFO {
    int id = 0;
    std::string name;
    int level = 0;
    std::vector<MONSTER_HERO_INFO> heroes;
};

class MonsterConfig final : public KeyedTable<MonsterConfig, MONSTER_INFO> {
public:
    static constexpr TableFormat kFormat{
        .file = "data/Monster_conf.csv", .leastFields = 13, .repeats = Repeats::LastWins};

    const MONSTER_INFO* getMonster(int id) const { return find(id); }
    const MONSTER_HERO_INFO* getLeader(int id) const;

private:
    void parseRow(const TableRow& row) override;
};

struct BOSS_INFO {
    int id = 0;  ///< The boss's NPC id.
    std::vector<int> maps;
    std::vector<std::string> flushTimes;  ///< When it appears, as texts.
    int level = 0;
    int monsterId = 0;
    std::vector<ItemCountInfo> firstBloodReward;
    std::vector<ItemCountInfo> killReward;
    std::string name;
    int heroId = 0;  ///< The model that it is drawn with.
    std::vector<std::string> cries;
};

class BossConfig final : public KeyedTable<BossConfig, BOSS_INFO> {
public:
    static constexpr TableFormat kFormat{.file = "data/Boss_conf.csv", .leastFields = 11};

    const BOSS_INFO* getBossInfo(int id) const { return find(id); }

private:
    void parseRow(const TableRow& row) override;
};

/// One floor of a team instance.
struct TEAMINSTANCE_INFO {
    int instanceId = 0;  ///< Also the id of its lobby's map.
    int floor = 0;
    int mapId = 0;  ///< The building that the floor lies in.
    std::string name;
    int level = 0;              ///< Needed by every member.
    int background = 0;         ///< A picture under "images/game/battle/".
    std::vector<int> monsters;  ///< Groups; the last is the boss.
    int copper = 0;             ///< Each member's, for the boss.
    int dropItem = 0;           ///< Each member's, for the boss.
    std::vector<std::string> rewards;

    int getBossId() const { return monsters.empty() ? 0 : monsters.back(); }
    /// The model of the boss group's leader; 0 when there is none.
    int getBossHeroSkin() const;
};

class TeamInstanceConfig final : public KeyedTable<TeamInstanceConfig, std::vector<TEAMINSTANCE_INFO>> {
public:
    static constexpr TableFormat kFormat{.file = "data/TeamInstance_conf.csv", .leastFields = 11};

    std::span<const TEAMINSTANCE_INFO> getInstanceList(int instanceId) const { return lookUpList(rows_, instanceId); }
    const TEAMINSTANCE_INFO* getInstance(int instanceId, int floor) const;
    const TEAMINSTANCE_INFO* getInstanceByMapID(int mapId) const;
    /// The floor that a hot spot leads into.
    const TEAMINSTANCE_INFO* getInstanceByBuildingTransport(int hotspotId) const;

private:
    void parseRow(const TableRow& row) override;
};

}  // namespace qiv
