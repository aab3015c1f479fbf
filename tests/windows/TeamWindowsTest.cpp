/*
 * Checks the team windows, first through plain functions on a hand-made room, then through real
 * windows. The window tests share one path: a server message is received, the window is opened,
 * and the nodes it shows are looked up by name or by text. The messages come before the opening,
 * so the window finds its data when it is built.
 */
#include <gmock/gmock.h>

#include <limits>

#include "app/Windows.h"
#include "engine/controls/ScrollView.h"
#include "model/user/CUserOwn.h"
#include "protocol/TeamMessages.h"
#include "tests/support/ModelTest.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "windows/teams/CDialog_TeamList.h"
#include "windows/teams/TeamMembers.h"

namespace qiv {
namespace {

using testing::ElementsAreArray;

/// A room whose places hold these codes (0 for an empty place), named by their codes.
TeamInfo roomOf(std::array<std::int64_t, 3> codes, std::size_t leaderIndex) {
    TeamInfo team{.teamId = 1, .name = "Hall", .leaderIndex = leaderIndex};
    // An empty place is still given a name, "0" for code 0, so a place wrongly listed would show
    // up in the compared names.
    for (std::size_t slot = 0; slot < codes.size(); ++slot) {
        team.members[slot].userCode = codes[slot];
        team.members[slot].nickName = std::to_string(codes[slot]);
    }
    return team;
}

TEST(TeamMembers, TheLeaderComesFirstAndAnIndexThatNamesNobodyPutsNobodyFirst) {
    // After the leader the others keep the order of their places: {7, 8, 0} with index 1 gives 8,
    // then 7. Index 3 lies just past the last place, and in the last case the index points at a
    // code below 1, which counts as empty.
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
    // With "(1/3)" the full title would have 405 characters; the expected length shows that it is
    // cut to 255.
    longName.name = std::string(400, 'x');
    EXPECT_EQ(roomTitle(longName).size(), 255u);
}

class TeamWindows : public test::ModelTest {
protected:
    TeamWindows() { installWindows(); }
};

TEST_F(TeamWindows, PlacesBeyondTheSixFightOrderMarkersStayUnmarked) {
    TeamHeroUpdateReply grid;
    for (std::uint8_t place = 0; place < 9; ++place) {
        grid.records.push_back({.slot = place, .ownerCode = 70 + place, .heroId = player().getMainHero()->heroId});
    }
    receive(grid);
    CPanelManager::getInstance().openSouShenZhenfaPanel(0);
    tap("OnClickShowOrderCallBack");

    std::vector<Vec2> marked;
    for (int hand = 0; hand < 6; ++hand) {
        const Node* mark = find(fmt::format("mHand{}", hand));
        ASSERT_TRUE(mark) << "marker " << hand;
        marked.push_back(mark->worldBox().center());
    }
    // Marker 0 belongs on place 8 and marker 5 on place 3. Centres in world coordinates are
    // compared, so it does not matter which parent each node has.
    std::vector<Vec2> backRowsFirst;
    for (int place = 8; place >= 3; --place) {
        backRowsFirst.push_back(find(fmt::format("mUnlock{}", place))->worldBox().center());
    }
    EXPECT_THAT(marked, ElementsAreArray(backRowsFirst)) << "places 2, 1 and 0 are left without a marker";
}

TEST_F(TeamWindows, MoreRoomsThanTheListShowsAtOnceAreAllReachedByScrolling) {
    TeamListReply list;
    for (int id = 1; id <= 12; ++id) {
        list.records.push_back({.teamId = id, .name = fmt::format("Room {}", id), .members = {{{.userCode = id}}}});
    }
    receive(list);
    CDialogManager::getInstance().openDialog(DialogTypeId::TeamList, 0, 0);
    auto* rooms = find<ScrollView>("mScrollView");
    ASSERT_TRUE(rooms);
    // Every room has its row from the start, in view or not, so the checks below are about
    // scrolling and not about late creation.
    ASSERT_EQ(rooms->container().children().size(), 12u);
    EXPECT_TRUE(sees("Room 1(1/3)")) << "the list opens at its top";
    EXPECT_FALSE(sees("Room 12(1/3)")) << "more rooms than the view holds";

    // Offset zero shows the end of the list, not its top.
    rooms->setContentOffset({0, 0});
    step();
    EXPECT_TRUE(sees("Room 12(1/3)"));
}

TEST_F(TeamWindows, TheResetsLeftOfTheServersWildCountStopAtTheLargestNumber) {
    // 2 minus the smallest 32-bit number is 2147483650, three more than the largest int.
    receive(TeamInstanceCountInfoPush{.freeResetsLeft = 2, .paidResetsUsed = std::numeric_limits<std::int32_t>::min()});
    CDialogManager::getInstance().openDialog(DialogTypeId::SouShen, 0, 0);
    step();
    EXPECT_TRUE(sees(fmt::format("resets left: {}", std::numeric_limits<int>::max())));
}

}  // namespace
}  // namespace qiv
