/*
 * Plays the map as a user would: taps, held fingers and server pushes go in, and the figure's
 * position, the requests sent, the hints shown and the panels opened come out. The fixture builds
 * a fresh map layer with the player's own figure on it, and show() swaps it for another map. Time
 * passes only through advance(), so a walk has to be given enough seconds before its result is
 * checked. Requests and hints are taken when they are read, so a later check sees just what came
 * after the previous one.
 */
#include <gmock/gmock.h>

#include "app/Windows.h"
#include "configs/ConfigCenter.h"
#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserManager.h"
#include "model/user/CUserTaskManager.h"
#include "protocol/SceneMessages.h"
#include "protocol/TeamMessages.h"
#include "scene/map/ScrollBGLayer.h"
#include "tests/support/ModelTest.h"
#include "ui/CPanel.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Takes the place of a panel that the map opens, and remembers whom it was opened for.
struct Probe final : CPanel {
    // The panel slots take this factory together with one of the methods below as the opener. Both
    // openers write to the same subject, so a test can tell the slots apart only by asking for
    // each slot's own probe.
    static Ref<CPanel> createPanel() { return make<Probe>(); }
    void talkTo(int npcId) { subject = npcId; }
    void offerMenu(std::int64_t code, const std::string&, FriendPropertyMode, int) { subject = code; }

    std::int64_t subject = 0;
};

class Map : public ModelTest {
protected:
    Map() {
        installWindows();
        // The probes are registered after the real windows, so that they are what opens in these
        // two slots.
        panels.registerPanel<PanelSlot::NPCDialog, Probe>(&Probe::talkTo);
        panels.registerPanel<PanelSlot::FriendProperty, Probe>(&Probe::offerMenu);
        show(1);
    }

    // Replaces the scene's content with a new layer for the map. The old layer goes with the
    // children, so pointers to it or to its nodes must not be used after this call. The player's
    // map id is set before the layer is built.
    void show(int mapId) {
        scene().removeAllChildren();
        player().mapId = mapId;
        map = scene().add<ScrollBGLayer>();
        map->setMapId(mapId);
        map->addScenePlayer(self, true);
    }

    // Gives 0 when the slot has no probe as well as when the probe was told nothing.
    std::int64_t subjectOf(PanelSlot slot) const {
        const Probe* probe = panels.getPanel<Probe>(slot);
        return probe ? probe->subject : 0;
    }

    /// The frame of the mark, which lies over the name.
    static std::string markOver(std::string_view npc) {
        const Node& overhead = *scene().findByName(npc)->parent()->children().back();
        const auto* mark =
            overhead.children().empty() ? nullptr : dynamic_cast<Sprite*>(overhead.children().back().get());
        return mark ? mark->frame()->name : "";
    }

    CPanelManager& panels = CPanelManager::getInstance();
    ScenePlayer& self = *player().scenePlayer;
    // Belongs to the scene, and is stale once the scene's children are removed until show() sets
    // it again.
    ScrollBGLayer* map = nullptr;
};

TEST_F(Map, TheCameraHasADeadZoneAndStopsAtTheEnds) {
    ASSERT_EQ(map->contentSize(), Size(3000, 768));
    // The rows build on each other, since each starts from the position the one before left. The
    // figure may stand between 412 and 612 on a screen 1024 wide: 662 moves the map to -50, 500
    // then shows at 450 and moves nothing, and 452 would show at 402, so the map goes to -40. The
    // far end is 1024 - 3000 = -1976.
    for (const auto& [x, expected] : std::initializer_list<std::pair<float, float>>{
             {612, 0}, {662, -50}, {500, -50}, {452, -40}, {2990, -1976}, {9000, -1976}, {-300, 0}}) {
        map->center(x, 100);
        EXPECT_EQ(map->position(), Vec2(expected, 0)) << x;
    }

    director().setDesignSize({3200, 768});
    map->center(2990, 100);
    EXPECT_EQ(map->position().x, 0) << "a map narrower than the screen";
}

TEST_F(Map, ATapWalksToTheNearestGroundAndReportsTheArrival) {
    // An errand from before the tap, which the tap on open ground has to cancel.
    player().targetNpc = 502;
    tap(Vec2(300, 700));
    advance(1);

    EXPECT_EQ(self.position(), Vec2(300, 310));
    EXPECT_EQ(subjectOf(PanelSlot::NPCDialog), 0) << "the earlier errand is dropped";
    const auto arrivals = sent<ScenePlayerArriveRequest>();
    ASSERT_THAT(arrivals, testing::Not(IsEmpty()));
    // Requests count y from the top of the 768-point map, whereas nodes count it from the bottom:
    // 310 is sent as 458.
    EXPECT_EQ(arrivals.back().position.y, 768 - 310);
}

