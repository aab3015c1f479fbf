/*
 * Checks the figures on a map: who is listed and drawn, how a touch finds them, and how the
 * player's own figure and those of others walk, sit and report. Server messages first change the
 * list of users, and updateInScene then brings the map's child nodes into line with it, so tests
 * call it before they look at figures there. The player's own figure sits on the same map and
 * counts as one of its children. Time passes only through advance, which lets walks be checked at
 * exact moments.
 */
#include <gmock/gmock.h>

#include "engine/Label.h"
#include "model/actors/ScenePlayer.h"
#include "model/manager/BossManager.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserManager.h"
#include "protocol/SceneMessages.h"
#include "protocol/TeamMessages.h"
#include "tests/support/ModelTest.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

using namespace testing;

// The code of a boss on the map is 0x7'0000 plus its id, while BossManager is asked about the bare
// id, 901.
constexpr std::int64_t kBossCode = 0x7'0000 + 901;

class MapUsersTest : public test::ModelTest {
protected:
    // The members below already have their values when this body runs, as their initializers come
    // first. The map is passed as the owner of the callback, whose calls are counted in arrivals.
    MapUsersTest() {
        map->addChild(&self);
        self.setCallback(*map, {}, [this](ScenePlayer&) { ++arrivals; });
    }

    static Protocol_ScenePlayerInfo walker(std::int64_t code, CPoint position = {}) {
        return {.userCode = code, .nickname = "Lin", .heroId = 1, .speed = 400, .position = position};
    }

    CUserManager& users = CUserManager::getInstance();
    ScenePlayer& self = *player().scenePlayer;
    Node* map = scene().add<Node>();
    int arrivals = 0;
};

TEST_F(MapUsersTest, AListInThreeBatchesIsAnnouncedOnce) {
    // The flag says whether the batch is the last one, so nothing is announced before the third.
    // The player's own entry is left out of the list of users.
    receive(ScenePlayerListPush{false, {walker(1), walker(kOwnCode)}});
    receive(ScenePlayerListPush{false, {walker(2)}});
    EXPECT_THAT(notes(), IsEmpty());
    receive(ScenePlayerListPush{true, {walker(3)}});
    EXPECT_THAT(notes(), ElementsAre(note::SCENEPLAYER_CHANGED));
    EXPECT_THAT(users.users(), ElementsAre(testing::Key(1), testing::Key(2), testing::Key(3)));
}

TEST_F(MapUsersTest, WhoLeavesIsSweptUnlessTheyComeBackFirst) {
    receive(ScenePlayerListPush{true, {walker(1), walker(2)}});
    receive(SceneNpcEnterPush{{kBossCode}});
    BossManager::sharedManager().updateBossState(901, 1);
    users.updateInScene(*map);
    for (const std::int64_t code : {std::int64_t{1}, std::int64_t{2}, kBossCode}) receive(ScenePlayerLeavePush{code});
    receive(ScenePlayerEnterPush{walker(2)});
    EXPECT_FALSE(BossManager::sharedManager().hasBoss());
    // Still the player and all three others: leaving only marks a figure, and the next
    // updateInScene removes it. The boss state, by contrast, is cleared at once.
    EXPECT_THAT(map->children(), SizeIs(4));

    users.updateInScene(*map);
    EXPECT_THAT(users.users(), ElementsAre(testing::Key(2)));
    // User 2 came back before the sweep and stays, so the map holds that figure and the player's
    // own.
    EXPECT_THAT(map->children(), SizeIs(2));
}

TEST_F(MapUsersTest, AFollowerSeesOnlyTheTeamAndCannotSetOutAlone) {
    // The player is second in the team behind user 1, which makes them the follower. User 2 is in
    // no team and is left out of the list.
    TeamManager::sharedManager().addTeam({.teamId = 4, .members = {{{.userCode = 1}, {.userCode = kOwnCode}}}});
    receive(ScenePlayerListPush{true, {walker(1, {900, 568}), walker(2)}});
    EXPECT_THAT(users.users(), ElementsAre(testing::Key(1)));
    self.findPathToNpc(501);
    EXPECT_THAT(hints(), ElementsAre(tr("ERROR_TEAM_MOVE")));
    EXPECT_EQ(player().targetNpc, 0);
}

TEST_F(MapUsersTest, ATouchFindsABossFirstThenTheHighestVisiblePlayer) {
    const Vec2 touch{800, 260};
    // On the wire a smaller y is higher up: 568, 548 and 558 become 200, 220 and 210 in the scene,
    // so user 2 stands highest and takes the touch.
    receive(ScenePlayerListPush{true, {walker(1, {800, 568}), walker(2, {800, 548}), walker(3, {800, 558})}});
    users.updateInScene(*map);
    EXPECT_EQ(users.hitTest(touch), 2);
    EXPECT_EQ(users.hitTest({1000, 260}), 0);
    users.updateVisibleInScene(false);
    EXPECT_EQ(users.hitTest(touch), 0);

    player().hideOthers = true;
    // User 4 would stand highest at 768 - 540 = 228 but is hidden, and the boss stands lowest at
    // 188. The boss still wins, because bosses are looked at before players.
    receive(ScenePlayerEnterPush{walker(4, {800, 540})});
    receive(SceneNpcEnterPush{{kBossCode, {800, 580}}});
    users.updateInScene(*map);
    EXPECT_FALSE(users.findUser(4)->scenePlayer->isVisible());
    users.updateVisibleInScene(true);
    EXPECT_EQ(users.hitTest(touch), kBossCode);
}

