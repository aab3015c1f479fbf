/*
 * Plays team rooms from the list of teams through the lobby and a floor's boss fight to the
 * victory panel, with bots or a second game as the other members. In the fixture, openList() logs
 * in and opens the list, leadARoom() and followInTheLockedRoom() build on it and end in the lobby,
 * and openLobby() opens the window where the team is managed. The server lives in the same
 * process, so tests read and change its rooms and accounts directly. An ASSERT inside a helper
 * returns from that helper alone, hence the ASSERT_NO_FATAL_FAILURE around many calls.
 */
#include "configs/ConfigCenter.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Teams.h"
#include "engine/Input.h"
#include "model/actors/ScenePlayer.h"
#include "model/manager/TeamInstanceManager.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/TeamMessages.h"
#include "scene/fight/FightScene.h"
#include "scene/map/SceneHotSpot.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CPanel.h"
#include "ui/CPanelManager.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/teams/CDialog_SouShen.h"
#include "windows/teams/CDialog_TeamList.h"
#include "windows/teams/TeamFormation.h"
#include "windows/teams/TeamMembers.h"

namespace qiv::test {
namespace {

constexpr std::string_view kTeamKey = "mNGKeyBtn15";
// The title includes the member count, so this one matches just while two of the three places are
// taken. Once the player has joined, it reads (3/3).
constexpr std::string_view kLockedRoom = "白鹤堂(2/3)";
// The map id of the lobby, which is also the key under which finished floors are recorded.
constexpr int kLobby = 5;
constexpr int kFirstFloor = 6;

class Teams : public JourneyTest {
protected:
    static CPanelManager& panels() { return CPanelManager::getInstance(); }
    static TeamManager& teams() { return TeamManager::sharedManager(); }
    static TeamInstanceManager& grid() { return TeamInstanceManager::sharedManager(); }

    void openList() {
        logIn();
        game->tap(kTeamKey);
        // The list arrives from the server after the tap, so the rows cannot be looked up before
        // it is filled.
        ASSERT_TRUE(game->waitUntil([] { return !TeamManager::sharedManager().teams.empty(); }, 2));
        game->wait(0.5f);
        ASSERT_TRUE(dialogs().isOpen(DialogTypeId::TeamList));
    }

    /// The shown node of that name inside the row whose title is `title`.
    template <class Row = CDialog_Team_Panel>
    Node* inRow(std::string_view title, std::string_view name) const {
        // Rows repeat the same node names, so the row is found first, by a label among its direct
        // children whose whole text equals the title. The result is null both when no row has that
        // title and when the row shows no such node.
        for (auto* row : game->findAll<Row>()) {
            const bool titled = std::ranges::any_of(row->children(), [&](const Ref<Node>& child) {
                const auto* label = dynamic_cast<const Label*>(child.get());
                return label && label->text() == title;
            });
            if (!titled) continue;
            // Searching the shown nodes and climbing to the row, instead of searching down from
            // the row, leaves out buttons that exist but are hidden. Tests rely on this when they
            // expect null.
            for (Node* node : game->shownNodes()) {
                if (!node->hasName(name)) continue;
                for (Node* up = node->parent(); up; up = up->parent()) {
                    if (up == row) return node;
                }
            }
        }
        return nullptr;
    }

    /// Makes a room of the player's own, which a bot joins a moment later.
    void leadARoom() {
        openList();
        game->tap("OnClickCreateBtnCallBack");
        ASSERT_TRUE(panels().isOpen(PanelSlot::CreateTeam));
        game->tap("mCreateBtn");
        // The map id changes first and the scene follows, so both waits are needed before anything
        // in the lobby is tapped.
        ASSERT_TRUE(game->waitUntil([] { return player().mapId == kLobby; }, 5));
        game->waitForScene(SceneTypeId::Main);
        ASSERT_TRUE(teams().isLeader());
    }

