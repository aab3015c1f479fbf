/*
 * Plays the system menu, the settings window, the notice board and the resource pack's download,
 * mostly by tapping nodes by name and reading what is shown afterwards. The System fixture adds
 * the taps that lead through the menu. Tests check the screen together with the shared state
 * behind it, such as userDefaults(), SoundManager and GameConfiguration. To make a load fail they
 * point the configured server address at a path that serves nothing, and a retry needs the address
 * put back first.
 */
#include "engine/Files.h"
#include "engine/Settings.h"
#include "host/Host.h"
#include "scene/CSceneManager.h"
#include "services/GameConfiguration.h"
#include "services/SoundManager.h"
#include "tests/support/JourneyTest.h"
#include "tools/drive/HeldPack.h"
#include "ui/CAlertDialog.h"
#include "ui/CPanelManager.h"
#include "ui/widgets/ChoiceBox.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

struct System : test::JourneyTest {
    void tapInMenu(std::string_view button) {
        // The menu may be folded or open already. mSwitch is tapped just when the button cannot be
        // found, so the helper works from either state.
        if (!game->find(button)) game->tap("mSwitch");
        game->wait(0.3f);
        game->tap(button);
        game->wait(0.5f);
    }
    void openSettings() { tapInMenu("mColBtn1"); }
    void openWorldMap() { tapInMenu("mColBtn2"); }

    // One entry for each shown choice box, in the order findAll() gives them. The expected vectors
    // rely on that order: hiding others comes first, then music, then effects.
    std::vector<bool> ticks() {
        std::vector<bool> ticks;
        for (const ChoiceBox* box : game->findAll<ChoiceBox>()) ticks.push_back(box->getChecked());
        return ticks;
    }
};

TEST_F(System, SettingsTakeEffectAtOnceAndAreShownAgain) {
    logIn();
    ASSERT_TRUE(game->sees("Willow"));
    openSettings();
    EXPECT_EQ(ticks(), (std::vector{false, true, true}));

    game->tapText(tr("SYSTEMSETUP_HIDEPLAYER_TEXT"));
    game->tapText(tr("SYSTEMSETUP_BGMUSIC_TEXT"));
    EXPECT_EQ(std::ranges::count(game->texts(), "Willow"), 0);
    EXPECT_TRUE(userDefaults().getBool("HIDE_OTHERS"));
    EXPECT_TRUE(SoundManager::sharedManager().isMusicMute());
    EXPECT_FALSE(SoundManager::sharedManager().isEffectMute());

    game->tap("OnClickAboutBtnCallBack");
    EXPECT_EQ(dialogs().openDialogs(), std::vector{DialogTypeId::About});
    game->tap("OnClickKnowBtnCallBack");
    openSettings();
    EXPECT_EQ(ticks(), (std::vector{true, false, true}));
}

TEST_F(System, SwitchingCharacterAsksFirstAndStartsAfresh) {
    logIn();
    openSettings();
    game->tap("OnClickRoleSelectCallBack");
    game->tap("mCancelBtn");
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::SystemSet));

    game->tap("OnClickRoleSelectCallBack");
    game->tap("mConfirmBtn");
    game->waitForScene(SceneTypeId::Login);
    // The client leaves the server on purpose here, so the closed connection must not be reported
    // as an error.
    EXPECT_EQ(server().connectionCount(), 0u);
    EXPECT_FALSE(dialogs().errorDialog());

    game->enterWorld();
    openSettings();
    EXPECT_TRUE(dialogs().isOpen(DialogTypeId::SystemSet));
}

