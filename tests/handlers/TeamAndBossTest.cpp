/*
 * Covers teams, the instances they enter together, and fights against bosses. Replies set up the
 * team, a manager is asked to act, and the test looks at the hint shown on refusal or at the
 * request sent on success. The team of trio() recurs: its leader index decides whether the player,
 * in the middle place, leads or follows, and Lin's lower level decides which floors are open. Some
 * actions wait for a confirmation window, which installWindows() makes available and tap()
 * answers.
 */
#include <gmock/gmock.h>

#include "app/Windows.h"
#include "configs/ConfigCenter.h"
#include "model/actors/ScenePlayer.h"
#include "model/manager/BossManager.h"
#include "model/manager/TeamInstanceManager.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserManager.h"
#include "protocol/SceneMessages.h"
#include "protocol/TeamMessages.h"
#include "tests/support/ModelTest.h"
#include "tools/drive/Driver.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

using namespace testing;

constexpr int kInstance = 5;

class TeamTest : public test::ModelTest {
protected:
    static TeamManager& teams() { return TeamManager::sharedManager(); }
    static TeamInstanceManager& instances() { return TeamInstanceManager::sharedManager(); }

    /// Lin, the player and Wu, in this order.
    static Protocol_TeamInfo trio(std::uint8_t leaderIndex) {
        return {.teamId = 3,
                .leaderIndex = leaderIndex,
                .members = {{{.userCode = 71, .nickname = "Lin", .level = 35},
                             {.userCode = player().userCode, .level = 60},
                             {.userCode = 72, .nickname = "Wu", .level = 60}}}};
    }
};

TEST_F(TeamTest, TheOwnTeamIsTheOneThatListsThePlayer) {
    // The false marks an unfinished list, so the own team is not announced until the closing batch
    // has come.
    receive(TeamListReply{false, {trio(1)}});
    EXPECT_THAT(notes(), Not(Contains(note::TEAM_UPDATE)));
    receive(TeamListReply{true, {{.teamId = 4, .leaderIndex = 200}}});
    EXPECT_TRUE(teams().isLeader());
    // A leader index past the three places gives code 0 and must not be used to read a member.
    EXPECT_EQ(teams().getTeam(4)->getLeaderUserCode(), 0);
    teams().requestTeamList();
    EXPECT_THAT(sent<TeamListRequest>(), IsEmpty());

    Protocol_TeamInfo withoutPlayer = trio(0);
    withoutPlayer.members[1] = {};
    // An update that no longer lists the player means that the player has left. The team is then
    // joined again, and the true in the last push dissolves it.
    receive(TeamUpdatePush{false, withoutPlayer});
    EXPECT_FALSE(teams().getMyTeam());
    receive(TeamUpdatePush{false, trio(0)});
    receive(TeamUpdatePush{true, trio(0)});
    EXPECT_EQ(teams().myTeamId, 0);
}

TEST_F(TeamTest, FollowersStopShortOfTheLeaderByTheirPlace) {
    receive(TeamUpdatePush{false, trio(1)});
    for (const std::int64_t code : {71, 72}) {
        CUserManager::getInstance().addUser({.userCode = code, .heroId = 1, .speed = 400, .position = {100, 568}});
    }
    // The figures have to be in the scene before the leader moves, because it is they that walk.
    CUserManager::getInstance().updateInScene(scene());

    teams().updateTeamMemberPosition({900, 200});
    advance(5);
    // The gap is 70 for each place, counted from one: Lin in the first stops 70 short, Wu in the
    // third 210. The clock must run long enough for both to arrive.
    EXPECT_NEAR(CUserManager::getInstance().findUser(71)->scenePlayer->position().x, 900 - 70, 1);
    EXPECT_NEAR(CUserManager::getInstance().findUser(72)->scenePlayer->position().x, 900 - 210, 1);
}

TEST_F(TeamTest, OnlyALeaderWhoseMembersAreAllFitMayEnter) {
    // Returns the hints of a refused attempt and empties them, so each refusal is judged by
    // itself.
    const auto refusal = [&](int floor) {
        EXPECT_FALSE(instances().gotoInstanceCheck(kInstance, floor));
        return hints();
    };
    // The checks run in a fixed order: having a team, leading it, then the fitness of its members.
    // The last kind of refusal shows a general hint followed by the member's own reason.
    EXPECT_THAT(refusal(0), ElementsAre(tr("ERROR_TEAM_ENTERINSTANCE0"))) << "without a team";
    receive(TeamUpdatePush{false, trio(0)});
    EXPECT_THAT(refusal(0), ElementsAre(tr("ERROR_TEAM_ENTERINSTANCE1")));

    receive(TeamUpdatePush{false, trio(1)});
    EXPECT_TRUE(instances().gotoInstanceCheck(kInstance, 0));
    // Floor 1 asks for level 40, which Lin misses with 35. Floor 0 was open to the same team just
    // above.
    EXPECT_THAT(refusal(1), ElementsAre(tr("ERROR_TEAM_ENTERINSTANCE2"), "Lin has not reached level 40."));
    // The finished floors are bits of one number, so 1 means that floor 0 is done. Floor 32 must
    // read as unfinished; a bit index that wrapped around to 0 would wrongly report it as done.
    receive(TeamInstanceStateUpdatePush{72, {{kInstance, 1}}});
    EXPECT_THAT(refusal(0), ElementsAre(_, StartsWith("Wu has already finished")));
    EXPECT_FALSE(instances().checkInstanceFinishState(72, kInstance, 32));
}