    /// Joins the bots' locked room, where the player is not the leader.
    void followInTheLockedRoom() {
        openList();
        // The locked room has two members, so the free place is the third, whose button ends in 2.
        game->tap(*inRow(kLockedRoom, "mAddTeamBtn2"));
        game->fillIn("mInputNode", std::string(devserver::kBotRoomPassword));
        game->tap("mOkBtn");
        ASSERT_TRUE(game->waitUntil([] { return player().mapId == kLobby; }, 5));
        game->waitForScene(SceneTypeId::Main);
        ASSERT_FALSE(teams().isLeader());
    }

    void openLobby() {
        game->tap("mSouShenBtn");
        game->wait(0.5f);
        ASSERT_TRUE(dialogs().isOpen(DialogTypeId::SouShen));
    }

    // Looked up afresh on each call and dereferenced unchecked, so the player must be in a room at
    // that time.
    devserver::Room& room() { return *devserver::findRoom(server().world(), devserver::roomIdOf(account())); }

    /// Takes the team on the floor straight to its boss, and beats it.
    void beatTheBoss() {
        // Server and client each keep their own count of the monsters met. Both are set to the
        // same index, and the note then makes the client act on it as it would after a real
        // advance.
        room().nextMonster = 2;
        teams().nextMonsterIndex = 2;
        post(note::TEAMINSTANCE_MONSTER_UPDATE, 2);
        game->wait(0.5f);
        // An id of 0 stands for no monster, in which case there would be nothing to touch.
        ASSERT_NE(teams().getCurMonsterId(), 0);
        // The first touch walks up to the boss, the second attacks it.
        for (int touch = 0; touch < 2; ++touch) {
            grid().fightMonster(teams().getCurMonsterId());
            game->wait(3);
        }
        // The fight has to play out before the victory panel opens, hence the long limit.
        ASSERT_TRUE(
            game->waitUntil([] { return CPanelManager::getInstance().isOpen(PanelSlot::SouShenBattlesWon); }, 120));
    }

