/*
 * Drives the heads-up display of a running game and checks what stands on the screen. A test logs
 * in first, since the player, the panels and the buttons are used without a check. It then changes
 * the client's managers or lets a message arrive, posts the matching note where the change was
 * made by hand, and looks up nodes by name or text. The managers are shared with the game under
 * test, so a value set in them stays in force for the later steps of the same test.
 */
#include "devserver/features/Notices.h"
#include "devserver/features/Users.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "model/actors/NewbieArraw.h"
#include "model/manager/BossManager.h"
#include "model/manager/ChatManager.h"
#include "model/manager/EscortManager.h"
#include "model/manager/GuildManager.h"
#include "model/manager/NewbieManager.h"
#include "model/manager/TeamInstanceManager.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserActivitiesManager.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTournamentManager.h"
#include "protocol/Broadcasts.h"
#include "protocol/EscortMessages.h"
#include "protocol/FriendMessages.h"
#include "protocol/GuildMessages.h"
#include "protocol/SocialMessages.h"
#include "scene/CSceneManager.h"
#include "scene/hud/NavigationKey.h"
#include "scene/hud/PopupIcon.h"
#include "tests/support/JourneyTest.h"
#include "ui/CAlertDialog.h"
#include "ui/CPanelManager.h"
#include "ui/widgets/TouchableSprite.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

using Action = PopupCommand::Action;

struct Hud : test::JourneyTest {
    // Dereferences the panel unchecked, so the main scene must be standing when this is called.
    static Node& panel(HudPanel which) { return *CSceneManager::getInstance().getPanel(which); }
    static ChatManager& chat() { return ChatManager::sharedManager(); }

    // The wait lets the slide end, because a tap that comes during it is ignored. A test that
    // wants to act in the middle of a slide taps `mSwitch` itself.
    void pressSwitch() {
        game->tap("mSwitch");
        game->wait(0.3f);
    }

    void reenterWorld() {
        post(note::ENTER_MAINSCENE);
        game->waitForScene(SceneTypeId::Main);
    }

    std::vector<PopupIcon*> icons() { return game->findAll<PopupIcon>(); }

    // A failed assertion leaves only this helper, not the test that called it. Either button must
    // also close the alert that the icon opened.
    void answerFirstNotice(std::string_view button) {
        ASSERT_FALSE(icons().empty());
        game->tap(*icons().front());
        game->tap(button);
        EXPECT_FALSE(CDialogManager::getInstance().alertDialog());
    }

    /// The frame of the bouquet on show, or nothing.
    std::string bouquet() {
        const auto* sprite = game->find<Sprite>("mHua");
        return sprite ? sprite->frame()->name : "";
    }
};