TEST_F(System, TheHostSwitchesTheAccountOnceTheLoginSceneIsOnItsWay) {
    struct Channel : Host {
        // Notes at the moment of the call whether a scene switch is already under way.
        void switchAccount() override { whileSwitching.push_back(CSceneManager::getInstance().isSwitching()); }
        std::vector<bool> whileSwitching;
    };
    logIn();
    setHost(std::make_unique<Channel>());
    openSettings();
    game->tap("OnClickSwithAccountBtnCallBack");
    game->tap("mConfirmBtn");
    game->waitForScene(SceneTypeId::Login);
    // A single true entry shows both that the call came once and that it came during the switch.
    // The cast holds because this test installed a Channel as the host.
    EXPECT_EQ(static_cast<Channel&>(host()).whileSwitching, std::vector{true});
}

TEST_F(System, TheNoticeBoardShowsTheWebServersPageFromItsTop) {
    logIn();
    // The key's caption, below its picture, is part of it.
    game->tap(game->find("mNGKeyBtn8")->convertToWorld({34, -6}));
    EXPECT_TRUE(game->comesToSee("Welcome to Willow Creek"));
    EXPECT_FALSE(game->find("mLoadEffect"));

    std::string page = "top";
    // Forty lines in between make the page longer than its view, so a page that opens at its top
    // cannot show the bottom.
    for (int line = 0; line < 40; ++line) page += "<br>middle";
    post(note::NOTICE_CHANGE, page + "<br>bottom");
    EXPECT_TRUE(game->sees("top"));
    EXPECT_FALSE(game->sees("bottom") || game->sees("Welcome to Willow Creek"));
    game->tap("OnClickKnowBtnCallBack");

    // No page comes from this address, so the loading effect is still there a second later.
    GameConfiguration::sharedConfig().overrideServerAddr(server().webAddress() + "nowhere/");
    game->tap("mNGKeyBtn8");
    game->wait(1);
    EXPECT_TRUE(game->find("mLoadEffect"));
}

TEST_F(System, TheDriverInstallsThePackOnlyOnceItIsUnpacked) {
    launch("veteran", {.hasResourcePack = false});
    // The frames do not wait for this download, which comes in full only a while after the install has begun.
    const auto pack = HeldPack::forTheGame(*game);
    // The thread uses pack by reference and so must be declared after it: locals are destroyed in
    // reverse order, and a jthread joins in its destructor.
    const std::jthread release([&pack] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        pack->letGo();
    });
    game->installResourcePack();
    EXPECT_FALSE(GameConfiguration::sharedConfig().isDownloading());
    EXPECT_TRUE(files().fullPath("packs/level_30.txt"));
    EXPECT_THAT(test::takeLog(LogLevel::Error), testing::IsEmpty());
}

TEST_F(System, AFailedDownloadCanBeTriedAgain) {
    logIn("veteran", {.hasResourcePack = false});
    GameConfiguration& configuration = GameConfiguration::sharedConfig();
    // Set before the offer is confirmed, so that the first download fails.
    configuration.overrideServerAddr(server().webAddress() + "nowhere/");
    // The world offers the pack by itself.
    ASSERT_TRUE(game->waitUntil([] { return dialogs().alertDialog() != nullptr; }));
    game->tap("mConfirmBtn");
    ASSERT_TRUE(dialogs().alertDialog());
    EXPECT_EQ(dialogs().alertDialog()->message(), tr("ERROR_DOWNLOAD_FILE_1"));
    EXPECT_FALSE(dialogs().isOpen(DialogTypeId::LevelDownload));
    game->tap("mConfirmBtn");
    EXPECT_FALSE(dialogs().alertDialog());

    configuration.overrideServerAddr(server().webAddress());
    openWorldMap();
    // Without the pack the map stays closed and a new offer comes up instead, which the next tap
    // accepts.
    EXPECT_FALSE(CPanelManager::getInstance().isOpen(PanelSlot::Worldmap));
    game->tap("mConfirmBtn");
    EXPECT_TRUE(shows("DOWNLOAD_LEVEL_SUCCESS"));
    EXPECT_TRUE(files().fullPath("packs/level_30.txt"));

    openWorldMap();
    EXPECT_TRUE(CPanelManager::getInstance().isOpen(PanelSlot::Worldmap));
}

}  // namespace
}  // namespace qiv