    void walkToTheFirstFloor() {
        // A lambda, not a kept pointer, so that the button is looked up again at the moment it is
        // tapped.
        const auto walk = [this] { return inRow<CDialog_SouShenFuBen_Panel>("Hall of Echoes", "mXunLuBtn"); };
        ASSERT_TRUE(walk());
        game->tap(*walk());
        ASSERT_TRUE(game->waitUntil([] { return player().mapId == kFirstFloor; }, 30));
        game->waitForScene(SceneTypeId::Main);
    }
};

TEST_F(Teams, ALockedRoomShowsItsLeaderFirstAndAsksForItsPassword) {
    openList();
    EXPECT_TRUE(game->sees(kLockedRoom));
    // Places count from 0, so mName0 is the first name shown in the row.
    auto* first = dynamic_cast<Label*>(inRow(kLockedRoom, "mName0"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text(), "白鹤") << "the leader sits in the second place but is shown first";
    EXPECT_TRUE(inRow(kLockedRoom, "mLock"));
    EXPECT_FALSE(inRow("Cloud Walkers(1/3)", "mLock"));
    EXPECT_FALSE(inRow(kLockedRoom, "mAddTeamBtn1")) << "two members leave one free place";

    Node* join = inRow(kLockedRoom, "mAddTeamBtn2");
    ASSERT_TRUE(join);
    game->tap(*join);
    ASSERT_TRUE(panels().isOpen(PanelSlot::Password));
    game->fillIn("mInputNode", "heron");
    game->tap("mOkBtn");
    EXPECT_TRUE(shows("ERROR_TEAN_JOIN3"));
    // A refused password closes the panel too, which is why the second attempt starts again from
    // the row's button.
    EXPECT_FALSE(panels().isOpen(PanelSlot::Password)) << "the panel closes once it has asked";

    game->tap(*inRow(kLockedRoom, "mAddTeamBtn2"));
    game->fillIn("mInputNode", std::string(devserver::kBotRoomPassword));
    game->tap("mOkBtn");
    ASSERT_TRUE(game->waitUntil([] { return player().mapId == kLobby; }, 5));
    game->waitForScene(SceneTypeId::Main);
    EXPECT_EQ(teams().getMyTeam()->getMemberCount(), 3);
}

TEST_F(Teams, TheLobbyOfAFollowerShowsRedLevelsAndOnlyHisOwnLeaveButton) {
    ASSERT_NO_FATAL_FAILURE(followInTheLockedRoom());
    openLobby();

    EXPECT_TRUE(game->sees("白鹤堂(3/3)"));
    const auto rows = game->findAll<CDialog_SouShenFuBen_Panel>();
    ASSERT_EQ(rows.size(), 2u);
    for (const auto* label : game->findAll<Label>()) {
        // The label's name and its leading " +" together pick out the levels to check among all
        // the labels shown.
        if (label->hasName("mLevel") && label->text().starts_with(" +")) {
            EXPECT_EQ(label->color(), colors::red) << "Jade Fox is below every floor's level";
        }
    }
    EXPECT_FALSE(game->find("mXunLuBtn")) << "only the leader walks";
    EXPECT_FALSE(game->find("mKickOutBtn1"));
    EXPECT_FALSE(game->find("mTiShengHeadBtn2"));
    // With three members the places are 0, 1 and 2. The player joined last and so has his leave
    // button in place 2, and none shows in place 0.
    EXPECT_TRUE(game->find("mExitTeamBtn2")) << "the player sits last";
    EXPECT_FALSE(game->find("mExitTeamBtn0"));
}

TEST_F(Teams, ALoneLeaderIsRefusedUntilABotJoinsAndThenLeadsTheTeamToAWonFloor) {
    openList();
    game->tap("OnClickCreateBtnCallBack");
    EXPECT_TRUE(game->sees(tr("TEAM_NAME_STR", player().nickName))) << "the name starts as the player's";
    game->tap("mCreateBtn");
    ASSERT_TRUE(game->waitUntil([] { return player().mapId == kLobby; }, 5));
    game->waitForScene(SceneTypeId::Main);
    EXPECT_FALSE(teams().getMyTeam()->locked) << "an empty password makes an open room";
    openLobby();
    const auto walk = [this] { return inRow<CDialog_SouShenFuBen_Panel>("Hall of Echoes", "mXunLuBtn"); };
    ASSERT_TRUE(walk());
    game->tap(*walk());
    // A floor needs two members, and the bot has not joined yet. The same tap is repeated below
    // once it has.
    EXPECT_TRUE(shows("ERROR_TEAM_ENTERINSTANCE0"));

    ASSERT_TRUE(game->waitUntil([] { return teams().getMyTeam()->getMemberCount() == 2; }, 5));
    game->tap(*walk());
    // The window closes by itself as the walk begins, before the map has changed.
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::SouShen)) << "the map shows the walk";
    ASSERT_TRUE(game->waitUntil([] { return player().mapId == kFirstFloor; }, 30));
    game->waitForScene(SceneTypeId::Main);
    EXPECT_TRUE(game->find("mSouShenBtn")) << "the floor's side panel stands in place of the function keys";

    ASSERT_NO_FATAL_FAILURE(beatTheBoss());
    // The victory panel names each member over the rewards of that member.
    const Node* panel = panels().getPanel<CPanel>(PanelSlot::SouShenBattlesWon);
    ASSERT_TRUE(panel);
    const auto* firstName = dynamic_cast<const Label*>(panel->findByName("mName0"));
    ASSERT_TRUE(firstName);
    // The panel's first name must belong to the first entry of rewards, since mItemList0 below it
    // is filled from the same place in the list.
    EXPECT_EQ(firstName->text(), teams().rewards[0].nickName);
    EXPECT_FALSE(firstName->text().empty());
    const Node* firstRewards = panel->findByName("mItemList0");
    ASSERT_TRUE(firstRewards);
    EXPECT_FALSE(firstRewards->children().empty()) << "the first member's rewards";
    EXPECT_TRUE(game->sees(player().nickName));
    EXPECT_TRUE(game->sees("游侠"));
    EXPECT_FALSE(game->find("mChangChat")) << "the chat button has nothing to do, and so is not offered";