TEST_F(Hud, TheHeadFollowsThePurse) {
    logIn();
    EXPECT_EQ(game->find<Label>("mLabelNickName")->text(), "Master Yun");
    // The amounts come out as energy 120, copper 100000 and cash 77, as the checks below read
    // them.
    account().state<devserver::Wallet>().amounts = {120, 100'000, 77, 0, 0};
    devserver::sendWallet(account());
    game->wait(0.1f);
    EXPECT_EQ(game->find<Label>("mLabelCash")->text(), "77");
    EXPECT_EQ(game->find<Label>("mLabelCopper")->text(), "100000");

    // This is set in the client alone, with no message to announce it, so the note has to be
    // posted by hand. The bar shows the sum, 120 + 30 = 150, while the tap below shows the two
    // parts.
    player().extraEnergy = 30;
    post(note::CURRENCY_CHANGE);
    EXPECT_TRUE(game->sees("150/500"));
    game->tap("mNodeExp");
    EXPECT_TRUE(game->sees(tr("PLAYERBASICINFO_CURRENT_ENERGY", 120, 30)));
}

TEST_F(Hud, TheGuildBlessingShowsWhileItLasts) {
    logIn();
    // Two fights and then one must leave a single icon, not add another with each note. Zero takes
    // it away, and three brings it back for the tap after the loop.
    for (const int fights : {2, 1, 0, 3}) {
        GuildManager::sharedManager().punchBonusFights = fights;
        post(note::GUILD_PUNCH_UPDATE);
        EXPECT_EQ(game->findAll<CTouchableSprite>().size(), fights > 0 ? 1u : 0u);
    }
    game->tap(*game->findAll<CTouchableSprite>().at(0));
    EXPECT_TRUE(game->sees("fights left: 3"));
}

TEST_F(Hud, MenuAndChatStripTakeTurns) {
    logIn();
    game->wait(0.3f);
    EXPECT_TRUE(game->find("mChatBtn"));
    EXPECT_FALSE(game->find("mRowBtn5"));

    game->tap("mSwitch");
    pressSwitch();  // Comes during the slide, and is ignored.
    // Had the second tap counted, the strip would be back and `mRowBtn5` could not be tapped.
    EXPECT_FALSE(game->find("mChatBtn"));
    game->tap("mRowBtn5");
    EXPECT_TRUE(CDialogManager::getInstance().isOpen(DialogTypeId::Package));
    CDialogManager::getInstance().closeAll();

    pressSwitch();
    EXPECT_TRUE(game->find("mChatBtn"));
    EXPECT_FALSE(game->find("mColBtn1"));

    // A modal window that opens during a slide must not leave the switch stuck.
    game->tap("mSwitch");
    post(note::NAVMENU_SHOW, 10);
    game->wait(0.3f);
    // The menu was on its way in when the note came, and ends up hidden. A single press must now
    // bring it out, which a switch still waiting for its slide to end would ignore.
    EXPECT_FALSE(game->find("mRowBtn5"));
    pressSwitch();
    EXPECT_TRUE(game->find("mRowBtn5"));
}

TEST_F(Hud, UnlockedButtonsCloseUpAgainstTheSwitch) {
    logIn("anna");
    pressSwitch();
    const float nextToSwitch = game->find("mRowBtn6")->worldPosition().x;
    EXPECT_NEAR(game->find("mSwitch")->worldPosition().x, nextToSwitch, 100);
    // With no capacity the bag counts as full, but the mark must stay away as long as the bag's
    // button is locked.
    player().items().packageCapacity = 0;
    game->wait(5);
    EXPECT_FALSE(game->find("mRowBtn5"));
    EXPECT_FALSE(game->find("mPackageFull"));

    NewbieManager::sharedManager().setTaskState(2, TutorialTaskState::Finished);
    NewbieManager::sharedManager().setTaskState(3, TutorialTaskState::Finished);
    NewbieManager::sharedManager().onSelfHeroData();
    // The unlocked `mRowBtn5` takes the place next to the switch and pushes the others outwards in
    // steps of 80. `mRowBtn8` follows `mRowBtn6` directly at 160, with no gap between them.
    EXPECT_EQ(game->find("mRowBtn5")->worldPosition().x, nextToSwitch);
    EXPECT_EQ(game->find("mRowBtn6")->worldPosition().x, nextToSwitch - 80);
    EXPECT_EQ(game->find("mRowBtn8")->worldPosition().x, nextToSwitch - 160);
    ASSERT_TRUE(game->find("mPackageFull"));
    EXPECT_TRUE(game->find("mPackageFull")->worldBox().intersects(game->find("mRowBtn5")->worldBox()));
}

TEST_F(Hud, TheTutorialPointsAtButtonsInALaterSceneToo) {
    logIn("anna");
    // The scene is entered a second time before the task is reported, so the guide has to find the
    // button of the scene that stands now, not that of the first.
    reenterWorld();
    NewbieManager& guide = NewbieManager::sharedManager();
    guide.onTaskState(2, TutorialTaskState::Finished);
    game->tapText(tr("OPEN_MODULE_CLOSE"));
    // Looks the button up anew at each call. The ring is told from the button's other children by
    // its frame, which may be null and is therefore tested first.
    const auto ringed = [this] {
        return std::ranges::any_of(game->find("mRowBtn5")->children(), [](const Ref<Node>& child) {
            const auto* ring = dynamic_cast<const NineSlice*>(child.get());
            return ring && ring->frame() && ring->frame()->name == "task_track_circle.png";
        });
    };
    EXPECT_TRUE(game->waitUntil(ringed, 2));
    game->tap("mRowBtn5");
    EXPECT_TRUE(guide.isCurrentStep(GuideUiId::BagCell));

    // The bubble of a key in the top row hangs below it, also after other keys have pushed it along.
    guide.onTaskState(8, TutorialTaskState::Finished);
    guide.onLevelUp(17);
    const Rect bubble = game->findAll<NewbieTooltip>().at(0)->worldBox();
    const Rect key = game->find("mNGKeyBtn12")->worldBox();
    EXPECT_EQ(bubble.center().x, key.center().x);
    // The y axis points up, so the bubble hangs below the key when its top edge is no higher than
    // the key's bottom edge.
    EXPECT_LE(bubble.maxY(), key.minY());
}

TEST_F(Hud, ATeamMemberMayNotOpenTheWorldMap) {
    logIn();
    pressSwitch();
    // Any id but zero means membership of a team; zero, set below, means none and lets the map
    // open.
    TeamManager::sharedManager().myTeamId = 4;
    game->tap("mColBtn2");
    EXPECT_TRUE(shows("ERROR_TEAM_WORLDMAP"));
    TeamManager::sharedManager().myTeamId = 0;
    game->tap("mColBtn2");
    EXPECT_TRUE(CPanelManager::getInstance().isOpen(PanelSlot::Worldmap));
}

TEST_F(Hud, KeysSparkWhileSomethingWaits) {
    constexpr std::size_t kFirstTopUp = 2, kBoss = 13;
    logIn();
    const auto& keys = static_cast<NavigationKey&>(panel(HudPanel::FunctionKeys));
    // Ends with true, so that a boss is still alive when the world is entered again after the
    // loop.
    for (const bool waits : {true, false, true}) {
        BossManager::sharedManager().aliveBosses.clear();
        if (waits) BossManager::sharedManager().aliveBosses[901] = 4;
        post(note::BOSS_SPARK_CHANGE);
        EXPECT_EQ(keys.hasSpark(kBoss), waits);

        player().activities().firstRechargeOffered = waits;
        post(note::NEWBIE_UID_CHANGE);
        // The key itself goes when the offer ends, and `hasSpark` must answer false for a slot
        // whose key is not shown.
        EXPECT_EQ(game->find("mNGKeyBtn2") != nullptr, waits);
        EXPECT_EQ(keys.hasSpark(kFirstTopUp), waits);
    }
    reenterWorld();
    // The test posts no boss note after the scene change, so the new key has to take its spark
    // from the manager's state. It is looked up by name, as `keys` was fetched before the change.
    EXPECT_TRUE(std::ranges::any_of(game->find("mNGKeyBtn13")->children(), &Node::hasActions));
}

TEST_F(Hud, EachSparkFollowsItsOwnNotification) {
    struct Case {
        std::size_t slot;
        std::string_view note;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*arrange)(bool waits);
    };
    // The flag is stored as 1 or 0, and some rows invert it: an end time or a countdown of 0 means
    // that something waits. For the card flips the edge is tested: 9 used still leaves one, 10
    // used leaves none.
    const Case cases[] = {
        {3, note::ONLINE_SPARK_CHANGE, [](bool waits) { player().activities().onlineAwardEndTime = !waits; }},
        {4, note::EACHDAY_SPARK_CHANGE, [](bool waits) { player().activities().cardFlipsUsed = waits ? 9 : 10; }},
        {11, note::TOURNAMENT_SPARK_CHANGE, [](bool waits) { player().tournament().fightsLeft = waits; }},
        {12, note::ESCORT_SPARK_CHANGE, [](bool waits) { EscortManager::sharedManager().escortSecondsLeft = !waits; }},
        {15, note::TEAM_SPARK_CHANGE, [](bool waits) { TeamInstanceManager::sharedManager().freeResetsLeft = waits; }},
    };
    logIn();
    const auto& keys = static_cast<NavigationKey&>(panel(HudPanel::FunctionKeys));
    for (const auto& [slot, name, arrange] : cases) {
        // True comes first, as a key that never reacts could pass the check for false.
        for (const bool waits : {true, false}) {
            arrange(waits);
            post(name);
            EXPECT_EQ(keys.hasSpark(slot), waits) << name;
        }
    }
}

