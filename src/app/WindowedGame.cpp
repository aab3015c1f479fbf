#include "app/WindowedGame.h"

#include <fmt/core.h>

#include <cstdio>
#include <thread>

#include "engine/Renderer.h"
#include "scene/CSceneManager.h"

namespace qiv {

WindowedGame::WindowedGame(const LaunchOptions& options, std::unique_ptr<Host> host) : untilDrawn_(options.untilDrawn) {
    options.useFolders();
    window_ = Window::open("qiv", options.size);
    if (!window_) throw LaunchError("the game needs a display; qiv-drive runs it without one");
    application_ = std::make_unique<GameApplication>(std::move(host), options.server);
    if (!application_->onLaunch()) throw LaunchError("the game could not start");
}

void WindowedGame::run() {
    if (!untilDrawn_) return window_->run(*application_);
    // A frame that is shown after a step that began with the login screen on it shows that screen.
    for (bool drawn = false; !drawn;) {
        const CSceneManager& scenes = CSceneManager::getInstance();
        const bool loginShown = !scenes.isSwitching() && scenes.currentSceneType() == SceneTypeId::Login;
        const int presents = director().renderer()->presentCount();
        if (!frame()) return;
        drawn = loginShown && director().renderer()->presentCount() > presents;
        if (!drawn) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    fmt::print("drawn\n");
    std::fflush(stdout);
    director().quit();
}

bool WindowedGame::frame() {
    if (!director().isQuitting()) window_->frame(*application_);
    return !director().isQuitting();
}

}  // namespace qiv