    game->tap("mLeave");
    game->waitForScene(SceneTypeId::Main);
    EXPECT_EQ(player().mapId, kFirstFloor);
    // Floors count from 0, so the last argument asks about the first floor, which has just been
    // won.
    EXPECT_TRUE(grid().checkInstanceFinishState(player().userCode, kLobby, 0));
}

TEST_F(Teams, AFloorsDoorTellsAPlayerLeftWithoutATeamThatATeamNeedsTwo) {
    ASSERT_NO_FATAL_FAILURE(leadARoom());
    const SceneHotSpot* door = nullptr;
    for (const SceneHotSpot* spot : game->findAll<SceneHotSpot>()) {
        int id = 0;
        // The id is read out of the node's name, for instance 12 from "hotspot12". Names of
        // another form make sscanf return something other than 1 and are passed over.
        if (std::sscanf(spot->name().c_str(), "hotspot%d", &id) != 1) continue;
        // The table tells the doors of floors from the lobby's other hotspots.
        if (tables().teamInstance.getInstanceByBuildingTransport(id)) door = spot;
    }
    ASSERT_TRUE(door) << "a floor's door stands in the lobby";
    // Kept as a point, because the test goes on to tap a place on the screen and not a node.
    const Vec2 where = door->worldBox().center();

    // Delivers the server's message that the team is gone without moving the player, which leaves
    // him in the lobby with no team.
    receive(TeamUpdatePush{.removed = true, .team = {.teamId = teams().myTeamId}});
    ASSERT_FALSE(teams().getMyTeam());
    const Vec2 standing = player().scenePlayer->position();
    game->tap(where);
    EXPECT_TRUE(shows("ERROR_TEAM_ENTERINSTANCE0"));
    // Long enough for a walk to the door, had one begun, to show in the position and the map
    // checked next.
    game->wait(5);
    EXPECT_EQ(player().mapId, kLobby) << "nobody goes in";
    EXPECT_EQ(player().scenePlayer->position(), standing) << "the refusal takes the tap, which walks nobody there";
    EXPECT_EQ(player().targetHotspot, 0);
}

TEST_F(Teams, NoPlayersNameLiesOnAnotherInTheTownOrTheLobbyAmongStrollingBots) {
    logIn("veteran", {.livelyBots = true});
    // Gathers the overlapping pairs of every check, so an overlap that lasts for one look still
    // fails the test. The set is not emptied between the town and the lobby.
    std::set<std::string> seen;
    const auto lookForOverlaps = [&](int checks) {
        for (int check = 0; check < checks; ++check) {
            std::vector<const Label*> names;
            for (const Label* label : game->findAll<Label>()) {
                // A label counts as a player's name when a ScenePlayer is among its ancestors. The
                // break keeps it from being added twice.
                for (const Node* up = label->parent(); up; up = up->parent()) {
                    if (dynamic_cast<const ScenePlayer*>(up)) {
                        names.push_back(label);
                        break;
                    }
                }
            }
            for (const std::string& pair : overlapping(names)) seen.insert(pair);
            game->wait(1.5f);
        }
    };
    // Forty checks 1.5 seconds apart watch the town for a minute. The twenty in the lobby cover
    // half of that.
    lookForOverlaps(40);
    EXPECT_THAT(seen, testing::IsEmpty()) << "in the town";

    game->tap(kTeamKey);
    ASSERT_TRUE(game->waitUntil([] { return !TeamManager::sharedManager().teams.empty(); }, 2));
    game->tap("OnClickCreateBtnCallBack");
    game->tap("mCreateBtn");
    ASSERT_TRUE(game->waitUntil([] { return player().mapId == kLobby; }, 5));
    game->waitForScene(SceneTypeId::Main);
    ASSERT_TRUE(game->waitUntil([] { return teams().getMyTeam() && teams().getMyTeam()->getMemberCount() == 2; }, 10));
    // The helper who joins walks up from the far end of the lobby, past the others, to stand behind the leader.
    game->wait(15);
    lookForOverlaps(20);
    EXPECT_THAT(seen, testing::IsEmpty()) << "in the lobby";
}

TEST_F(Teams, TheLeaderSwapsHeroesByDraggingInTheGridsOwnSpace) {
    ASSERT_NO_FATAL_FAILURE(leadARoom());
    openLobby();
    game->tap("mZhenFaBtn");
    ASSERT_TRUE(panels().isOpen(PanelSlot::SouShenZhenfa));
    // Asks for the centre anew each time by the place's own node, so no coordinates of the grid
    // are written down here.
    const auto placeAt = [&](int place) { return game->find(fmt::format("mUnlock{}", place))->worldBox().center(); };
    const auto taken = [] {
        std::vector<int> places;
        // The grid has nine places, 0 to 8, and a slot without an owner is empty. This reads the
        // client's model, while figureOn() below looks at what is drawn, and the two may differ
        // until the server answers.
        for (int place = 0; place < 9; ++place) {
            if (TeamInstanceManager::sharedManager().heroSlots[place].ownerCode > 0) places.push_back(place);
        }
        return places;
    };
    const auto figureOn = [&](int place) {
        // A figure stands on a place when its box covers the centre of that place.
        for (const auto* figure : game->findAll<BitmapAnimation_New>()) {
            if (figure->worldBox().contains(placeAt(place))) return true;
        }
        return false;
    };
    // Frames in which the server does not answer, so that what the panel does before the answer shows.
    const auto carry = [this](Vec2 from, Vec2 to, bool cancelled) {
        // Each touch event gets a frame of its own. The qualified call runs the step of the base
        // class Driver, not one that the game's own class may put in its place.
        input().touchBegan(from);
        game->Driver::step();
        // A stop halfway makes this a drag in two moves and not one jump.
        input().touchMoved((from + to) / 2);
        game->Driver::step();
        input().touchMoved(to);
        game->Driver::step();
        if (cancelled) {
            input().touchCancelled();
        } else {
            input().touchEnded(to);
        }
        game->Driver::step();
    };
    ASSERT_EQ(taken(), (std::vector<int>{3, 4})) << "the main hero stands in the middle, his companion beside";
    ASSERT_TRUE(figureOn(4));

    // Twenty units left of the grid's edge, and so over none of its places.
    const Vec2 outside = game->find("mZhenFaNode")->worldBox().origin + Vec2(-20, 20);
    // The first pass drops the hero outside the grid. The second holds him over the empty place 8,
    // where a drop would count, and cancels, so that the cancelling alone must send him home.
    for (const bool cancelled : {false, true}) {
        carry(placeAt(4), cancelled ? placeAt(8) : outside, cancelled);
        EXPECT_TRUE(figureOn(4)) << "the hero goes home, cancelled " << cancelled;
        EXPECT_FALSE(figureOn(8));
    }
    // Gives the server time to answer, so that a swap wrongly asked for would show in the slots by
    // now.
    game->wait(0.2f);
    EXPECT_EQ(taken(), (std::vector<int>{3, 4})) << "neither swaps anything";

    carry(placeAt(4), placeAt(8), false);
    EXPECT_FALSE(figureOn(4));
    EXPECT_FALSE(figureOn(8)) << "a hero dropped on an empty place shows there only once the server has moved it";
    // The companion keeps place 3 and the main hero has gone from 4 to 8, so {3, 4} becomes {3,
    // 8}.
    ASSERT_TRUE(game->waitUntil([&] { return taken() == std::vector<int>{3, 8}; }, 2));
    game->wait(0.1f);
    EXPECT_TRUE(figureOn(8));

    game->tap("OnClickShowOrderCallBack");
    const auto* first = game->find("mHand0");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->worldBox().center(), placeAt(8)) << "the back row fights first";
    EXPECT_TRUE(game->find("mHand1"));
    // Two heroes stand in the grid, so the order has the marks 0 and 1 and no third.
    EXPECT_FALSE(game->find("mHand2"));
}