TEST_F(Hud, TheStripKeepsTheLastThreeLinesWithTheNewestInView) {
    logIn();
    game->wait(0.3f);
    for (const char* line : {"first", "second", "third", "fourth"}) chat().pushGangMessage(line);
    EXPECT_FALSE(game->sees("first"));
    EXPECT_TRUE(game->sees("second") && game->sees("fourth"));

    // The speech is some 350 characters long, more than the strip can show at once. Its end must
    // be in view, which pushes "fourth" out of sight although it is still among the last three
    // lines.
    std::string speech;
    for (int word = 0; word < 50; ++word) speech += "and on ";
    chat().pushGangMessage(speech + "amen");
    EXPECT_TRUE(game->sees("amen"));
    EXPECT_FALSE(game->sees("fourth"));
}

TEST_F(Hud, TheMarqueeMissesNoNotice) {
    logIn();
    pressSwitch();  // The strip would show the lines too.
    chat().pushSystemMessage("first");
    chat().pushSystemMessage("second");
    EXPECT_TRUE(game->comesToSee("first"));
    EXPECT_FALSE(game->sees("second"));
    EXPECT_TRUE(game->comesToSee("second", 10));

    const Node& band = *panel(HudPanel::Marquee).findByName("mBg");
    // A scale below 1 shows that the band has begun to close. The next line is pushed at just that
    // moment, when it could be lost between the closing and the next opening.
    ASSERT_TRUE(game->waitUntil([&] { return band.scaleX() < 1; }));
    chat().pushSystemMessage("while it shrinks");
    EXPECT_TRUE(game->comesToSee("while it shrinks"));
    EXPECT_TRUE(game->waitUntil([&] { return !band.isShown(); }));
    // With nothing left to announce, the marquee comes back by itself with a standing text, hence
    // the long limit.
    EXPECT_TRUE(game->comesToSee(tr("GAME_NATICE_INFO1"), 60));
}

