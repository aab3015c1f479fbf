/*
 * Drives the scene manager through notes, as the rest of the game does, and checks which scene,
 * dialog or heads-up panel results. Bare layers stand in for the main and fight scenes, and probes
 * that write down their calls stand in for the panels. A switch takes several frames, so many
 * cases place an event before, within or after those frames and expect the same outcome.
 */
#include "model/manager/ChatManager.h"
#include "model/manager/FlowerManager.h"
#include "network/GameServerClient.h"
#include "scene/CSceneManager.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialogManager.h"
#include "ui/CErrorDialog.h"
#include "util/Notes.h"

#include "tests/support/JourneyTest.h"

namespace qiv {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Answers the calls of every kind of heads-up panel, and notes them.
struct Probe final : Node {
    // Both factory names are offered because the kinds of panel are created through different
    // ones.
    static Ref<Probe> createPanel() { return make<Probe>(); }
    static Ref<Probe> createDialog() { return make<Probe>(); }

    // Writes "show" or "hide", with "!" for a change without animation, and a space behind each
    // call, so that the string keeps the order too.
    void showPanel(bool show, bool quick) { calls += fmt::format("{}{} ", show ? "show" : "hide", quick ? "!" : ""); }
    void AddChatItem(ChatChannelId channel, const std::string&) {
        calls += fmt::format("{} ", static_cast<int>(channel));
    }
    void AddNoticeContent(const std::string&) { calls += "notice "; }
    void AddFlowers(int flower) { calls += fmt::format("flower{} ", flower); }

    std::string calls;
};

struct SceneManager : test::JourneyTest {
    void SetUp() override {
        launch();
        scenes().registerScene<Layer>(SceneTypeId::Main);
        scenes().registerScene<Layer>(SceneTypeId::Fight);
        scenes().clear();
        scenes().registerPanel<HudPanel::ChatWindow, Probe>();
        scenes().registerPanel<HudPanel::ChatStrip, Probe>();
        scenes().registerPanel<HudPanel::NavMenu, Probe>();
        scenes().registerPanel<HudPanel::Marquee, Probe>();
        scenes().registerPanel<HudPanel::Flowers, Probe>();
    }

    static CSceneManager& scenes() { return CSceneManager::getInstance(); }
    static CDialogManager& dialogs() { return CDialogManager::getInstance(); }
    // The panel must exist by now, as its pointer is used unchecked.
    static const std::string& calls(HudPanel which) { return scenes().getPanel<Probe>(which)->calls; }