TEST_F(Teams, AFollowersTouchOnTheFormationMovesNoHeroAndPressesNothingOfTheLobbyUnderIt) {
    ASSERT_NO_FATAL_FAILURE(followInTheLockedRoom());
    openLobby();
    const Node* leave = game->find("mExitTeamBtn2");
    ASSERT_TRUE(leave);
    // Taken before the formation opens, since the test later taps this same point through the
    // panel that covers it.
    const Vec2 underneath = leave->worldBox().center();
    game->tap("mZhenFaBtn");
    ASSERT_TRUE(panels().isOpen(PanelSlot::SouShenZhenfa));
    ASSERT_TRUE(game->find("mZhenFaNode")->parent()->worldBox().contains(underneath))
        << "the lobby's leave button lies under the formation";
    const auto places = [] {
        std::vector<std::pair<std::int64_t, int>> held;
        // Owner and hero of every slot, empty ones included, so that comparing two lists notices
        // any move or swap.
        for (const TeamHeroSlot& slot : TeamInstanceManager::sharedManager().heroSlots)
            held.emplace_back(slot.ownerCode, slot.heroId);
        return held;
    };
    const auto before = places();

    game->tap(underneath);
    const auto* place = game->find("mUnlock4");
    game->tap(*place);
    game->wait(0.3f);
    EXPECT_FALSE(game->sees(tr("TEAM_SELF_LEAVE_AFFIRM"))) << "the hidden leave button stays unpressed";
    EXPECT_TRUE(panels().isOpen(PanelSlot::SouShenZhenfa));
    EXPECT_EQ(places(), before) << "a follower moves no hero";

    game->tap("OnClickShowOrderCallBack");
    // Showing the order stays open to a follower, unlike moving heroes.
    EXPECT_TRUE(game->find("mDuiGou")) << "a follower may still look at the fight order";
}

