#include "app/WindowedGame.h"

namespace qiv {

WindowedGame::WindowedGame(const LaunchOptions& options, std::unique_ptr<Host> host) {
    options.useFolders();
    window_ = Window::open("qiv", options.size);
    if (!window_) throw LaunchError("the game needs a display; qiv-drive runs it without one");
    application_ = std::make_unique<GameApplication>(std::move(host), options.server);
    if (!application_->onLaunch()) throw LaunchError("the game could not start");
}

bool WindowedGame::frame() {
    if (!director().isQuitting()) window_->frame(*application_);
    return !director().isQuitting();
}

}  // namespace qiv