TEST_F(Map, SittingDownOnTheWayTakesTheMarkerAndTheErrandAway) {
    const auto markerShown = [this] {
        return std::ranges::any_of(map->children(), [](const Ref<Node>& child) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            return sprite && sprite->frame() && sprite->frame()->name == "move_target_ani.png";
        });
    };
    tap(Vec2(1000, 130));
    advance(0.2f);
    ASSERT_TRUE(markerShown());
    player().startSitDown();
    EXPECT_FALSE(markerShown());

    // Sets out to talk and gives it up by sitting. The walk to the door that follows must end in
    // the door's request alone, with no talk left over.
    self.findPathToNpc(501);
    ASSERT_TRUE(self.isMoving());
    player().startSitDown();
    player().stopSitDown();
    // Scrolls the map to its far end, where the door is on the screen and can be tapped.
    map->center(2850, 0);
    tap("hotspot1002");
    advance(6);
    EXPECT_EQ(subjectOf(PanelSlot::NPCDialog), 0) << "the talk given up is not held on arrival at the door";
    EXPECT_EQ(sent<ScenePlayerClickRequest>().size(), 1u);
}

TEST_F(Map, AHeldFingerAimsAnewEachSecondUntilItLifts) {
    input().touchBegan({1000, 130});
    // One request goes out at the touch and one after each full second, which makes four; the
    // extra 0.1 lets the third second complete. The finger stays at 1000 on the screen while the
    // map scrolls under it, so each aim lies farther along the map.
    advance(3.1f);
    EXPECT_EQ(sent<ScenePlayerMoveRequest>().size(), 4u);
    input().touchEnded({1000, 130});
    advance(3);
    EXPECT_THAT(sent<ScenePlayerMoveRequest>(), IsEmpty());
    EXPECT_GT(self.position().x, 1900);
    EXPECT_NEAR(self.worldPosition().x, 612, 1);
}

TEST_F(Map, ATapOnAnotherPlayerOpensTheirMenuAndAFollowerMayNotWalk) {
    // The push gives y as 600 from the top, so the feet are at 168 and the tap at 230 meets the
    // body. The figure joins the map only in updateInScene(), which has to run before the tap.
    receive(ScenePlayerEnterPush{{.userCode = 77, .nickname = "Lan", .heroId = 1, .position = {200, 600}}});
    CUserManager::getInstance().updateInScene(*map);
    tap(Vec2(200, 230));
    EXPECT_EQ(subjectOf(PanelSlot::FriendProperty), 77);
    panels.closeAll();

    // The player's own code comes second, behind 88, which makes the player a follower.
    TeamManager::sharedManager().addTeam({.teamId = 1, .members = {{{.userCode = 88}, {.userCode = kOwnCode}}}});
    // Takes the hints shown so far, so that the one compared below can come only from the tap.
    hints();
    tap(Vec2(700, 130));
    EXPECT_THAT(hints(), ElementsAre(tr("ERROR_TEAM_MOVE")));
    EXPECT_THAT(sent<ScenePlayerMoveRequest>(), IsEmpty());
}

TEST_F(Map, EveryResidentIsHitAllOverItsFigureAndNotBesideIt) {
    for (const auto& [mapId, residents] : tables().mapNpc.rows()) {
        show(mapId);
        for (const NPC_LOCATION& npc : residents.locations) {
            const Rect figure = scene().findByName(fmt::format("npc{}", npc.npcId))->firstChild()->worldBox();
            EXPECT_EQ(map->convertToNode(figure.center()).x, npc.position.x);
            // Two points lie just inside opposite corners and two just beyond the sides. Only the
            // inner ones have equal coordinates, and the expectation below uses that to tell a hit
            // from a miss.
            for (const Vec2 part : {Vec2(0.05, 0.05), Vec2(0.95, 0.95), Vec2(-0.1, 0.5), Vec2(1.1, 0.5)}) {
                input().touchBegan(figure.origin + figure.size.at(part));
                // Ends the touch without a tap, so that the next point starts a touch of its own.
                input().touchCancelled();
                EXPECT_EQ(player().targetNpc, part.x == part.y ? npc.npcId : 0) << npc.npcId << " at " << part.x;
            }
        }
    }
}