TEST_F(Teams, TheCompanionIsChosenAmongTheHeroesOfTheFormation) {
    ASSERT_NO_FATAL_FAILURE(leadARoom());
    openLobby();
    // Kept to compare with later: the last check asks that the choice has changed, whichever hero
    // the third button stands for.
    const int before = grid().getMySelectedHeroId();
    ASSERT_NE(before, 0);
    game->tap("mChangeHeroBtn");
    ASSERT_TRUE(panels().isOpen(PanelSlot::ChangeHero));
    EXPECT_TRUE(game->sees(player().getHero(before)->getName_UTF8()));
    EXPECT_TRUE(game->find("mSelectedBtn2"));
    // The choices count from 0, so three heroes fill 0 to 2 and a fourth icon must be missing.
    EXPECT_FALSE(game->find("mIcon3")) << "the veteran has three heroes besides his own in the formation";

    game->tap("mSelectedBtn2");
    game->tap("mOkBtn");
    EXPECT_FALSE(panels().isOpen(PanelSlot::ChangeHero));
    ASSERT_TRUE(game->waitUntil([&] { return grid().getMySelectedHeroId() != before; }, 2));
}

TEST_F(Teams, APlayerWithNoOtherHeroInHisFormationIsToldSoAndOkOnlyCloses) {
    logIn("novice");
    // Opened directly, because this player has no room and so no lobby button that leads here.
    panels().openChangeHeroPanel(0);
    ASSERT_TRUE(panels().isOpen(PanelSlot::ChangeHero));
    EXPECT_TRUE(shows("SOUSHEN_NOCHANGEHERO"));
    EXPECT_FALSE(game->find("mLight"));
    game->tap("mOkBtn");
    EXPECT_FALSE(panels().isOpen(PanelSlot::ChangeHero));
}

