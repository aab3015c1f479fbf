/*
 * Takes the game from its login screen through server choice, accounts, character creation, lost
 * connections and the return from the background. The tests press the real controls and then
 * compare the screen with the client's state and with the development server running in the same
 * process. A Channel can stand in for the host platform when a test must decide which account is
 * logged in, and a loopback peer or a fake web server when a reply has to be silent, strange or
 * missing. Connections and lists arrive over several frames, so such steps wait for a condition
 * before they go on.
 */
#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/controls/Button.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/GameServerClient.h"
#include "network/HttpManager.h"
#include "protocol/UserMessages.h"
#include "scene/login/CDialog_SelectServer.h"
#include "scene/login/LoginScene.h"
#include "services/GameConfiguration.h"
#include "services/SoundManager.h"
#include "services/TextHintManager.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/I18N.h"
#include "util/Notes.h"

#include "tests/support/FakeWebServer.h"
#include "tests/support/JourneyTest.h"
#include "tests/support/Loopback.h"

namespace qiv {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr std::string_view kEnter = "OnClickEnterGameBtnCallBack";

GameServerClient& client() {
    return GameServerClient::getInstance();
}

/// A channel whose account the test decides, and which notes what it is asked.
struct Channel final : Host {
    bool isLogined() override { return account.has_value(); }
    std::optional<std::string> getLoginUIN() override { return account; }
    void login() override { calls.emplace_back("login"); }
    void showPause() override { calls.emplace_back("showPause"); }
    // The file's name is noted rather than the call's. Nothing plays and no end is reported, so a
    // test must call videoStopped() itself.
    void playVideo(std::string_view file) override { calls.emplace_back(file); }

    // Unset means that nobody is logged in. An empty string counts as logged in but without a
    // usable account, which is a separate case for the login screen.
    std::optional<std::string> account;
    std::vector<std::string> calls;
};

struct Login : test::JourneyTest {
    Channel& launchInChannel() {
        auto made = std::make_unique<Channel>();
        // The reference is taken before the pointer is moved into the game. The game owns the
        // channel from then on, so the reference must not be used after game is reset or launched
        // anew.
        Channel& channel = *made;
        game.emplace(LaunchOptions{.size = {1024, 768}}, devserver::Options{.livelyBots = false}, std::move(made));
        return channel;
    }

    void chooseServer(std::string_view name) {
        game->tap("OnClickEGServerBtnCallBack");
        game->tapText(name);
    }

