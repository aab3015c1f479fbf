/*
 * Plays through whole stretches of the game by logging in, placing the player on a map, tapping
 * controls or points, and waiting for the result to show. Results are checked in the client's
 * player, panels and scene, and also in the development server's account and boss state, which the
 * tests change directly to set up a case. Client and server only move on while the game is stepped
 * or waited on, so each check follows a wait or a step. The fixture's helpers hide the waiting
 * that a map change needs.
 */
#include "devserver/features/Bosses.h"
#include "devserver/features/Heroes.h"
#include "devserver/features/Scenes.h"
#include "engine/Director.h"
#include "model/manager/BossManager.h"
#include "model/user/CUserManager.h"
#include "protocol/SceneMessages.h"
#include "scene/CSceneManager.h"
#include "scene/StartDialogueScene.h"
#include "scene/map/ScrollBGLayer.h"
#include "tests/support/JourneyTest.h"
#include "ui/CDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CPanel.h"
#include "ui/CPanelManager.h"
#include "ui/widgets/Progress.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv::test {
namespace {

/// Takes a window's place, to show that the main world opens it.
struct ProbePanel final : CPanel {
    static Ref<CPanel> createPanel() { return make<ProbePanel>(); }
};

struct ProbeDialog final : CDialog {
    explicit ProbeDialog(DialogTypeId type) : CDialog(type) {}
};

class World : public JourneyTest {
protected:
    static ScenePlayer& self() { return *player().scenePlayer; }
    static CPanelManager& panels() { return CPanelManager::getInstance(); }

