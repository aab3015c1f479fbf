#include <gmock/gmock.h>

#include "windows/teams/TeamMembers.h"

namespace qiv {
namespace {

/// A room whose places hold these codes (0 for an empty place), named by their codes.
TeamInfo roomOf(std::array<std::int64_t, 3> codes, std::size_t leaderIndex) {
    TeamInfo team{.teamId = 1, .name = "Hall", .leaderIndex = leaderIndex};
    for (std::size_t slot = 0; slot < codes.size(); ++slot) {
        team.members[slot].userCode = codes[slot];
        team.members[slot].nickName = std::to_string(codes[slot]);
    }
    return team;
}

TEST(TeamMembers, TheLeaderComesFirstAndAnIndexThatNamesNobodyPutsNobodyFirst) {
    const struct {
        std::array<std::int64_t, 3> codes;
        std::size_t leaderIndex;
        std::vector<std::string> shown;
    } cases[] = {
        {{7, 8, 0}, 1, {"8", "7"}},      {{0, 8, 9}, 2, {"9", "8"}},
        {{7, 0, 9}, 1, {"7", "9"}},  // the leader's place is empty
        {{7, 8, 9}, 3, {"7", "8", "9"}}, {{0, 0, 0}, 0, {}},
        {{-3, 8, 0}, 0, {"8"}},
    };
    for (const auto& [codes, leaderIndex, shown] : cases) {
        const TeamInfo room = roomOf(codes, leaderIndex);
        std::vector<std::string> names;
        for (const TeamMember* member : membersInDisplayOrder(room)) {
            names.push_back(member->nickName);
        }
        EXPECT_EQ(names, shown) << "leader index " << leaderIndex;
    }
    EXPECT_EQ(roomTitle(roomOf({7, 0, 9}, 0)), "Hall(2/3)");
    EXPECT_EQ(roomTitle(roomOf({7, -1, 9}, 0)), "Hall(2/3)") << "a code below 1 marks an empty place";
    TeamInfo longName = roomOf({7, 0, 0}, 0);
    longName.name = std::string(400, 'x');
    EXPECT_EQ(roomTitle(longName).size(), 255u);
}

}  // namespace
}  // namespace qiv