TEST_F(Hud, ClearAllLeavesARewardStandingAndItIsPaidOnce) {
    logIn();
    const int prestige = player().prestige;
    devserver::offerReward(account(), GuildRewardBroadcast{.amount = 50},
                           [](devserver::Account& paid) { devserver::earn(paid, MoneyType::Prestige, 50); });
    game->wait(0.1f);
    // The reward's icon is already there, so the notices make two, three and four icons. The offer
    // to clear them all must be missing up to three and appear with the fourth. The icons stand 70
    // apart.
    for (int count = 1; count <= 3; ++count) {
        EXPECT_FALSE(game->sees(tr("POPUP_CLEAR_ALL")));
        chat().pushPopupNotify(PopupKind::Notice, "", "news");
        if (count == 1) {
            EXPECT_EQ(icons().at(0)->position(), Vec2(300, 70));
            EXPECT_EQ(icons().at(1)->position(), Vec2(370, 70));
        }
    }
    game->tapText(tr("POPUP_CLEAR_ALL"));
    ASSERT_EQ(icons().size(), 1u);

    // The icon that was left is the reward. The prestige must rise by 50 exactly, counted from the
    // value before the offer.
    answerFirstNotice("mConfirmBtn");
    EXPECT_EQ(player().prestige, prestige + 50);
    EXPECT_TRUE(icons().empty());
}

TEST_F(Hud, RefusingAnEscortInvitationSendsTheNameIntact) {
    logIn();
    const auto& answers = intercept<EscortReplyInviteRequest>();
    // The second byte, 0x7C, is also the ASCII sign |. Splitting the command at each such byte
    // would cut the name down to its first byte.
    const std::string east = "\x96\x7C";  // 東, whose second byte is the commands' separator.
    receive(EscortInviteNotifyPush{east});
    answerFirstNotice("mCancelBtn");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].inviterName, east);
    // Unlike the requests in the next test, a refused escort is answered too, with `accept` false.
    EXPECT_FALSE(answers[0].accept);
}

