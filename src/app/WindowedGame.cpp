/*
 * Opens the game's window, launches the game in it and runs it for play, until the login screen is
 * drawn, or for a timed stand in the login screen and the town. The constructor does the whole
 * launch and throws if a part of it fails, so `run` and `frame` can rely on a window and an
 * application. The timed modes watch the scene manager to learn which screen is up, and the
 * director to learn whether the game is ending.
 */
#include "app/WindowedGame.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/Input.h"
#include "engine/Renderer.h"
#include "scene/CSceneManager.h"

namespace qiv {

namespace {

void say(std::string_view line) {
    fmt::print("{}\n", line);
    // Output to a pipe is held back in a buffer, so without the flush a program that times these
    // lines would get them late.
    std::fflush(stdout);
}

}  // namespace

WindowedGame::WindowedGame(const LaunchOptions& options, std::unique_ptr<Host> host, const RendererProbe& probe)
    : untilDrawn_(options.untilDrawn), standSeconds_(options.standSeconds) {
    // First, so that missing content is reported before a window opens, and so that the files have
    // their folders by the launch.
    options.useFolders();
    window_ = Window::open("qiv", options.size, options.rendererForcing(std::getenv(LaunchOptions::kRendererVariable)),
                           probe);
    if (!window_) throw LaunchError("the game needs a display; qiv-drive runs it without one");
    application_ = std::make_unique<GameApplication>(std::move(host), options.server);
    if (!application_->onLaunch()) throw LaunchError("the game could not start");
}

void WindowedGame::run() {
    // Looked at first, so --stand wins when --until-drawn is given too.
    if (standSeconds_) return stand(*standSeconds_);
    if (!untilDrawn_) return window_->run(*application_);
    // False means that the game is ending already, so nothing is printed.
    if (!showLogin()) return;
    say("drawn");
    director().quit();
}

bool WindowedGame::showLogin() {
    // A frame that is shown after a step that began with the login screen on it shows that screen.
    for (bool drawn = false; !drawn;) {
        const CSceneManager& scenes = CSceneManager::getInstance();
        // Read before the frame, because the frame itself may change the scene. If the login
        // screen arrives during this frame, only a later one counts.
        const bool loginShown = !scenes.isSwitching() && scenes.currentSceneType() == SceneTypeId::Login;
        const int presents = director().renderer()->presentCount();
        if (!frame()) return false;
        // A call may present nothing. If the count was 41 with the login screen up and is 42 now,
        // the screen has been shown; if it is still 41, the loop goes on.
        drawn = loginShown && director().renderer()->presentCount() > presents;
        if (!drawn) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void WindowedGame::stand(float seconds) {
    using Clock = std::chrono::steady_clock;
    // Brings the float seconds to the clock's own ticks, so that they can be added to its time
    // points.
    const auto standing = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
    const CSceneManager& scenes = CSceneManager::getInstance();
    const auto shows = [&scenes](SceneTypeId type) {
        return !scenes.isSwitching() && scenes.currentSceneType() == type;
    };
    if (!showLogin()) return;
    say("login");
    const auto loginEnds = Clock::now() + standing;
    window_->run(*application_, [&] { return Clock::now() >= loginEnds; });

    // The way in is tapped as the player would, again while it is still there: the list of servers may come late.
    constexpr auto kBetweenTaps = std::chrono::seconds(1);
    // An account without a character, or a server that refuses it, never gets there.
    constexpr auto kPatience = std::chrono::minutes(1);
    const auto givesUp = Clock::now() + kPatience;
    auto nextTap = Clock::now();
    std::optional<Vec2> pressed;
    // The condition that ends the loop also does the tapping: it presses in one call and releases
    // in the next.
    window_->run(*application_, [&] {
        // Stands before the tests that end the loop, so no press is left without its release. The
        // exchange empties `pressed`, so a press is released once.
        if (pressed) input().touchEnded(*std::exchange(pressed, std::nullopt));
        if (shows(SceneTypeId::Main) || Clock::now() >= givesUp) return true;
        // Looked up anew each time, since the button goes away with its scene.
        const Node* enter =
            shows(SceneTypeId::Login) ? director().runningScene()->findByName("OnClickEnterGameBtnCallBack") : nullptr;
        if (enter && enter->isShown() && Clock::now() >= nextTap) {
            nextTap = Clock::now() + kBetweenTaps;
            pressed = enter->worldBox().center();
            input().touchBegan(*pressed);
        }
        return false;
    });
    // Asked before the scene is, so that closing the game during the wait is not reported as a
    // failure to reach the town.
    if (director().isQuitting()) return;
    if (!shows(SceneTypeId::Main)) throw LaunchError("the game did not come into the town within a minute");
    say("town");
    const auto townEnds = Clock::now() + standing;
    window_->run(*application_, [&] { return Clock::now() >= townEnds; });
    director().quit();
}

bool WindowedGame::frame() {
    // Asked before the frame so that an ended game makes no more of them, and again afterwards
    // because this frame may have ended it.
    if (!director().isQuitting()) window_->frame(*application_);
    return !director().isQuitting();
}

}  // namespace qiv
