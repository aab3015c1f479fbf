/*
 * Sets up the game around a given host and follows the application's life from launch to exit. The
 * constructor installs the host, onLaunch connects the services and opens the login scene, and the
 * background and foreground calls pause and resume animation and sound.
 */
#include "app/GameApplication.h"

#include "app/GameHostEvents.h"
#include "app/Handlers.h"
#include "app/Lifecycle.h"
#include "app/Scenes.h"
#include "app/Windows.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "handlers/WebHandlers.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerClient.h"
#include "scene/CSceneManager.h"
#include "services/GameConfiguration.h"
#include "services/SoundManager.h"
#include "ui/CPanelManager.h"

namespace qiv {
namespace {

/// Hands the lower folders what they need of the higher ones.
void wireUp() {
    GameServerClient& client = GameServerClient::getInstance();
    client.setHandlers(replyHandlers());
    // The account is read at each call, so the client sees the player's current one, not that of
    // launch time.
    client.setAccountSource([] { return player().account; });
    client.setWaitingView([](bool shown) {
        CPanelManager& panels = CPanelManager::getInstance();
        shown ? panels.openWaitingPanel() : panels.closeWaitingPanel();
    });
    installLogoutSteps();
    HttpManager::sharedManager().setModel(webHandlers());
    installWindows();
    registerScenes();
}

}  // namespace

// Fixes the design height and lets the width follow the screen's shape: 1920 by 1080 gives a scale
// of 1.40625 and a width of about 1365.
void fitDesignSizeToScreen() {
    constexpr float kDesignHeight = 768;
    const Size screen = director().screenSize();
    director().setDesignSize({screen.width / (screen.height / kDesignHeight), kDesignHeight});
}

GameApplication::GameApplication(std::unique_ptr<Host> host, const std::string& server) {
    setHost(std::move(host));
    setHostEvents(std::make_unique<GameHostEvents>());
    if (!server.empty()) GameConfiguration::sharedConfig().overrideServerAddr(server);
}

GameApplication::~GameApplication() {
    audio().stopMusic();
    GameServerClient::getInstance().stopGameServerClient();
    GameServerClient::getInstance().destroyGameServerClient();
}

bool GameApplication::onLaunch() {
    seedRandom(static_cast<std::uint32_t>(wallClock()));
    fitDesignSizeToScreen();
    // Scenes, windows and reply handlers are registered before the client starts and the login
    // scene opens.
    wireUp();
    if (!GameServerClient::getInstance().initGameServerClient()) {
        director().showMessageBox("can not connect server!", "error");
        // Leaves before a scene is opened or the frame and touch hooks are set.
        return false;
    }
    CSceneManager::getInstance().switchScene(SceneTypeId::Login);
    director().setFrameHook(&GameServerClient::doNetwork);
    input().setTouchHook(&CSceneManager::onFullscreenTouch);
    return true;
}

void GameApplication::onEnterBackground() {
    director().stopAnimation();
    SoundManager::sharedManager().pause();
    wasInBackground = true;
}

void GameApplication::onEnterForeground() {
    director().startAnimation();
    SoundManager::sharedManager().resume();
    // Reading the flag also clears it, so the pause shows once per return, and not when no
    // background call came before.
    if (std::exchange(wasInBackground, false)) host().showPause();
}

}  // namespace qiv
