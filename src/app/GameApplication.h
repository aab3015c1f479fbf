#pragma once

#include <memory>
#include <string>

#include "engine/Director.h"
#include "host/Host.h"

namespace qiv {

/// Makes the design size 768 points high, of the screen's shape, which is what every layout is made for.
void fitDesignSizeToScreen();

/// The game, as the engine sees it. The director has its renderer, and the files their folders, before the launch.
class GameApplication final : public Application {
public:
    /// A `server` that is not empty takes the place of the configured web server.
    GameApplication(std::unique_ptr<Host> host, const std::string& server);
    ~GameApplication() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

private:
    bool wasInBackground = false;
};

}  // namespace qiv