TEST_F(Map, OnArrivalAnNpcGoesBeforeADoor) {
    // Both errands are pending at once. The talk wins, and the door is forgotten rather than kept
    // for later, as the absent request and the zero show.
    player().targetHotspot = 1002;
    tap("npc501");
    advance(2);
    EXPECT_EQ(subjectOf(PanelSlot::NPCDialog), 501);
    EXPECT_THAT(sent<ScenePlayerClickRequest>(), IsEmpty());
    EXPECT_EQ(player().targetHotspot, 0);
    panels.closeAll();

    map->center(2850, 0);
    tap("hotspot1002");
    advance(6);
    const auto clicks = sent<ScenePlayerClickRequest>();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].targetId, 1002);
}

TEST_F(Map, AResidentsNameRisesClearOfAPlayerWhoStandsBehindIt) {
    const auto covers = [](const Rect& one, const Rect& other) { return !one.intersection(other).size.empty(); };
    self.setNickname(0, kOwnName);
    self.setGuildname("[Jade Pavilion]");
    int wouldBeCovered = 0;
    for (const NPC_LOCATION& npc : tables().mapNpc.rows().at(1).locations) {
        const Node& overhead = *scene().findByName(fmt::format("npc{}", npc.npcId))->parent()->children().back();
        const auto& name = dynamic_cast<const Label&>(*overhead.children().front());
        // The resting height, measured before anyone stands behind the resident.
        const float home = name.worldBox().minY();
        for (const float behind : {20, 40, 60}) {
            self.selfMove(Vec2(npc.position.x, npc.position.y + behind));
            advance(4);
            // Where the name would be had it not risen. Counting its overlaps proves that the
            // positions tried do provoke a collision; otherwise the check for none below could
            // pass without testing anything.
            Rect unlifted = name.worldBox();
            unlifted.origin.y = home;
            if (covers(unlifted, self.labelsBox())) ++wouldBeCovered;
            EXPECT_FALSE(covers(name.worldBox(), self.labelsBox())) << name.text() << " " << behind;
        }
        self.selfMove(Vec2(npc.position.x + 300, 130));
        advance(3);
        EXPECT_EQ(name.worldBox().minY(), home) << name.text() << " comes down again";
    }
    EXPECT_GT(wouldBeCovered, 0) << "the guild tag would lie on some name";
}

TEST_F(Map, TheMarkOfAnAcceptedTaskGoesBeforeThatOfANewOne) {
    CUserTaskManager& tasks = player().tasks();
    EXPECT_EQ(markOver("npc502"), "");
    tasks.addTask(2, false, 0, true);
    EXPECT_EQ(markOver("npc502"), "task_tanhao.png");
    tasks.addTask(1, true, 0, true);
    EXPECT_EQ(markOver("npc502"), "task_wenhao.png");
    tasks.removeFormList(1);
    // The same task 2 that was on offer is now accepted, and the mark changes with it. Task 1 has
    // to go first, as its mark would otherwise compete.
    tasks.addTask(2, true, 0, true);
    EXPECT_EQ(markOver("npc502"), "task_huiwenhao.png");
}

TEST_F(Map, AFloorsMonstersStandOneAfterAnother) {
    // Brings the figures up to date before looking, since they enter and leave the map only in
    // updateInScene(), and keeps just those that hang on this map.
    const auto monsters = [this] {
        CUserManager::getInstance().updateInScene(*map);
        std::vector<Vec2> places;
        for (const auto& [code, user] : CUserManager::getInstance().users()) {
            if (user.scenePlayer->parent() == map) places.push_back(user.scenePlayer->position());
        }
        return places;
    };
    show(6);
    EXPECT_THAT(monsters(), ElementsAre(Vec2(500, 300)));
    post(note::TEAMINSTANCE_MONSTER_UPDATE, 2);
    post(note::TEAMINSTANCE_MONSTER_UPDATE, 0);
    EXPECT_THAT(monsters(), ElementsAre(Vec2(1500, 300)));
    post(note::TEAMINSTANCE_MONSTER_UPDATE, 3);
    EXPECT_THAT(monsters(), IsEmpty());
}

TEST_F(Map, OnlyATeamsLeaderAttacksTheMonsterAndFromNearBy) {
    show(6);
    // The monster stands at (500, 300), so this point lies 50 above its feet, on the body.
    const Vec2 monster{500, 350};
    tap(monster);
    EXPECT_THAT(hints(), ElementsAre(tr("ERROR_TEAM_ENTERINSTANCE1")));

    TeamManager::sharedManager().addTeam({.teamId = 1, .members = {{{.userCode = kOwnCode}}}});
    // Puts the leader 440 points away, too far to attack. The first tap spends itself on the walk,
    // and the second, from close by, sends the fight.
    self.setPosition({60, 200});
    tap(monster);
    advance(2);
    EXPECT_THAT(sent<TeamInstanceFightRequest>(), IsEmpty()) << "the first tap only walks up to it";
    tap(monster);
    EXPECT_EQ(sent<TeamInstanceFightRequest>().size(), 1u);
}