    // Counts shown nodes only, so an animation that has been removed or replaced counts as 0.
    auto count(std::string_view name) {
        return std::ranges::count_if(game->shownNodes(), [name](const Node* node) { return node->hasName(name); });
    }
};

TEST_F(SceneManager, TheDisconnectBoxSurvivesASwitchWheneverItOpens) {
    // Round -1 loses the connection before the switch is asked for, round 0 right after, and
    // rounds 1 to 3 that many frames into it.
    for (int frames = -1; frames < 4; ++frames) {
        SCOPED_TRACE(frames);
        if (frames < 0) post(note::NETWORK_CLOSE, 8);
        post(note::ENTER_MAINSCENE);
        for (int i = 0; i < frames; ++i) game->step();
        if (frames >= 0) post(note::NETWORK_CLOSE, 8);
        game->waitForScene(SceneTypeId::Main);

        ASSERT_THAT(game->findAll<CErrorDialog>(), SizeIs(1));
        game->tap("onConfirm");
        game->waitForScene(SceneTypeId::Login);
        EXPECT_THAT(game->findAll<CErrorDialog>(), SizeIs(0));
        // Puts the flag back, so that the next round's loss counts again as one the client did not
        // cause.
        GameServerClient::getInstance().closedByClient = false;
    }
}

TEST_F(SceneManager, WindowsClosedBeforeOrDuringASwitchStayClosed) {
    confirmThen("Before?", [] {});
    // The request itself closes the first question. The second opens while the switch is under way
    // and is closed by hand, and the new scene must not bring it back.
    post(note::ENTER_MAINSCENE);
    EXPECT_FALSE(dialogs().alertDialog());
    confirmThen("Meanwhile?", [] {});
    game->step();
    EXPECT_TRUE(game->sees("Loading..."));
    dialogs().closeAlertDialog();
    game->waitForScene(SceneTypeId::Main);
    EXPECT_THAT(game->findAll<CAlertDialog>(), SizeIs(0));
}

TEST_F(SceneManager, TheLastRequestWinsWheneverItComes) {
    for (int frames = 0; frames < 4; ++frames) {
        post(note::ENTER_MAINSCENE);
        // As a reply's handler would: within the frame, before the timers.
        int frame = 0;
        director().setFrameHook([&] {
            if (frame++ == frames) post(note::ENTER_FIGHTSCENE);
        });
        game->wait(0.2f);
        // The hook refers to this round's local variables, so it has to go before they do.
        director().setFrameHook(nullptr);
        EXPECT_EQ(game->scene(), SceneTypeId::Fight) << frames;
    }
}

TEST_F(SceneManager, ADisconnectionIsWordedByItsStatusUnlessTheClientCausedIt) {
    for (const auto& [status, words] :
         {std::pair{7, "was lost"}, {8, "was lost"}, {4, "cannot be reached"}, {0, "network error"}}) {
        post(note::NETWORK_CLOSE, status);
        EXPECT_TRUE(game->sees(words)) << status;
    }
    // An invalid session is the client's own reason to disconnect. The loss reported next opens no
    // box, and the game is back at the login.
    post(note::SDKPRAXO_SESSION_INVALID);
    post(note::NETWORK_CLOSE, 7);
    EXPECT_FALSE(dialogs().errorDialog());
    EXPECT_EQ(game->scene(), SceneTypeId::Login);
}

TEST_F(SceneManager, TheMenuAndTheChatStripTakeTurns) {
    // The last digit says whether the menu shows, and a leading 1 makes the change quick: 10 hides
    // at once, 1 shows with animation. The chat strip does the opposite each time.
    for (const int code : {10, 11, 1, 0}) post(note::NAVMENU_SHOW, code);
    EXPECT_EQ(calls(HudPanel::NavMenu), "hide! show! show hide ");
    EXPECT_EQ(calls(HudPanel::ChatStrip), "show! hide! hide show ");
}

TEST_F(SceneManager, ChatLinesReachTheirPanelsWhichLastUntilTheLogout) {
    ChatManager::sharedManager().pushChatMessage({.channel = ChatChannelId::Guild, .text = "Hello"});
    FlowerManager::sharedManager().pendingFlower = 0;
    ChatManager::sharedManager().pushChatMessage({.channel = ChatChannelId::System, .text = "Hear ye"});
    // Both lines are waiting when this note arrives, and each reaches the window and the strip
    // once. The numbers 1 and 3 in the expectations are the guild and system channels; only the
    // system line also becomes a notice.
    post(note::NEW_MESSAGE);

    scenes().addMoveNoticePanel(*director().runningScene());
    post(note::ENTER_FIGHTSCENE);
    game->waitForScene(SceneTypeId::Fight);
    // The same marquee moves on to the new scene: its record still holds the notice from before
    // the switch. Logging out is what discards it.
    scenes().addMoveNoticePanel(*director().runningScene());
    EXPECT_TRUE(scenes().getPanel(HudPanel::Marquee)->isRunning());
    EXPECT_EQ(calls(HudPanel::ChatWindow), "1 3 ");
    EXPECT_EQ(calls(HudPanel::ChatStrip), "1 3 ");
    EXPECT_EQ(calls(HudPanel::Marquee), "notice ");
    EXPECT_EQ(calls(HudPanel::Flowers), "flower0 ");

    scenes().logOut();
    EXPECT_FALSE(scenes().getPanel(HudPanel::Marquee));
}

TEST_F(SceneManager, OneOfEachAnimationPlaysAtATime) {
    // The second task animation displaces the first, while the path animation is of another kind
    // and stays beside it. Asking for the path twice still gives one.
    post(note::TASK_ACCEPTED);
    post(note::TASK_FINISH);
    post(note::UPDATE_FIND_PATH, 1);
    post(note::UPDATE_FIND_PATH, 1);
    EXPECT_EQ(count("accept_task_ani"), 0);
    EXPECT_EQ(count("finish_task_ani"), 1);
    // The finish animation ends by itself within this time. The path animation runs until a note
    // without a code stops it.
    game->wait(3);
    EXPECT_EQ(count("finish_task_ani"), 0);
    EXPECT_EQ(count("find_path_ani"), 1);

    post(note::ENTER_MAINSCENE);
    // Asked for during the switch, the animation does not carry over into the new scene, but it
    // can be started again there.
    post(note::UPDATE_FIND_PATH, 1);
    game->waitForScene(SceneTypeId::Main);
    EXPECT_EQ(count("find_path_ani"), 0);
    post(note::UPDATE_FIND_PATH, 1);
    EXPECT_EQ(count("find_path_ani"), 1);
    post(note::UPDATE_FIND_PATH);
    EXPECT_EQ(count("find_path_ani"), 0);
}

TEST_F(SceneManager, TheLogoLeadsToTheLoginAndAnUnknownTypeNowhere) {
    scenes().switchScene(SceneTypeId::Logo);
    game->waitForScene(SceneTypeId::Logo);
    game->waitForScene(SceneTypeId::Login, 2.2f);

    // The manager has no scene for this number. It logs an assertion and leaves no scene waiting
    // to be shown.
    scenes().createScene(SceneTypeId{7}, true);
    EXPECT_THAT(test::takeLog(LogLevel::Assertion), ElementsAre(testing::HasSubstr("need add this scene type")));
    EXPECT_FALSE(director().nextScene());
}

}  // namespace
}  // namespace qiv