    // The map id and the scene type must hold together, because the id alone does not show that
    // the main scene is up, for instance while a fight is on screen.
    bool arrivesOn(int mapId) {
        return game->waitUntil([&] { return player().mapId == mapId && game->scene() == SceneTypeId::Main; });
    }
    bool comesToRest() {
        return game->waitUntil([] { return !self().isMoving(); });
    }
    // Moves the player from the server's side. If mapId is the map the player already stands on,
    // arrivesOn could be true before the move is handled, so two steps run first. A failed
    // ASSERT_TRUE leaves only this helper, and the calling test runs on.
    void putOn(int mapId, CPoint position) {
        devserver::enterMap(account(), mapId, position);
        game->step();
        game->step();
        ASSERT_TRUE(arrivesOn(mapId));
        game->wait(0.1f);
    }
};

TEST_F(World, ADoorLeadsToTheNextTownAndTheOneThereBack) {
    logIn();
    putOn(1, {2600, 600});
    game->tap("hotspot1002");
    ASSERT_TRUE(arrivesOn(2));
    // Scene positions count y upwards while the protocol counts it downwards from 768, so 198 here
    // is 768 - 570 on the wire.
    EXPECT_EQ(self().position(), Vec2(450, 198));

    game->wait(0.1f);
    game->tap("hotspot1003");
    ASSERT_TRUE(arrivesOn(1));
    EXPECT_EQ(game->findAll<ScrollBGLayer>().at(0)->position().x, -1976);
}

TEST_F(World, ADoorAboveThePlayersLevelStaysShut) {
    logIn("anna");
    putOn(1, {2600, 600});
    game->tap("hotspot1002");
    ASSERT_TRUE(comesToRest());
    // Coming to rest at the door is not enough to prove that it stayed shut. The extra half second
    // leaves time for a map change to show itself.
    game->wait(0.5f);
    EXPECT_EQ(player().mapId, 1);
}

TEST_F(World, TrackingAnNpcElsewhereLeadsASeatedPlayerOverTheWorldMapToIt) {
    logIn();
    // Sitting first makes the walk begin from the seated state, which must have ended by the time
    // the NPC is reached.
    player().startSitDown();
    self().findPathToNpc(506);
    EXPECT_TRUE(panels().isOpen(PanelSlot::Worldmap));

    ASSERT_TRUE(arrivesOn(2));
    EXPECT_TRUE(self().isMoving());
    ASSERT_TRUE(comesToRest());
    game->step();
    EXPECT_FALSE(player().seated);
    EXPECT_EQ(self().position().x, 1500);
    // The end of the walk is compared on both sides: the figure in the client above, and here the
    // position that the server holds for the account.
    EXPECT_EQ(account().state<devserver::Whereabouts>().position.x, 1500);
    EXPECT_TRUE(game->find("npc506")) << "the camera has come along";
}

TEST_F(World, EveryMapCanBeShownAndLeftOverTheWorldMap) {
    logIn();
    // Each round ends on map 1, which is not in the list, so the next putOn is a real change of
    // map.
    for (const int mapId : {2, 3, 4, 5, 6, 7}) {
        putOn(mapId, {1000, 570});
        game->tap("mSwitch");
        game->wait(0.3f);
        game->tap("mColBtn2");
        game->tap("map1");
        ASSERT_TRUE(arrivesOn(1)) << "from map " << mapId;
    }
}

TEST_F(World, ATeamsMapsShowTheirOwnPanelInPlaceOfTheKeys) {
    logIn();
    CSceneManager& scenes = CSceneManager::getInstance();
    for (const auto& [which, name] : {std::pair(TeamOverlay::SidePanel, "side"), {TeamOverlay::LeaveFloor, "leave"}}) {
        // The factory runs after this loop has ended, so the name is captured by value. The copied
        // pointer stays valid because it points to a string literal.
        scenes.registerOverlay(which, [name] {
            auto overlay = make<Layer>();
            overlay->setName(name);
            return overlay;
        });
    }
    for (const auto& [mapId, shown] : {std::pair(5, "side"), {6, "leave"}, {1, "mNGKeyBtn0"}}) {
        putOn(mapId, {1000, 570});
        for (const char* part : {"side", "leave", "mNGKeyBtn0"}) {
            // Exactly one of the three parts may be present on each map: on map 5 "side" is found
            // while "leave" and "mNGKeyBtn0" are not. The string_view makes the comparison go by
            // content instead of by pointer.
            EXPECT_EQ(game->find(part) != nullptr, std::string_view(part) == shown) << part << " on map " << mapId;
        }
        EXPECT_EQ(game->find("OnClickTaskBtnCallBack") != nullptr, mapId == 1) << "the quest tracker on map " << mapId;
    }
}

TEST_F(World, TheBossKeepsItsWoundsFromFightToFightUntilItIsSlain) {
    constexpr int kDragon = 901;
    logIn();
    devserver::Boss& dragon = devserver::wakeBoss(server().world(), kDragon);
    // Copied out because the code is still needed to look the boss up after it has been slain.
    const std::int64_t code = dragon.code;
    const int fullHealth = dragon.health;
    // Looks the figure up anew at each call, since the main scene is left and entered again
    // between the taps. The boss must be on the map, as the result of findUser is used unchecked.
    // The 80 added to y moves the tap up from the figure's origin onto its body.
    const auto tapDragon = [this, code] {
        game->tap(CUserManager::getInstance().findUser(code)->scenePlayer->worldPosition() + Vec2(0, 80));
    };
    // Serves the lost fight and the won one alike, so the BossWarLost panel has to open after
    // both. The large limit of 200 leaves room for the fight to run to its end.
    const auto sitOutFight = [this] {
        game->waitForScene(SceneTypeId::Fight);
        ASSERT_TRUE(game->waitUntil([] { return panels().isOpen(PanelSlot::BossWarLost); }, 200));
        game->wait(0.5f);
        game->tap("mLeave");
        game->waitForScene(SceneTypeId::Main);
    };
    putOn(dragon.mapId, {480, 570});
    // The main hero alone, and at a low level, is soon beaten.
    auto& heroes = account().state<devserver::Party>().heroes;
    // After this only the main hero is left in the party, which is why begin() on the next line
    // must be that hero.
    std::erase_if(heroes, [this](const auto& hero) { return hero.first != account().heroId; });
    heroes.begin()->second.level = 25;

    tapDragon();
    sitOutFight();
    EXPECT_LT(dragon.health, fullHealth);
    EXPECT_TRUE(panels().isOpen(PanelSlot::BossReturnCD)) << "the wait is shown on return";
    // Open panels are closed before the tap so that it reaches the boss. While the wait is
    // running, that tap brings up a message instead of a second fight.
    panels().closeAll();
    tapDragon();
    EXPECT_TRUE(shows("BOSS_DIE_CD"));
    panels().closeAll();

    // Taken before the wait is cleared, as clearing it costs 5 stones. The last blow then pays
    // 100, so the test ends at stones + 95.
    const int stones = player().spiritStones;
    BossManager::sharedManager().clearDieCD();
    game->wait(0.1f);
    EXPECT_EQ(player().spiritStones, stones - 5);
    // With one point of health left, the first hit that does damage slays the boss, however weak
    // the party is.
    dragon.health = 1;
    tapDragon();
    sitOutFight();
    EXPECT_FALSE(CUserManager::getInstance().findUser(code));
    EXPECT_FALSE(BossManager::sharedManager().hasBoss());
    EXPECT_EQ(player().spiritStones, stones - 5 + 100) << "the prize for the last blow";
}

TEST_F(World, TwoPlayersSeeEachOtherComeWalkAndGo) {
    logIn();
    WireClient bob = otherPlayer("bob");
    bob.send(ScenePlayerMoveRequest{{900, 620}});
    game->wait(1.5f);
    const CUser* seen = CUserManager::getInstance().findUser(bob.account().code);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->scenePlayer->position(), Vec2(900, 148));

    game->tap(Vec2(520, 170));
    const auto move = bob.last<ScenePlayerMovePush>();
    EXPECT_EQ(move.userCode, player().userCode);
    // The server is told the flipped height: a tap at y 170 is sent as 768 - 170 = 598.
    EXPECT_EQ(move.target.y, 768 - 170);