TEST_F(Map, TheFigureOutlivesItsMapWithoutCallingIt) {
    tap(Vec2(700, 130));
    scene().removeAllChildren();
    advance(0.1f);
    // The map is gone, but the player still holds the figure. Hung directly on the scene it
    // receives time again and finishes its walk; no arrival is reported, since that was the map's
    // part.
    scene().addChild(&self);
    requests();
    advance(2);
    EXPECT_EQ(self.position(), Vec2(700, 130));
    EXPECT_THAT(sent<ScenePlayerArriveRequest>(), IsEmpty());
}

TEST_F(Map, TheWorldMapOffersWhatTheLevelAllowsAndAsksOnArrival) {
    panels.openWorldmap();
    EXPECT_FALSE(scene().findByName("map2")->isVisible());
    EXPECT_FALSE(scene().findByName("map5"));
    player().level = 7;
    // The window judges the level anew on this note, not when the level itself is set.
    post(note::SELF_MAIN_HERO_CHANGE);

    tap("map2");
    advance(1);
    EXPECT_FALSE(dynamic_cast<Button&>(*scene().findByName("mBtnLeft")).isEnabled());
    EXPECT_THAT(sent<ScenePlayerClickRequest>(), IsEmpty()) << "300 points take longer than a second";
    advance(0.2f);
    const auto clicks = sent<ScenePlayerClickRequest>();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].targetId, 2);

    // No reply has moved the player, so map 1 is still the current one and needs no request.
    tap("map1");
    advance(1.2f);
    EXPECT_FALSE(panels.isOpen(PanelSlot::Worldmap)) << "the way back to the current map only closes the window";
    EXPECT_EQ(player().targetMap, 0);
}

TEST_F(Map, TheWorldMapDropsAMapWhoseRowHasGoneWithATableReadAgain) {
    panels.openWorldmap();
    ASSERT_TRUE(scene().findByName("map2"));
    MapConfig& maps = ConfigCenter::sharedConfigCenter().map;
    maps.close();
    // A header without rows leaves the table empty. The open window meets that on the next note
    // and must hide the map's button instead of relying on its row.
    maps.loadText("id\n");
    post(note::SELF_MAIN_HERO_CHANGE);
    EXPECT_FALSE(scene().findByName("map1")->isVisible());
}

TEST_F(Map, EveryHelpTipHoldsItsTextAndStaysOnTheScreen) {
    for (const auto& [id, help] : tables().describe.rows()) {
        // Opened close to the lower right corner, where a tip placed at the point itself would run
        // off the screen. It is pushed back until it touches the right and bottom edges.
        panels.openHelpTipPanel(HelpTipId{id}, {1000, 100});
        const Rect frame = scene().findByName("mItemPanelBg")->worldBox();
        const Rect text = scene().findByName("mDesc")->worldBox();
        EXPECT_EQ(frame.maxX(), 1024);
        EXPECT_EQ(frame.minY(), 0);
        EXPECT_EQ(frame.intersection(text), text);
        EXPECT_FALSE(text.intersects(scene().findByName("mName")->worldBox()));

        tap(frame.center());
        EXPECT_TRUE(panels.isOpen(PanelSlot::HelpTip));
        tap(Vec2(100, 200));
        EXPECT_FALSE(panels.isOpen(PanelSlot::HelpTip));
    }
    // The taps that closed the tips did not pass through to the ground behind them.
    EXPECT_FALSE(self.isMoving());
}

TEST_F(Map, AFeatureNoticeCallsBackOnlyForItsOwnButton) {
    std::vector<int> closed;
    const auto announce = [&](int id) { panels.openModuleDialog(id, 0, [&closed, id] { closed.push_back(id); }); };
    // Closed from outside, this notice must not call back, and neither must notice 1, which notice
    // 2 replaces. Hence only 2 is expected in the end.
    announce(20);
    panels.closeAll();
    announce(1);
    announce(2);
    tap(Vec2(20, 200));
    EXPECT_EQ(dynamic_cast<Sprite&>(*scene().findByName("mModuleIcon")).frame()->name, "UIRES/ccbResources/m_2.jpg");

    tap("mBtnClose");
    EXPECT_THAT(closed, ElementsAre(2));
    EXPECT_FALSE(panels.isOpen(PanelSlot::OpenModuleTip));
}

}  // namespace
}  // namespace qiv::test
