#pragma once

#include "engine/Geometry.h"
#include "util/StringUtil.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qiv {

struct Protocol_TeamInfo;
struct Protocol_TeamReward;

struct TeamMember {
    std::int64_t userCode = 0;  ///< 0 for an empty place.
    std::string nickName;
    int heroId = 0;
    int level = 0;
    int vipLevel = 0;
    int extraValue = 0;
};

struct TeamInfo {
    static constexpr std::size_t kSize = 3;

    int teamId = 0;
    std::string name;
    bool locked = false;  ///< Joining takes a password.
    std::size_t leaderIndex = 0;
    std::array<TeamMember, kSize> members;

    /// 0 when the index names no place.
    std::int64_t getLeaderUserCode() const;
    int getMemberCount() const;
    bool hasMember(std::int64_t userCode) const;
};

/// What one member won in the last team fight.
struct TeamReward {
    std::string nickName;  ///< Empty for a slot that holds no member.
    std::vector<ItemCountInfo> items;
};

/// The known teams, the player's own, and its progress through a team-instance floor.
class TeamManager {
public:
    static TeamManager& sharedManager();

    std::map<int, TeamInfo> teams;
    bool listReceived = false;
    int myTeamId = 0;  ///< 0 for no team.
    /// Index of the floor's next monster group.
    int nextMonsterIndex = 0;
    bool lastFightWon = false;
    int lastFightFlag = 0;
    std::array<TeamReward, TeamInfo::kSize> rewards;

    /// Asks once a login: the server keeps the list current afterwards.
    void requestTeamList() const;
    void requestCreateTeam(std::string_view name, std::string_view password) const;
    void requestJoinTeam(int teamId, std::string_view password) const;
    /// Joins whichever team has room.
    void requestJoinTeam() const;
    /// These three ask the player first.
    void requestLeaveTeam() const;
    void requestKickMember(std::int64_t userCode, std::string_view name) const;
    void requestChangeLeader(std::int64_t userCode, std::string_view name) const;
    void requestSelectHero(int heroId) const;
    void requestSwapPosition(std::uint8_t first, std::uint8_t second) const;
    /// The leader ends the battle for the whole team.
    void requestCloseBattle() const;
    /// Takes a follower out of the battle that the leader has ended.
    void closeBattle() const;

    void addTeam(const Protocol_TeamInfo& record);
    bool removeTeam(int teamId);
    void addReward(const Protocol_TeamReward& record);
    void clearRewards();

    const TeamInfo* getTeam(int teamId) const;
    const TeamInfo* getMyTeam() const;
    bool isLeader() const;
    bool isLeader(std::int64_t userCode) const;
    bool isMyTeamMember(std::int64_t userCode) const;
    /// The leader of the next monster group on the player's map; 0 when none is left.
    int getCurMonsterId() const;

    /// Has the followers walk after the leader, who has come to `point`.
    void updateTeamMemberPosition(Vec2 point) const;
    /// Marks the leader's figure, and gathers the followers behind it.
    void updateMyTeamLeader() const;
    void updateMyTeamMemberInfo() const { updateMyTeamLeader(); }
    /// Takes from the map what only a team sees there.
    void cleanMyTeam() const;

    void clear();

private:
    void leaveMyTeam();
};

}  // namespace qiv
