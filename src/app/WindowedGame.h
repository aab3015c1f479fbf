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
    /// Throws `LaunchError`.
    WindowedGame(const LaunchOptions& options, std::unique_ptr<Host> host);

    /// Plays until the player or the host ends the game, or with `untilDrawn` until the login screen is shown.
    void run();
    /// For a host with a loop of its own: makes the frames that are due. False once the game has ended.
    bool frame();

    Application& application() { return *application_; }

private:
    EngineLifetime engine_;  ///< First, so that the engine outlives the rest, also when the launch fails.
    std::unique_ptr<Window> window_;
    std::unique_ptr<GameApplication> application_;
    bool untilDrawn_ = false;
};

}  // namespace qiv