    for (const bool hidden : {true, false}) {
        player().hideOthers = hidden;
        post(note::HIDE_OTHERS);
        EXPECT_EQ(seen->scenePlayer->isShown(), !hidden);
    }
    // Holds the figure itself, because the user behind seen may be gone once bob has left. The
    // reference keeps the figure alive so that its missing parent can be checked.
    const Ref<ScenePlayer> figure = seen->scenePlayer;
    bob.close();
    game->wait(0.1f);
    EXPECT_FALSE(figure->parent());
}

TEST_F(World, TheDailyWindowsThatAreMissingDoNotHoldBackTheNoticeBoard) {
    logIn();
    constexpr DialogTypeId kNoSuchWindow{99};
    // Two ids without a window stand before the notice board. They must be dropped one after the
    // other until a window does open, which leaves the list empty.
    player().autoOpenIds = {kNoSuchWindow, kNoSuchWindow, DialogTypeId::Notice};
    putOn(1, {600, 570});
    EXPECT_TRUE(CDialogManager::getInstance().isOpen(DialogTypeId::Notice));
    EXPECT_THAT(player().autoOpenIds, testing::IsEmpty());
}

TEST_F(World, WhatWaitedDuringAFightIsDeliveredOnReturn) {
    logIn();
    CDialogManager& dialogs = CDialogManager::getInstance();
    dialogs.registerDialog(DialogTypeId::SignIn, [](int, int) { return make<ProbeDialog>(DialogTypeId::SignIn); });
    panels().registerPanel<PanelSlot::BianQiangTip, ProbePanel>();
    panels().registerPanel<PanelSlot::BossReturnCD, ProbePanel>();
    // Only the first window that can open is taken from the list: SignIn opens and Activity stays
    // queued for another time.
    player().autoOpenIds = {DialogTypeId::SignIn, DialogTypeId::Activity};
    player().fightHints = {"A kept hint"};
    player().showTipAfterFight = true;

    putOn(1, {600, 570});
    EXPECT_TRUE(dialogs.isOpen(DialogTypeId::SignIn));
    // Reads the rest of the list and empties it in one go, so that Activity does not open at the
    // second putOn below.
    EXPECT_THAT(std::exchange(player().autoOpenIds, {}), testing::ElementsAre(DialogTypeId::Activity));
    EXPECT_TRUE(game->comesToSee("A kept hint"));
    EXPECT_THAT(player().fightHints, testing::IsEmpty());
    EXPECT_TRUE(panels().isOpen(PanelSlot::BianQiangTip));
    EXPECT_FALSE(player().showTipAfterFight);

    // With bossFight also set and a wait of 30 running, the wait panel takes the place of the tip.
    // The tip opened earlier must have closed with the change of map, or the last check would
    // fail.
    player().showTipAfterFight = player().bossFight = true;
    BossManager::sharedManager().initDieCD(30);
    putOn(1, {600, 570});
    EXPECT_TRUE(panels().isOpen(PanelSlot::BossReturnCD));
    EXPECT_FALSE(panels().isOpen(PanelSlot::BianQiangTip));
}

TEST_F(World, TheDownloadPromptKeepsTheTipForLater) {
    logIn("veteran", {.hasResourcePack = false});
    // Both flags have to outlive the arrival, since clearing them while the download prompt is up
    // would lose the tip for good.
    player().showTipAfterFight = player().bossFight = true;
    putOn(1, {600, 570});
    EXPECT_TRUE(player().showTipAfterFight && player().bossFight);
}

TEST_F(World, TheBarFollowsTheExperienceAndTheBackKeyAsksBeforeLeaving) {
    logIn();
    player().getMainHero()->exp += 7;
    // The experience was changed directly on the hero, so the note is what tells the bar to read
    // it again.
    post(note::SELF_MAIN_HERO_CHANGE);
    const ExpProgress& bar = *game->findAll<ExpProgress>().at(0);
    EXPECT_EQ(bar.value(), player().getCurExp());
    EXPECT_EQ(bar.maxValue(), player().getMaxExp());

    game->back();
    EXPECT_TRUE(game->findAll<WindowLayer>().size() == 1 && !director().isQuitting());
}

TEST_F(World, TheStoryEndsByItselfOrAtATouch) {
    launch("anna");
    director().replaceScene(StartDialogueScene::scene());
    game->wait(3);
    EXPECT_TRUE(game->sees(tr("START_STORY_1")));
    EXPECT_FALSE(game->sees(tr("START_STORY_2")));
    // Brings the total to 11.4 seconds, at which the third text is still showing. The next scene
    // must follow within 0.4 seconds, so by 11.8.
    game->wait(8.4f);
    EXPECT_TRUE(game->sees(tr("START_STORY_3")));
    game->waitForScene(SceneTypeId::CreateCharacter, 0.4f);

    director().replaceScene(StartDialogueScene::scene());
    game->wait(1);
    game->tap(Vec2(100, 100));
    EXPECT_TRUE(game->waitUntil([&] { return game->findAll<StartDialogueScene>().empty(); }, 0.2f));
}

}  // namespace
}  // namespace qiv::test