TEST_F(MapUsersTest, WalkingUpwardsTakesATenthLonger) {
    // Both ways are 400 long and the first takes one second. The figure must still be moving 0.02
    // seconds before the expected end and have arrived 0.02 seconds after it.
    for (const auto& [way, seconds] : {std::pair{Vec2(400, 0), 1.0f}, {Vec2(0, 400), 1.1f}}) {
        const Vec2 target = self.position() + way;
        self.runToPlace(target);
        advance(seconds - 0.02f);
        EXPECT_TRUE(self.isMoving());
        advance(0.04f);
        EXPECT_EQ(self.position(), target);
        // Reads the count and sets it back to 0, so that the second walk is counted on its own.
        EXPECT_EQ(std::exchange(arrivals, 0), 1);
    }
}

TEST_F(MapUsersTest, TheBoxOfTheNamesFollowsTheirTextsAndTheFigure) {
    // Worked out afresh from the labels themselves, which the figure keeps to itself.
    const auto labelsOnScreen = [this] {
        Rect box;
        for (const Ref<Node>& child : self.children()) {
            const auto* label = dynamic_cast<const Label*>(child.get());
            // An empty label has no part in the box, otherwise a missing name or guild tag could
            // stretch it.
            if (!label || label->text().empty()) continue;
            const Rect own = label->worldBox();
            // The first label sets the box. Joining it with the empty one would pull the box
            // towards the origin.
            box = box.size.empty() ? own
                                   : Rect({std::min(box.minX(), own.minX()), std::min(box.minY(), own.minY())},
                                          Size(std::max(box.maxX(), own.maxX()) - std::min(box.minX(), own.minX()),
                                               std::max(box.maxY(), own.maxY()) - std::min(box.minY(), own.minY())));
        }
        return box;
    };
    const auto expectBox = [&](const std::string& when) {
        const Rect expected = labelsOnScreen(), told = self.labelsBox();
        for (const auto& [one, other] : {std::pair{told.minX(), expected.minX()},
                                         {told.minY(), expected.minY()},
                                         {told.maxX(), expected.maxX()},
                                         {told.maxY(), expected.maxY()}}) {
            EXPECT_NEAR(one, other, 0.01f) << when;
        }
    };
    self.setNickname(0, "Lin");
    expectBox("a name alone");
    const float nameAlone = self.labelsBox().size.height;
    self.setGuildname("[Jade Pavilion]");
    expectBox("with a guild tag");
    EXPECT_GT(self.labelsBox().size.height, nameAlone);
    // The figure and its map both move, so a box that took only one of the two shifts into account
    // would be wrong.
    self.setPosition(self.position() + Vec2(250, 40));
    map->setPosition({-100, 0});
    expectBox("after a move");
    self.setNickname(0, "A much longer name than before");
    expectBox("a longer name");
    self.setGuildname("");
    expectBox("without the tag");
    self.setNickname(0, "");
    EXPECT_TRUE(self.labelsBox().size.empty());
    // The name is set again first, so that the empty box can only come from the hidden map and not
    // from a blank name.
    self.setNickname(0, "Lin");
    map->setVisible(false);
    EXPECT_TRUE(self.labelsBox().size.empty()) << "on a hidden map";
}

TEST_F(MapUsersTest, TheFigureFacesLeftOnlyBeyondTheVertical) {
    // The figure must turn round at each step, so keeping the previous side would fail. A lean of
    // 18 in 100 to the left counts as left, while 1.5 in 100 still counts as upright.
    for (const auto& [way, left] : {std::pair{Vec2(0, 100), false},
                                    {Vec2(-18, 100), true},
                                    {Vec2(-1.5, 100), false},
                                    {Vec2(-18, -100), true},
                                    {Vec2(0, -100), false}}) {
        self.runToPlace(self.position() + way);
        EXPECT_EQ(self.body().isFlippedX(), left) << way.x << ' ' << way.y;
    }
}

TEST_F(MapUsersTest, AnInterruptedWalkReportsThePointItReached) {
    // A step shorter than one unit counts as an arrival at once and sends nothing to the server.
    self.runToPlace(self.position() + Vec2(0.6, 0.6));
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(requests(), IsEmpty());

    self.runToPlace({901, 200});
    advance(0.51f);
    // The new walk cuts the first one short, so the point reached is reported before the next
    // target. That target is outside the walkable area and is pulled in: x from -50 to 60, and y
    // from 700 to 310, which is 458 on the wire.
    self.selfMove({-50, 700});
    EXPECT_THAT(requests(),
                ElementsAre(encode(ScenePlayerMoveRequest{{901, 568}}), encode(ScenePlayerArriveRequest{{706, 568}}),
                            encode(ScenePlayerMoveRequest{{60, 458}})));
}