TEST_F(Teams, TwoPlayersFormATeamWalkToAFloorBehindTheLeaderAndBothSeeTheVictory) {
    ASSERT_NO_FATAL_FAILURE(leadARoom());
    // Bob picks the room out of his list by this title, which has to be taken while the leader is
    // still alone in it.
    const std::string title = roomTitle(*teams().getMyTeam());
    auto bob = secondPlayer("bob");
    bob.run("login 2 Bob");
    // The server's own account of Bob, which exists once he has logged in. The reference is used
    // again below to recognise him as a member.
    devserver::Account& other = *server().world().findByLogin("bob");
    devserver::mainHero(other).level = 45;
    // Each step waits for what the next one needs: the room must be listed before its second place
    // is tapped, and the lobby must be shown before the run returns.
    bob.run(fmt::format("open 62\nuntil shown {}\ntap mAddTeamBtn1 2\nuntil shown Lobby", title));
    ASSERT_TRUE(game->waitUntil([&] { return teams().isMyTeamMember(other.code); }, 2));
    EXPECT_EQ(teams().getMyTeam()->getMemberCount(), 2) << "with a second player there is no room for a bot";

    openLobby();
    EXPECT_TRUE(game->sees("Bob"));
    ASSERT_NO_FATAL_FAILURE(walkToTheFirstFloor());
    // The follower walks in his own game, so he is waited for apart from the leader.
    bob.run("until shown Lantern Ghost");
    EXPECT_TRUE(bob.screen().sees("Lobby")) << "the floor's side panel";

    ASSERT_NO_FATAL_FAILURE(beatTheBoss());
    EXPECT_TRUE(game->sees("Bob"));
    // The follower's game plays the fight in real time.
    bob.run("wait 10\nuntil shown " + tr("SOUSHEN_VICTORY"));
    const auto screen = bob.screen();
    EXPECT_TRUE(screen.sees(player().nickName));
    EXPECT_TRUE(screen.sees("Bob"));

    game->tap("mLeave");
    // The panel's closing is awaited first, since "Lobby" alone could also be read from the
    // floor's side panel.
    bob.run("until gone " + tr("SOUSHEN_VICTORY") + "\nuntil shown Lobby");
    EXPECT_EQ(bob.screen().scene, static_cast<int>(SceneTypeId::Main)) << "the leader's leave takes the follower too";
}

TEST_F(Teams, QuickJoiningTakesThePlayerIntoAnotherLeadersRoom) {
    openList();
    game->tap("OnClickQuickAddBtnCallBack");
    ASSERT_TRUE(game->waitUntil([] { return player().mapId == kLobby; }, 5));
    game->waitForScene(SceneTypeId::Main);
    ASSERT_TRUE(teams().getMyTeam());
    EXPECT_FALSE(teams().isLeader());
    // The leader who was there before and the player make at least two.
    EXPECT_GE(teams().getMyTeam()->getMemberCount(), 2);
}

TEST_F(Teams, ARoomMadeWithAPasswordIsLocked) {
    openList();
    game->tap("OnClickCreateBtnCallBack");
    ASSERT_TRUE(panels().isOpen(PanelSlot::CreateTeam));
    game->fillIn("mInputNode", "lotus");
    game->tap("mCreateBtn");
    ASSERT_TRUE(game->waitUntil([] { return player().mapId == kLobby; }, 5));
    game->waitForScene(SceneTypeId::Main);
    // The password is read from the server's room, and the lock below from the client's team, so
    // both ends are checked.
    EXPECT_EQ(room().password, "lotus");
    EXPECT_TRUE(teams().getMyTeam()->locked);
}