TEST_F(TeamTest, APlaceWithACodeBelowOneHoldsNobody) {
    Protocol_TeamInfo room = trio(1);
    // With Lin gone, the player and Wu, both at level 60, are enough for floor 1.
    room.members[0].userCode = -5;  // Lin, below every floor's level
    receive(TeamUpdatePush{false, room});
    const TeamInfo& team = *teams().getMyTeam();
    EXPECT_EQ(team.getMemberCount(), 2);
    EXPECT_FALSE(team.hasMember(-5));
    EXPECT_TRUE(instances().gotoInstanceCheck(kInstance, 1)) << "nobody in the empty place holds the team back";

    room.members[2].userCode = -1;
    receive(TeamUpdatePush{false, room});
    EXPECT_FALSE(instances().gotoInstanceCheck(kInstance, 0));
    EXPECT_THAT(hints(), ElementsAre(tr("ERROR_TEAM_ENTERINSTANCE0"))) << "the player is alone";
}

TEST_F(TeamTest, HeroesTakeTheirOwnersColour) {
    // An entry is a slot and its owner. Slots 0 and 2 share the colour of owner 5, and slot 9 lies
    // past the last of the nine and is ignored.
    receive(TeamHeroUpdateReply{{{0, 5}, {1, 6}, {2, 5}, {9, 8}, {3, 7}}});
    // This swap reaches outside the slots and is dropped without a note. The next one moves the
    // hero of owner 7 from slot 3 to slot 4.
    receive(TeamSwapPosReply{3, 9});
    receive(TeamSwapPosReply{3, 4});

    std::vector<std::uint32_t> colors;
    for (const TeamHeroSlot& slot : instances().heroSlots) colors.push_back(slot.color);
    EXPECT_THAT(colors, ElementsAre(0x2A8BDD, 0x58CE98, 0x2A8BDD, 0, 0xB4CE58, 0, 0, 0, 0));
    EXPECT_THAT(notes(), SizeIs(2));
}

TEST_F(TeamTest, AWinAdvancesToTheNextMonsterAndEveryFightReplacesTheRewards) {
    player().mapId = 6;
    const int first = teams().getCurMonsterId();
    // Rewards are grouped by player name in order of appearance: A gets two items, B and C one
    // each. A team has three places, so the fourth name, D, is dropped. The fight was not won, so
    // the monster stays the same.
    receive(TeamInstanceFightReply{.monsterNumber = 2,
                                   .rewards = {{"A", 1, 1}, {"B", 2, 1}, {"A", 3, 1}, {"C", 4, 1}, {"D", 5, 1}}});
    EXPECT_THAT(teams().rewards,
                ElementsAre(FieldsAre("A", SizeIs(2)), FieldsAre("B", SizeIs(1)), FieldsAre("C", SizeIs(1))));
    EXPECT_EQ(teams().getCurMonsterId(), first);
    // Guards the comparison above, which would mean nothing if no monster had been found in the
    // first place.
    EXPECT_NE(first, 0);

    // Winning at number 2, the last of the three groups, leaves no monster, hence 0. The reply has
    // no rewards, so those of the fight before must be gone.
    receive(TeamInstanceFightReply{.monsterNumber = 2, .won = true});
    EXPECT_THAT(teams().rewards[0].items, IsEmpty());
    EXPECT_EQ(teams().getCurMonsterId(), 0) << "the floor has three groups";
}

TEST_F(TeamTest, APaidResetNeedsRoomInTheVipLimit) {
    player().vipLevel = 3;
    receive(TeamInstanceCountInfoPush{0, 1});
    instances().requestReset(kInstance, 0);
    EXPECT_THAT(hints(), ElementsAre(tr("ERROR_TEAM_RESETINSTANCE0")));

    player().vipLevel = 99;  // past the table: no paid reset, though the highest row has some
    receive(TeamInstanceCountInfoPush{0, 0});
    instances().requestReset(kInstance, 0);
    EXPECT_THAT(hints(), ElementsAre(tr("ERROR_TEAM_RESETINSTANCE0")));

    installWindows();
    player().vipLevel = 12;
    // Two paid resets are already used, and level 12 still allows another. The window names its
    // price, 75, and nothing is sent until it is confirmed.
    receive(TeamInstanceCountInfoPush{0, 2});
    instances().requestReset(kInstance, 1);
    EXPECT_TRUE(Driver().sees("75"));
    EXPECT_THAT(sent<TeamInstanceResetRequest>(), IsEmpty());
    tap("mConfirmBtn");
    EXPECT_THAT(sent<TeamInstanceResetRequest>(), ElementsAre(FieldsAre(kInstance, 1)));
}