    // at(0) throws if the login layer is not on screen, so a call from another scene fails the
    // test at once.
    LoginSceneState state() { return game->findAll<LoginLayer>().at(0)->state(); }
    std::string frameOf(std::string_view member) { return game->find<Sprite>(member)->frame()->name; }
    std::string typedName() { return game->findAll<EditBox>().at(0)->text(); }
};

TEST_F(Login, ANewAccountGoesThroughServerChoiceAndCreationToItsData) {
    launch("anna", {.screen = {1280, 720}});
    // The width follows the shape of the screen at a height of 768: 768 * 1280 / 720 = 1365.33.
    EXPECT_NEAR(director().visibleSize().width, 1365.33f, 0.01f);
    EXPECT_TRUE(game->sees("Cloudrest Peak") && game->find("mNewServer") && !game->find("mHotServer"));
    chooseServer("Willow Creek");
    EXPECT_TRUE(game->findAll<CDialog_SelectServer>().empty());
    EXPECT_TRUE(game->sees("Willow Creek") && game->find("mHotServer") && !game->find("mNewServer"));

    game->tap(kEnter);
    game->waitForScene(SceneTypeId::CreateCharacter);
    EXPECT_EQ(client().currentServerId, 1);
    EXPECT_EQ(frameOf("mNameIcon"), "mo_female.png");
    const std::string offered = typedName();
    EXPECT_FALSE(offered.empty());
    // The offered name must survive this change of head, or a player would lose it while looking
    // around.
    game->tap("mIcon4");
    EXPECT_EQ(typedName(), offered);

    // Several heads are tapped in turn and the last one counts: mIcon3 decides the portrait here
    // and the heroId of 4 checked at the end.
    for (const int head : {0, 1, 2, 5, 3}) game->tap(fmt::format("mIcon{}", head));
    EXPECT_EQ(frameOf("mNameIcon"), "yao_male.png");
    EXPECT_TRUE(game->find("mSpriteYaoProp") && game->find("mSelectYao") && !game->find("mSpriteMoProp"));

    // This name is refused as already in use. The scene has to stay open and accept a second
    // attempt.
    game->fillIn("mNameNode", "Master Yun");
    game->tap("CreateBtnClick");
    EXPECT_TRUE(shows("STRING_CREATEROLE_SAME"));
    game->fillIn("mNameNode", "小虎");
    game->tap("CreateBtnClick");
    game->waitForScene(SceneTypeId::Main);
    EXPECT_EQ(player().nickName, "小虎");
    EXPECT_EQ(player().heroId, 4);
    EXPECT_EQ(player().userCode, account().code);
    EXPECT_EQ(player().mainHeroLevel(), 1);
}

TEST_F(Login, LeavingCreationLogsOutQuietly) {
    launch("anna");
    game->tap(kEnter);
    game->waitForScene(SceneTypeId::CreateCharacter);
    game->tap("mLeaveBtn");
    game->waitForScene(SceneTypeId::Login);
    // The server needs a moment to notice that the connection was closed.
    game->wait(0.1f);
    EXPECT_EQ(server().connectionCount(), 0u);
    // The player left by choice, so the closed connection must not be reported as a lost one.
    EXPECT_FALSE(CDialogManager::getInstance().errorDialog());
}

TEST_F(Login, ADeadPortShowsTheErrorBox) {
    launch();
    // The peer obtains a free port and then stops listening, which leaves a port number where
    // nobody answers.
    test::LoopbackPeer peer;
    const std::uint16_t port = peer.port();
    peer.stopListening();
    client().addServerList({.id = 9, .name = "Dead", .ip = "127.0.0.1", .port = port});

    game->tap(kEnter);
    EXPECT_TRUE(game->sees("The server cannot be reached"));
    // The back key must not raise the question about leaving over the error box. The box itself
    // stays, as the next tap on its button needs it.
    game->back();
    EXPECT_FALSE(CDialogManager::getInstance().alertDialog());
    game->tap("onConfirm");
    EXPECT_FALSE(CDialogManager::getInstance().errorDialog());
    chooseServer("Willow Creek");
    game->enterWorld();
}

TEST_F(Login, AServerThatIsNotOpenIsMarkedInTheListAndItsRefusalStandsWhereNothingCoversIt) {
    launch();
    // The refusal is read off the screen: it stands as long as the choice does, and nothing lies over it.
    const auto refusalStands = [this](std::string_view key, const Node* window) {
        const Label* refusal = game->find<Label>("mRefusal");
        if (!refusal || refusal->text() != tr(key)) return testing::AssertionFailure() << "unseen";
        // The labels on screen are checked against one another, while buttons and the given window
        // are checked against the whole band kept for the refusal. A failure carries the reason in
        // its message.
        const Rect band = game->find("mRefusalNode")->worldBox();
        std::vector<const Label*> texts;
        for (const Label* label : game->findAll<Label>()) texts.push_back(label);
        if (const auto pairs = test::overlapping(texts); !pairs.empty()) return testing::AssertionFailure() << pairs[0];
        for (const Button* button : game->findAll<Button>()) {
            if (button->worldBox().intersects(band)) return testing::AssertionFailure() << "a button";
        }
        if (window && window->worldBox().intersects(band)) return testing::AssertionFailure() << "a window";
        return testing::AssertionSuccess();
    };

    game->tap("OnClickEGServerBtnCallBack");
    // The map sorts by name, so the expected marks can be listed alphabetically whatever the order
    // of the panels. A server shown twice fills the same entry, and a hidden mark counts as an
    // empty text.
    std::map<std::string, std::string> marks;
    for (const CDialog_Server_Panel* panel : game->findAll<CDialog_Server_Panel>()) {
        const auto* mark = panel->findByName("mServerState");
        marks[client().getServerName(panel->serverId())] =
            mark && mark->isShown() ? dynamic_cast<const Label*>(mark)->text() : "";
    }
    EXPECT_THAT(marks, ElementsAre(Pair("Cloudrest Peak", ""), Pair("Hidden Valley", tr("SELECTSERVER_UNPUBLISHED")),
                                   Pair("Old Harbour", tr("SELECTSERVER_MAINTAINING")), Pair("Willow Creek", "")));
    game->tapText("Old Harbour");

    // On the first press, at once, and long after.
    game->tap(kEnter);
    EXPECT_TRUE(refusalStands("ERROR_SERVER_MAINTAINING", nullptr));
    game->wait(5);
    EXPECT_TRUE(refusalStands("ERROR_SERVER_MAINTAINING", nullptr));
    // Over the account's row as well, and over the window of a typed account.
    game->tap("OnClickEGAccountBtnCallBack");
    EXPECT_FALSE(game->find("mRefusal")) << "a new group, a new start";
    game->tap("OnClickLACancelBtnCallBack");
    ASSERT_EQ(state(), LoginSceneState::EnterGame);
    game->tap(kEnter);
    EXPECT_TRUE(refusalStands("ERROR_SERVER_MAINTAINING", nullptr));
    game->tap("OnClickEGAccountBtnCallBack");
    game->fillIn("mLAAccountNode", "veteran");
    game->fillIn("mLAPasswordNode", "secret");
    game->tap("OnClickLALoginBtnCallBack");
    EXPECT_TRUE(refusalStands("ERROR_SERVER_MAINTAINING", game->find("mLoginAccountNode")));
    game->tap("OnClickLACancelBtnCallBack");

    chooseServer("Hidden Valley");
    EXPECT_FALSE(game->find("mRefusal")) << "another choice";
    game->tap(kEnter);
    EXPECT_TRUE(refusalStands("ERROR_SERVER_UNPUBLISH", nullptr));
    // With no server left to choose, the same button must give a different refusal.
    client().clearServerList();
    game->tap(kEnter);
    EXPECT_TRUE(refusalStands("ERROR_SELECTSERVER", nullptr));
    // All the refusals so far were decided by the client; none of the presses opened a connection.
    EXPECT_EQ(server().connectionCount(), 0u);
    EXPECT_TRUE(TextHintManager::sharedManager().pendingTexts().empty()) << "said once, where it stands";

    HttpManager::sharedManager().requestServerlist();
    // The list arrives later, over HTTP. The following wait gives the screen time to react and
    // take the refusal down.
    ASSERT_TRUE(game->waitUntil([] { return !client().serverList().empty(); }, 5));
    game->wait(0.1f);
    EXPECT_FALSE(game->find("mRefusal")) << "a server to choose";
}

TEST_F(Login, EnterWorksAgainAfterARefusal) {
    Channel& channel = launchInChannel();
    game->tap(kEnter);
    // The first call comes from the launch, the second from the press: without an account, the
    // button asks the channel to log in again.
    EXPECT_THAT(channel.calls, ElementsAre("login", "login"));
    EXPECT_EQ(server().connectionCount(), 0u);

    channel.account = "";
    game->tap(kEnter);
    EXPECT_TRUE(shows("ERROR_LOGIN_CLIENT_1"));

    channel.account = "anna";
    game->tap(kEnter);
    game->waitForScene(SceneTypeId::CreateCharacter);
    EXPECT_FALSE(CDialogManager::getInstance().errorDialog());
    EXPECT_EQ(channel.calls.back(), "kcvideo.mp4");
    // The music stays silent while the video runs and starts when the host reports its end.
    EXPECT_EQ(audio().currentMusic(), "");
    hostEvents().videoStopped();
    EXPECT_EQ(audio().currentMusic(), SoundManager::g_szNormalMusic);
}

TEST_F(Login, ARefusalOfAKindThisClientDoesNotKnowIsToldOnTheLoginScreen) {
    launch();
    // This peer plays the server by hand, so that it can send a reply the development server would
    // not.
    test::LoopbackPeer newer;
    client().addServerList({.id = 9, .name = "Newer", .ip = test::LoopbackPeer::kHost, .port = newer.port()});
    client().addLastServerId(9);
    game->tap(kEnter);
    ASSERT_TRUE(game->waitUntil([] { return gameChannel() && !gameChannel()->isConnectUnderWay(); }, 5));
    // The frames after the connection send the login.
    game->wait(0.1f);
    newer.accept();
    // The length that leads the login request, then the rest of it.
    const test::Bytes head = newer.read(4);
    // The next line indexes these four bytes, so a short read must stop here. They hold the length
    // with the lowest byte first and count themselves: 20, 0, 0, 0 would leave 16 bytes to read.
    ASSERT_EQ(head.size(), 4u);
    (void)newer.read((head[0] | head[1] << 8 | head[2] << 16 | head[3] << 24) - head.size());
    // The value 9 stands for a result that the client has no text for.
    newer.write(encode(LoginReply{LoginResult{9}}));

    EXPECT_TRUE(shows("STRING_ERROR_UNKNOWN"));
    // The waiting panel must go as well, or it would stay over the login screen after the refusal.
    EXPECT_FALSE(CPanelManager::getInstance().isOpen(PanelSlot::Waiting));
    EXPECT_EQ(game->scene(), SceneTypeId::Login);
    EXPECT_FALSE(CDialogManager::getInstance().errorDialog());
}

TEST_F(Login, ADroppedConnectionLeadsBackToALoginThatWorks) {
    logIn();
    int objectsAtLogin = 0;
    for (int round = 0; round < 3; ++round) {
        server().dropConnections();
        ASSERT_TRUE(game->comesToSee("The connection to the server was lost"));
        game->tap("onConfirm");
        game->waitForScene(SceneTypeId::Login);
        // The data of the lost login must be cleared before the next one fills it.
        EXPECT_TRUE(player().heroes.empty());

        // The first round may leave caches behind; no later one may add to them.
        game->wait(1);
        // Caches of the front screen are emptied first, so that they do not count as objects left
        // behind.
        FrontScreen::purgeCaches();
        // Rounds 0 and 1 pass without a comparison and just record their count. Round 2 is
        // measured against round 1, and a failure prints the difference.
        EXPECT_TRUE(round < 2 || RefCounted::liveCount() == objectsAtLogin) << RefCounted::liveCount() - objectsAtLogin;
        objectsAtLogin = RefCounted::liveCount();

        // Entering again proves that the login works, and also gives the next round a connection
        // to drop.
        game->enterWorld();
        EXPECT_EQ(player().mainHeroLevel(), 60);
    }
}

TEST_F(Login, RegisteringChecksTheFormInOrderAndKeepsOnlyTheName) {
    launch("");
    game->tap("OnClickEGAccountBtnCallBack");
    game->tap("OnClickLACreateAccountBtnCallBack");
    const auto submit = [&](const char* account, const char* password, const char* confirmed) {
        game->fillIn("mAccountNode", account);
        game->fillIn("mPasswordNode", password);
        game->fillIn("mConfirmPasswordNode", confirmed);
        game->tap("OnClickRegisterBtnCallBack");
    };
    // The rows show which check speaks first. In the third, both name and password are wrong and
    // the password is reported. The last two differ by one character: eleven are too many, while
    // ten pass and the name is refused instead. The length is counted in characters, since ten of
    // these take 30 bytes in UTF-8.
    const struct {
        const char *account, *password, *confirmed, *hint;
    } refusals[] = {
        {"", "secret", "secret", "LOGINSCENE_NULL_ERROR"},
        {"anna", "secret", "", "LOGINSCENE_CONFIRMPASSWORD_ERROR"},
        {"安娜", "short", "short", "LOGINSCENE_PASSWORD_ERROR"},
        {"anna", "一二三四五六七八九十a", "一二三四五六七八九十a", "LOGINSCENE_PASSWORD_ERROR"},
        {"安娜", "一二三四五六七八九十", "一二三四五六七八九十", "ERROR_INVALID_ACCOUNT"},
    };
    for (const auto& refusal : refusals) {
        submit(refusal.account, refusal.password, refusal.confirmed);
        EXPECT_TRUE(shows(refusal.hint));
        EXPECT_EQ(state(), LoginSceneState::Register);
        // The hint has to fade before the next row, as two rows in succession expect the same text
        // and an old one could pass for a new one.
        game->wait(5);
    }

    submit("anna", "secret", "secret");
    EXPECT_EQ(state(), LoginSceneState::EnterGame);
    EXPECT_EQ(game->find<Label>("mEGAccount")->text(), "anna");
    game->enterWorld();
    EXPECT_TRUE(server().world().findByLogin("anna"));
}

TEST_F(Login, ARegisteredAccountTakesThePlaceOfTheOneTheGameWasStartedWith) {
    // This account already has a character, so entering with it by mistake would show another
    // nickname than the one checked below.
    launch("veteran");
    game->tap("OnClickEGAccountBtnCallBack");
    game->tap("OnClickLACreateAccountBtnCallBack");
    game->fillIn("mAccountNode", "lotus");
    game->fillIn("mPasswordNode", "secret");
    game->fillIn("mConfirmPasswordNode", "secret");
    game->tap("OnClickRegisterBtnCallBack");
    ASSERT_EQ(state(), LoginSceneState::EnterGame);
    EXPECT_EQ(game->find<Label>("mEGAccount")->text(), "lotus");

    game->enterWorld(1, "lotus");
    EXPECT_EQ(player().account, "lotus");
    EXPECT_EQ(player().nickName, "lotus") << "a new character, not the veteran";
    EXPECT_TRUE(server().world().findByLogin("lotus"));
}

TEST_F(Login, AnAccountTypedInTakesThePlaceOfTheOneTheGameWasStartedWith) {
    launch("anna");
    game->tap("OnClickEGAccountBtnCallBack");
    game->fillIn("mLAAccountNode", "veteran");
    game->fillIn("mLAPasswordNode", "secret");
    game->tap("OnClickLALoginBtnCallBack");
    // The account from the start, anna, has no character and would lead to the creation scene.
    // Arriving here shows that the typed one was used.
    game->waitForScene(SceneTypeId::Main);
    EXPECT_EQ(player().account, "veteran");
    EXPECT_EQ(player().mainHeroLevel(), 60);
}

TEST_F(Login, ATypedAccountLogsInAndIsRemembered) {
    launch("");
    game->tap("OnClickEGAccountBtnCallBack");
    game->fillIn("mLAAccountNode", "veteran");
    game->tap("OnClickLALoginBtnCallBack");
    EXPECT_TRUE(shows("LOGINSCENE_ACCOUNTORPASSWORD_ERROR"));
    game->fillIn("mLAPasswordNode", "secret");
    // The password box must not show what was typed.
    EXPECT_FALSE(game->sees("secret"));
    game->tap("mLAAccountNode");
    // The focus is fetched anew for each key: the first Enter moves from the account to the
    // password, the second submits the form.
    for (int box = 0; box < 2; ++box) input().textFocus()->onEditKey(EditKey::Enter);
    game->waitForScene(SceneTypeId::Main);

    // The game is destroyed before the restart. The new launch names no account, so the character
    // can be reached only through what was remembered.
    game.reset();
    test::restartProcess();
    launch("");
    game->enterWorld();
    EXPECT_EQ(player().mainHeroLevel(), 60);
}

TEST_F(Login, TheServerListScrollsAndOnlyATapChooses) {
    launch();
    for (const int id : {77, 9}) client().addLastServerId(id);
    game->tap("OnClickEGServerBtnCallBack");
    for (int id = 5; id <= 13; ++id) client().addServerList({.id = id, .name = fmt::format("Realm {}", id), .type = 5});
    // The list is already open while the servers are added, so it has to be told to rebuild
    // itself.
    post(note::SERVERLIST_CHANGE);

    // 77 is not listed, yet keeps its place.
    const Node& recent = *game->find("mLastServerBg");
    ASSERT_EQ(recent.children().size(), 1u);
    // This is the second place in the row: a margin of 19, one panel's width and a gap of 16.
    // Server 9 stands there because 77 still takes the first.
    EXPECT_EQ(recent.firstChild()->position().x, 19 + recent.firstChild()->width() + 16);
    EXPECT_FALSE(game->find("mNoLastServer") || game->find("mNoServer"));
    EXPECT_TRUE(game->sees("Realm 13") && !game->sees("Willow Creek"));
    // Of a server that is both new and hot, the list shows one mark and the login screen two.
    EXPECT_FALSE(recent.findByName("mHotServer")->isVisible());
    EXPECT_TRUE(game->find("mHotServer"));

    const Vec2 middle = game->find("mScrollView")->worldBox().center();
    // A touch marks the panel under it at once, but cancelling the touch must remove the mark
    // without choosing.
    input().touchBegan(middle);
    EXPECT_TRUE(game->find("mSelectServerBtn"));
    input().touchCancelled();
    EXPECT_FALSE(game->find("mSelectServerBtn"));

    game->drag(middle, middle + Vec2{0, 150});
    game->tapText("Willow Creek");
    // Just the tapped server, 1, was added. The cancelled touch and the drag both began on the
    // list and chose nothing.
    EXPECT_THAT(client().lastServerIds(), ElementsAre(77, 9, 1));
}

TEST_F(Login, TheBackKeyAsksBeforeLeavingAndAgainTakesTheQuestionBack) {
    launch();
    game->back();
    game->tap("mCancelBtn");
    EXPECT_FALSE(director().isQuitting());
    game->back();
    ASSERT_TRUE(CDialogManager::getInstance().alertDialog());
    // With the question open, the back key closes it instead of asking a second time.
    game->back();
    EXPECT_FALSE(CDialogManager::getInstance().alertDialog());
    game->back();
    game->tap("mConfirmBtn");
    EXPECT_TRUE(director().isQuitting());
}

TEST_F(Login, TheServerListIsAnOrdinaryWindowThatOpensOnce) {
    launch();
    // The callback writes into this vector, so it is declared before the subscription and outlives
    // it.
    std::vector<std::string> heard;
    const Subscription watching =
        watchNotifications([&heard](std::string_view name, const Payload&) { heard.emplace_back(name); });
    for (int press = 0; press < 2; ++press) game->tap("OnClickEGServerBtnCallBack");
    const auto lists = game->findAll<CDialog_SelectServer>();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_FALSE(lists[0]->isModal);
    EXPECT_THAT(heard, testing::Not(testing::Contains(note::NAVMENU_SHOW)));
    EXPECT_FALSE(game->find("mSwitch"));
}

TEST_F(Login, AListThatCouldNotBeLoadedSaysSoAndChangeTriesAgain) {
    launch();
    // The web server has nothing to deliver yet, so the request fails. The old list is cleared
    // first, because otherwise there would still be servers to choose from.
    test::FakeWebServer web;
    GameConfiguration::sharedConfig().overrideServerAddr(web.url());
    client().clearServerList();
    HttpManager::sharedManager().requestServerlist();
    ASSERT_TRUE(game->waitUntil([] { return client().serverListFailed; }, 5));
    EXPECT_TRUE(game->sees(tr("LOGIN_SERVERLIST_FAILED")));

    web.serve("serverlist.php", R"([{"id":3,"name":"Jade Spring","ip":"127.0.0.1","port":1}])");
    // While the list is missing, this button asks for it again and opens no window. After it has
    // arrived, the same button opens the window as usual.
    game->tap("OnClickEGServerBtnCallBack");
    EXPECT_TRUE(game->findAll<CDialog_SelectServer>().empty());
    EXPECT_TRUE(game->comesToSee("Jade Spring"));
    EXPECT_FALSE(game->sees(tr("LOGIN_SERVERLIST_FAILED")));
    game->tap("OnClickEGServerBtnCallBack");
    EXPECT_EQ(game->findAll<CDialog_SelectServer>().size(), 1u);
}

TEST_F(Login, CancellingTheAccountKeepsTheAccountInUse) {
    launch("veteran");
    game->tap("OnClickEGAccountBtnCallBack");
    game->tap("OnClickLACancelBtnCallBack");
    EXPECT_EQ(state(), LoginSceneState::EnterGame);
    EXPECT_EQ(game->find<Label>("mEGAccount")->text(), "veteran");
}

TEST_F(Login, TheNameBoxTakesNoMoreThanTheMessageCarries) {
    launch("anna");
    game->tap(kEnter);
    game->waitForScene(SceneTypeId::CreateCharacter);
    // Two bytes a character once sent, and room for twenty.
    game->fillIn("mNameNode", "一二三四五六七八九十十一");
    EXPECT_EQ(typedName(), "一二三四五六七八九十");
    game->fillIn("mNameNode", "Mei一二三四五六七八九十");
    // The three Latin letters take one byte each and the eight others two: 3 + 16 = 19. A ninth
    // would make 21, over the limit of 20.
    EXPECT_EQ(typedName(), "Mei一二三四五六七八");
}

TEST_F(Login, TheBackgroundStopsTheGameAndTheHostHearsOfEachReturn) {
    Channel& channel = launchInChannel();
    game->wait(1);
    const Node& cloud = *game->find("mCloudSprite1");
    // This return has no departure before it and must not be passed on to the host.
    game->application().onEnterForeground();
    game->application().onEnterBackground();
    const float x = cloud.position().x;
    game->step();
    EXPECT_TRUE(audio().isPaused());

    game->application().onEnterForeground();
    game->step();
    EXPECT_FALSE(audio().isPaused());
    // The cloud moved by one step's distance although two steps ran, so the one in the background
    // did not advance the game.
    EXPECT_EQ(cloud.position().x, x + 1.5f);
    // Of the two returns, the host hears of the one that followed a departure.
    EXPECT_THAT(channel.calls, ElementsAre("login", "showPause"));
}

}  // namespace
}  // namespace qiv