TEST_F(Teams, AFinishedFloorIsResetFromItsRowInTheLobby) {
    // Launches without entering the world, so that the progress is in place before the client
    // first asks for it.
    launch();
    // The second floor was finished today, the first was not.
    devserver::TeamProgress& progress = account().state<devserver::TeamProgress>();
    // One bit for each floor, counted from 0: 1u << 1 is 2 and marks the second floor. The reset
    // must clear it, which leaves 0.
    progress.finished[kLobby] = 1u << 1;
    game->enterWorld();
    game->tap(kTeamKey);
    ASSERT_TRUE(game->waitUntil([] { return !TeamManager::sharedManager().teams.empty(); }, 2));
    game->tap("OnClickCreateBtnCallBack");
    game->tap("mCreateBtn");
    ASSERT_TRUE(game->waitUntil([] { return player().mapId == kLobby; }, 5));
    game->waitForScene(SceneTypeId::Main);
    openLobby();
    // A floor that is not finished offers no reset.
    EXPECT_FALSE(inRow<CDialog_SouShenFuBen_Panel>("Hall of Echoes", "mResetBtn"));
    Node* reset = inRow<CDialog_SouShenFuBen_Panel>("Ashen Throne", "mResetBtn");
    ASSERT_TRUE(reset);
    game->tap(*reset);
    ASSERT_TRUE(dialogs().alertDialog());
    EXPECT_THAT(dialogs().alertDialog()->message(), testing::HasSubstr("Ashen Throne"));
    game->tap("mConfirmBtn");
    ASSERT_TRUE(game->waitUntil([&] { return progress.finished[kLobby] == 0; }, 2)) << "the floor that was asked";
    EXPECT_EQ(progress.freeResetsLeft, devserver::TeamProgress::kFreeResetsADay - 1);
}

/// What the leader does to the member who has joined, by the button in the member's place.
struct MemberAction {
    std::string_view button;
    // Whether the player still leads after the action: removing a member keeps him leader,
    // promoting one passes the lead on.
    bool leaderAfterwards;
    int membersAfterwards;
};

// GoogleTest finds this by the type's namespace and prints the button's name for a failing case,
// where it would otherwise print the bytes of the struct.
void PrintTo(const MemberAction& action, std::ostream* out) {
    *out << action.button;
}

class TeamLeader : public Teams, public testing::WithParamInterface<MemberAction> {};

TEST_P(TeamLeader, ActsOnAMemberFromTheLobbyOnceAsked) {
    leadARoom();
    ASSERT_TRUE(game->waitUntil([] { return teams().getMyTeam()->getMemberCount() == 2; }, 5));
    openLobby();
    game->tap(GetParam().button);
    ASSERT_TRUE(dialogs().alertDialog()) << "asked first";
    // The count is still 2 while the question is open, so nothing has happened before the answer.
    EXPECT_EQ(teams().getMyTeam()->getMemberCount(), 2);
    game->tap("mConfirmBtn");
    // The team is checked for null first, as the predicate runs on each try while updates are
    // still coming in.
    ASSERT_TRUE(
        game->waitUntil([] { return teams().getMyTeam() && teams().isLeader() == GetParam().leaderAfterwards; }, 5));
    EXPECT_EQ(teams().getMyTeam()->getMemberCount(), GetParam().membersAfterwards);
}

INSTANTIATE_TEST_SUITE_P(Actions, TeamLeader,
                         testing::Values(MemberAction{"OnClickKickOutBtnCallBack", true, 1},
                                         MemberAction{"OnClickTiShengHeadBtnCallBack", false, 2}),
                         [](const testing::TestParamInfo<MemberAction>& action) {
                             // Names the two cases, which must differ. A further case with the
                             // same leaderAfterwards would need another way to be named.
                             return action.param.leaderAfterwards ? "Kick" : "Promote";
                         });

}  // namespace
}  // namespace qiv::test