TEST_F(TeamTest, LeavingKickingAndHandingOverWaitForAConfirmation) {
    installWindows();
    teams().requestLeaveTeam();
    tap("mCancelBtn");
    teams().requestKickMember(71, "<b>Lin");
    // The name is shown literally; its tag must not be taken for markup.
    EXPECT_TRUE(Driver().sees("<b>Lin"));
    tap("mConfirmBtn");
    teams().requestLeaveTeam();
    tap("mConfirmBtn");
    teams().requestChangeLeader(72, "Wu");
    tap("mConfirmBtn");

    // Kicking and leaving share one request, in which 0 stands for the player. The cancelled
    // attempt sent nothing, so a single 0 follows the 71.
    EXPECT_THAT(sent<SceneTeamLeaveRequest>(), ElementsAre(FieldsAre(71), FieldsAre(0)));
    EXPECT_THAT(sent<SceneTeamChangeLeaderRequest>(), ElementsAre(FieldsAre(72)));
}

TEST_F(TeamTest, TheLeaderWalksToTheFloorAndUpToItsMonsterBeforeAttacking) {
    CUser& monster = CUserManager::getInstance().addMonster(101);
    monster.scenePlayer->setPosition({900, 200});
    receive(TeamUpdatePush{false, trio(0)});
    instances().fightMonster(monster.userCode);
    EXPECT_THAT(hints(), ElementsAre(tr("ERROR_TEAM_ENTERINSTANCE1")));

    receive(TeamUpdatePush{false, trio(1)});
    player().mapId = kInstance;
    scene().addChild(player().scenePlayer);
    // The way to floor 0 of instance 5 leads through the hotspot whose target is map 6.
    instances().findInstancePath(kInstance, 0);
    EXPECT_EQ(tables().hotspot.getSpotInfo(player().targetHotspot)->targetMap, 6);

    // Going for the monster drops the hotspot chosen before, so the walk does not end on another
    // map. The monster is still too far away, and no request may leave yet; after the walk there
    // is one in all.
    instances().fightMonster(monster.userCode);
    EXPECT_EQ(player().targetHotspot, 0);
    EXPECT_THAT(sent<TeamInstanceFightRequest>(), IsEmpty());
    advance(3);
    instances().fightMonster(monster.userCode);
    EXPECT_THAT(sent<TeamInstanceFightRequest>(), SizeIs(1));
}

TEST_F(TeamTest, TheLeaderEndsABattleAndTheFollowersLeaveIt) {
    // The two roles mirror each other: the leader asks for the end and is not sent to the main
    // scene by the reply, while a follower asks for nothing and is. Reading the requests empties
    // them, so the second round starts from none.
    for (const bool leading : {true, false}) {
        receive(TeamUpdatePush{false, trio(leading ? 1 : 0)});
        teams().requestCloseBattle();
        receive(SceneTeamFightEndReply{});
        EXPECT_THAT(sent<SceneTeamFightEndRequest>(), SizeIs(leading ? 1 : 0));
        EXPECT_THAT(payloads(note::ENTER_MAINSCENE), SizeIs(leading ? 0 : 1));
    }
}

using BossTest = test::ModelTest;

TEST_F(BossTest, AFightNeedsTheLevelAndTheEndOfTheRecovery) {
    BossManager& bosses = BossManager::sharedManager();
    bosses.initDieCD(3);
    // The level is checked before the recovery: at 24 only the level is blamed, at 25 the
    // recovery. A fight depends on the main hero's level, whereas the way to a boss, tested below,
    // is given the player's.
    player().getMainHero()->level = 24;
    bosses.fightBoss(901);
    player().getMainHero()->level = 25;
    bosses.fightBoss(901);
    EXPECT_THAT(hints(), ElementsAre(tr("BOSS_LEVEL_LIMIT", 25), tr("BOSS_DIE_CD")));
    EXPECT_THAT(sent<ScenePlayerClickNpcRequest>(), IsEmpty());

    notes();
    // The recovery lasts 3 seconds, and its end is announced once although the clock runs on for 5
    // more.
    advance(8);
    EXPECT_THAT(notes(), ElementsAre(note::BOSS_CD_REMOVE));
    bosses.fightBoss(901);
    EXPECT_THAT(sent<ScenePlayerClickNpcRequest>(), SizeIs(1));
}

TEST_F(BossTest, TheWayToABossIsRefusedWithItsReason) {
    BossManager& bosses = BossManager::sharedManager();
    // No state has been received for this boss yet, so it counts as absent. Once it is known, the
    // level is what stops the player, and with level 25 the reason is that the player already
    // stands on its map.
    bosses.findPathToBoss(901);
    bosses.updateBossState(901, 4);
    player().level = 24;
    bosses.findPathToBoss(901);
    player().level = 25;
    player().mapId = 4;
    bosses.findPathToBoss(901);
    EXPECT_THAT(hints(),
                ElementsAre(tr("ERROR_BOSS_NOHAVE_BOSS"), tr("ERROR_BOSS_MAP_LIMIT"), tr("ERROR_BOSS_MAP_ALREADY")));
}

}  // namespace
}  // namespace qiv