TEST_F(Hud, OtherRequestsAreAnsweredOnlyWhenAccepted) {
    logIn();
    const auto& friends = intercept<FriendAddRequest>();
    const auto& applications = intercept<GuildReplyApplyRequest>();
    const auto& proposals = intercept<ReplyMarryRequest>();
    for (const char* button : {"mCancelBtn", "mConfirmBtn"}) {
        // The code 1 << 40 does not fit into 32 bits and would arrive as 0 if it were narrowed on
        // the way. The last command, a bare "3", must send none of the three requests.
        for (const std::string& command :
             {PopupCommand::write(Action::FollowBack, "Lin"), PopupCommand::write(Action::AdmitApplicant, 1LL << 40),
              PopupCommand::write(Action::AcceptProposal, "Mei"), std::string("3")}) {
            chat().pushPopupNotify(PopupKind::Request, "", "Will you?", command);
            answerFirstNotice(button);
        }
    }
    // Each command was refused once and accepted once, so a count of one shows that the refusal
    // sent nothing.
    ASSERT_EQ(friends.size(), 1u);
    ASSERT_EQ(applications.size(), 1u);
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_EQ(friends[0].nickname, "Lin");
    EXPECT_EQ(applications[0].userCode, 1LL << 40);
    EXPECT_EQ(proposals[0].nickname, "Mei");
}

TEST_F(Hud, BouquetsPlayInTurnEvenAcrossASceneChange) {
    logIn();
    for (const int type : {1, 2}) {
        receive(FlowerBroadcast{.toMe = true, .senderName = "Lin", .flowerType = devserver::toByte(type)});
        chat().pushGangMessage("A bouquet comes with the next chat line.");
    }
    // Leaving aside the time that re-entering takes, the first bouquet is still on show after 4
    // seconds, the second after 7, and none after 9.
    game->wait(2);
    reenterWorld();
    game->wait(2);
    EXPECT_EQ(bouquet(), "flower99.png");
    game->wait(3);
    EXPECT_EQ(bouquet(), "flower999.png");
    game->wait(2);
    EXPECT_EQ(bouquet(), "");
}

struct HudOnScreen : Hud, testing::WithParamInterface<Size> {};

TEST_P(HudOnScreen, NothingOverlapsOrIsCutOff) {
    logIn("veteran", {.screen = GetParam()});
    // The high level and the open offer bring out as many buttons as possible, and the line of
    // news opens the marquee, so that the display is at its fullest.
    player().level = 99;
    player().activities().firstRechargeOffered = true;
    NewbieManager::sharedManager().onSelfHeroData();
    chat().pushSystemMessage("news");
    pressSwitch();

    std::vector<const Node*> parts{panel(HudPanel::UserHead).firstChild(), panel(HudPanel::Marquee).firstChild(),
                                   game->find("mSwitch")};
    for (const Button* button : game->findAll<Button>()) {
        if (button->name().find("BtnCallBack") != std::string::npos && button->tag() >= 0) parts.push_back(button);
    }
    // Guards the filter above: if it matched too few buttons, the checks below would pass without
    // testing much.
    EXPECT_GE(parts.size(), 3u + 20 + 9 + 3);

    const Rect screen({}, director().visibleSize());
    for (const Node* part : parts) {
        const Rect box = part->worldBox();
        // Two opposite corners are enough, since the boxes and the screen are upright rectangles.
        for (const Vec2 corner : {box.origin, Vec2(box.maxX(), box.maxY())}) {
            EXPECT_TRUE(screen.contains(corner) && !part->isClippedAt(corner)) << part->name();
        }
        for (const Node* other : parts) {
            // A part always meets its own box, so it is left out of the comparison with itself.
            EXPECT_TRUE(part == other || !box.intersects(other->worldBox())) << part->name() << ", " << other->name();
        }
    }
}

// The shapes are 4:3, 16:9 and 20:9, from nearly square to very wide.
INSTANTIATE_TEST_SUITE_P(Hud, HudOnScreen, testing::Values(Size(1024, 768), Size(1280, 720), Size(2400, 1080)));

}  // namespace
}  // namespace qiv
