#pragma once

#include "app/GameApplication.h"
#include "app/LaunchOptions.h"
#include "engine/Window.h"

namespace qiv {

/// Shuts the engine down when it ends.
struct EngineLifetime {
    ~EngineLifetime() { shutDownEngine(); }
};

/// The game in its window, from the launch until everything is taken down again.
class WindowedGame {
public:
    /// Throws `LaunchError`. `probe` as for `Window::open`.
    WindowedGame(const LaunchOptions& options, std::unique_ptr<Host> host, const RendererProbe& probe = {});

    /// Plays until the player or the host ends the game, or with `untilDrawn` until the login screen is shown, or
    /// with `standSeconds` until the login screen and the town have stood still that long.
    void run();
    /// For a host with a loop of its own: makes the frames that are due. False once the game has ended.
    bool frame();

    Application& application() { return *application_; }

private:
    /// Makes frames until one that shows the login screen has been presented; false when the game ends first.
    bool showLogin();
    void stand(float seconds);

    EngineLifetime engine_;  ///< First, so that the engine outlives the rest, also when the launch fails.
    std::unique_ptr<Window> window_;
    std::unique_ptr<GameApplication> application_;
    bool untilDrawn_ = false;
    std::optional<float> standSeconds_;
};

}  // namespace qiv
