/*
 * Checks the rooms in which players gather as a team, and the floors that they visit together.
 * Requests go through the clients, and the outcome is read mostly from the room and the account on
 * the server, since some refused requests get no reply. A room is opened by one client and joined
 * by the others with the id it was given. The last test needs no room and sets the progress of a
 * floor by hand.
 */
#include <gmock/gmock.h>

#include "devserver/features/Heroes.h"
#include "devserver/features/Scenes.h"
#include "devserver/features/Teams.h"
#include "devserver/features/Users.h"
#include "protocol/SceneMessages.h"
#include "protocol/TeamMessages.h"
#include "tests/support/WireClient.h"

namespace qiv::devserver {
namespace {

using test::WireClient;

// The map on which the members of a room stand. The reset test uses the same number as its index
// into the progress.
constexpr int kLobby = 5;

struct TeamRules : testing::Test {
    DevServer server{{.livelyBots = false}};
    WireClient anna{server, "anna"};
    WireClient bob{server, "bob", 2};

    // Opens a room, checks that it was accepted and returns its id, taken from the account on the
    // server.
    int create(WireClient& client, std::string name, std::string password = "") {
        EXPECT_EQ(client.ask<CreateTeamReply>(CreateTeamRequest{std::move(name), std::move(password)}).result, 0);
        return roomIdOf(client.account());
    }
    // The room must still be open, because the pointer is followed without a check. The test that
    // closes a room calls findRoom itself.
    Room& room(int id) { return *findRoom(server.world(), id); }
    int mapOf(WireClient& client) { return client.account().state<Whereabouts>().mapId; }
};

TEST_F(TeamRules, JoiningTakesTheRightPasswordAndRoomAndLeadsToTheLobby) {
    const int id = create(anna, "Anna's", "plum");
    EXPECT_EQ(mapOf(anna), kLobby);
    const auto join = [&](int teamId, std::string password) {
        return bob.ask<JoinTeamReply>(JoinTeamRequest{teamId, std::move(password)}).result;
    };
    EXPECT_EQ(join(id + 50, "plum"), 1) << "no such room";
    EXPECT_EQ(join(id, ""), 3);
    EXPECT_EQ(join(id, "plum"), 0);
    EXPECT_EQ(mapOf(bob), kLobby);
    // The password is right, so the refusal comes from being a member already. Joining any room or
    // creating another is refused for the same reason.
    EXPECT_EQ(join(id, "plum"), 4) << "already in it";
    EXPECT_EQ(bob.ask<FastJoinTeamReply>(FastJoinTeamRequest{}).result, 2);
    EXPECT_EQ(anna.ask<CreateTeamReply>(CreateTeamRequest{"Again", ""}).result, 1);
    EXPECT_EQ(room(id).memberCount(), 2);
    EXPECT_THAT(room(id).places, testing::Contains(testing::Field(&TeamPlace::ownerCode, bob.account().code)));

    WireClient cora{server, "cora"};
    EXPECT_EQ(cora.ask<CreateTeamReply>(CreateTeamRequest{"", ""}).result, 2) << "a room needs a name";
    EXPECT_EQ(cora.ask<JoinTeamReply>(JoinTeamRequest{id, "plum"}).result, 0);
    // Anna, bob and cora fill the room. Dan gives the right password and is still turned away.
    WireClient dan{server, "dan"};
    EXPECT_EQ(dan.ask<JoinTeamReply>(JoinTeamRequest{id, "plum"}).result, 2) << "three are a full room";
}

TEST_F(TeamRules, OnlyTheLeaderKicksPromotesAndSwapsAndALeavingLeaderHandsTheRoomOn) {
    const int id = create(anna, "Anna's");
    bob.send(JoinTeamRequest{id, ""});
    const std::int64_t annaCode = anna.account().code;
    const std::int64_t bobCode = bob.account().code;

    // With another member's code this request is a kick, and with 0 it means leaving oneself. From
    // a member who does not lead, this and the next two requests change nothing.
    bob.send(SceneTeamLeaveRequest{annaCode});
    bob.send(SceneTeamChangeLeaderRequest{bobCode});
    bob.send(TeamSwapPosRequest{3, 4});
    EXPECT_EQ(room(id).memberCount(), 2);
    EXPECT_EQ(room(id).members[room(id).leaderIndex], annaCode);
    EXPECT_TRUE(bob.all<TeamSwapPosReply>().empty());

    // A copy and not a reference, because the swap changes the room's places where they are.
    const auto before = room(id).places;
    anna.send(TeamSwapPosRequest{0, 4});
    EXPECT_EQ(room(id).places[0].ownerCode, before[4].ownerCode);
    // The expected owner is the one from the first swap. An index out of range must neither move
    // him nor undo that swap.
    anna.send(TeamSwapPosRequest{0, 9});
    EXPECT_EQ(room(id).places[0].ownerCode, before[4].ownerCode) << "a place beyond the grid swaps nothing";

    anna.send(SceneTeamChangeLeaderRequest{bobCode});
    EXPECT_EQ(room(id).members[room(id).leaderIndex], bobCode);
    // Bob leads a room of two when he leaves, so the lead has to pass to anna.
    bob.send(SceneTeamLeaveRequest{0});
    EXPECT_EQ(room(id).members[room(id).leaderIndex], annaCode) << "the one left leads";
    EXPECT_NE(mapOf(bob), kLobby) << "back where he came from";

    anna.send(SceneTeamLeaveRequest{0});
    EXPECT_EQ(findRoom(server.world(), id), nullptr) << "the last to leave closes the room";
    EXPECT_FALSE(anna.all<TeamUpdatePush>().empty());
}

TEST_F(TeamRules, FollowersArriveOnAFloorBehindTheLeaderEachInItsOwnPlace) {
    const int id = create(anna, "Anna's");
    ASSERT_EQ(bob.ask<JoinTeamReply>(JoinTeamRequest{id, ""}).result, 0);
    WireClient cora{server, "cora"};
    ASSERT_EQ(cora.ask<JoinTeamReply>(JoinTeamRequest{id, ""}).result, 0);
    for (WireClient* member : {&anna, &bob, &cora}) mainHero(member->account()).level = 30;
    const int door = 1009, floor = 6;
    anna.send(ScenePlayerClickRequest{door});
    const auto placeOf = [](WireClient& client) { return client.account().state<Whereabouts>().position; };
    // The leader alone used the door. The server moves the others after him, and polling gives it
    // the chance to do so.
    server.poll();
    ASSERT_EQ(mapOf(cora), floor);
    const CPoint leader = placeOf(anna);
    EXPECT_EQ(mapOf(bob), floor);
    // The gap is 70 for each place, counted from one with the leader first. With the leader at x
    // 500, bob stands at 360 and cora at 290.
    EXPECT_EQ(placeOf(bob).x, leader.x - 70 * 2) << "by its place in the room, as the game spaces followers";
    EXPECT_EQ(placeOf(cora).x, leader.x - 70 * 3);
    EXPECT_EQ(placeOf(cora).y, leader.y);
}

TEST_F(TeamRules, AFinishedFloorIsResetForFreeAndThenForStonesWithinTheVipLimit) {
    anna.account().vipLevel = 3;  // one paid reset a day
    Wallet& wallet = anna.account().state<Wallet>();
    // Enough for one paid reset at 25, with 5 left over.
    wallet[MoneyType::SpiritStones] = 30;
    TeamProgress& progress = anna.account().state<TeamProgress>();
    const auto reset = [&] { return anna.ask<TeamInstanceResetReply>(TeamInstanceResetRequest{kLobby, 0}).result; };
    EXPECT_EQ(reset(), 2) << "the floor is not finished";

    // The first two resets are free, the third is paid and the fourth is over the limit of one
    // paid reset.
    const std::uint8_t kResults[] = {0, 0, 0, 2};
    for (const std::uint8_t expected : kResults) {
        // A reset that succeeds clears the floor, so it has to be finished again each time.
        // Otherwise the next one would give 2 for an unfinished floor, the same number as for the
        // limit.
        progress.finished[kLobby] = 0b11;
        EXPECT_EQ(reset(), expected);
    }
    EXPECT_EQ(progress.finished[kLobby], 0b11u) << "the refused reset leaves the floor finished";
    EXPECT_EQ(wallet[MoneyType::SpiritStones], 5) << "the first paid reset costs 25";
    EXPECT_EQ(progress.paidResetsUsed, 1);

    // The higher level lifts the limit, and the floor is still finished from the refused reset.
    // What is left to stop it is the price, 50 against 5 stones.
    anna.account().vipLevel = 6;
    EXPECT_EQ(reset(), 1) << "the second would cost 50";
}

}  // namespace
}  // namespace qiv::devserver