TEST_F(MapUsersTest, SittingDownIsNoArrival) {
    self.findPathToNpc(502);
    player().startSitDown();
    EXPECT_FALSE(self.isMoving());
    self.selfMove({600, 200});
    // Sitting down stops the walk without calling the callback, and the NPC is kept as the target.
    // The server is still sent arrive requests, so the two must not be tied together.
    EXPECT_THAT(std::pair(arrivals, player().targetNpc), Pair(0, 502));
    EXPECT_THAT(sent<ScenePlayerRestRequest>(), ElementsAre(FieldsAre(true), FieldsAre(false)));
    EXPECT_THAT(sent<ScenePlayerArriveRequest>(), SizeIs(2));
}

TEST_F(MapUsersTest, TheCallbacksEndWithTheirOwner) {
    // The figure moves to the scene first, because removing the map would take it along. The
    // callback's owner is then gone, and stopping must not call it any more.
    scene().addChild(&self);
    map->removeFromParent();
    self.stopRun();
    EXPECT_EQ(arrivals, 0);
}

TEST_F(MapUsersTest, AWalkGoesOnAfterAChangeOfMapOnlyIfItLeadsThere) {
    self.findPathToNpc(505);
    EXPECT_THAT(hints(), ElementsAre(tr("MAP_LEVEL_LIMIT")));
    // A refused search also posts the note, with 0 as its payload, besides showing the hint.
    EXPECT_EQ(payloads(note::UPDATE_FIND_PATH).back().integer(), 0);
    receive(HeroInfoUpdatePush{heroRecord(kMainHero, 7)});
    self.findPathToNpc(505);
    EXPECT_EQ(player().targetMap, 2);

    // This is the target map, so the walk to the NPC goes on by itself.
    receive(UserSceneInfoPush{2, {330, 570}, 400});
    EXPECT_THAT(sent<ScenePlayerMoveRequest>(), ElementsAre(FieldsAre(Field(&CPoint::x, 900))));

    // This map is not the target, so the walk is given up: the target is cleared and the figure
    // stays where the server put it.
    receive(UserSceneInfoPush{3, {330, 570}, 400});
    advance(1);
    EXPECT_EQ(player().targetNpc, 0);
    EXPECT_EQ(self.position(), Vec2(330, 198));

    receive(ScenePlayerEnterPush{walker(1)});
    // An unknown map leaves the current map id at 3 but still empties the list of users.
    receive(UserSceneInfoPush{9999, {}, 400});
    EXPECT_EQ(player().mapId, 3);
    EXPECT_THAT(users.users(), IsEmpty());
}

TEST_F(MapUsersTest, OthersWalkAndSitAsTheServerSaysAndSendNothing) {
    receive(ScenePlayerListPush{true, {walker(1), walker(2)}});
    users.updateInScene(*map);
    // User 1 walks at speed 200 and has come 50 far after a quarter of a second. A speed of 0 for
    // user 2 means a jump straight to the target.
    receive(ScenePlayerMovePush{1, {100, 0}, 200});
    receive(ScenePlayerMovePush{2, {100, 0}, 0});
    // The state of the player's own figure is not taken from the server, so it remains standing.
    receive(ScenePlayerStateUpdatePush{kOwnCode, ScenePlayerState::Seated});
    advance(0.25f);
    EXPECT_NEAR(users.findUser(1)->scenePlayer->position().x, 50, 0.1);
    EXPECT_EQ(users.findUser(2)->scenePlayer->position().x, 100);
    EXPECT_EQ(self.state(), ScenePlayerState::Standing);
    EXPECT_THAT(requests(), IsEmpty());

    const ScenePlayer& other = *users.findUser(2)->scenePlayer;
    const std::size_t parts = other.children().size();
    // The last flag adds a level-up effect as one more child of the figure, and it must remove
    // itself when it is over.
    receive(ScenePlayerStateUpdatePush{2, ScenePlayerState::Seated, true});
    EXPECT_THAT(other.body().frame()->name, HasSubstr("sit"));
    EXPECT_THAT(other.children(), SizeIs(parts + 1));
    advance(2);
    EXPECT_THAT(other.children(), SizeIs(parts)) << "the level-up effect is over";

    // Walking ends the sitting: the 50 units take an eighth of a second, and afterwards the figure
    // stands instead of sitting down again.
    receive(ScenePlayerMovePush{2, {150, 0}, 400});
    advance(1);
    EXPECT_THAT(other.body().frame()->name, HasSubstr("stand"));
}

}  // namespace
}  // namespace qiv
