#pragma once

#include <chrono>
#include <memory>

#include "app/GameApplication.h"
#include "app/LaunchOptions.h"
#include "devserver/DevServer.h"
#include "scene/SceneTypeId.h"
#include "services/ThreadMessage.h"
#include "tools/drive/Driver.h"

namespace qiv {

/// Whether the windows that open by themselves on a day's first login do so.
enum class DailyWindows { Skip, Show };

/// Drives the real game. Without a server among the options it runs a development server of its own, and after every
/// frame lets all that is under way arrive: a request is answered in the next frame, however busy the machine.
/// With a server, frames follow real time.
class GameDriver : public Driver {
public:
    /// Launches the game and waits for the login screen. The options' folders must be in use already.
    /// Without a `host`, the game gets the desktop's.
    explicit GameDriver(const LaunchOptions& options, const devserver::Options& serverOptions = {},
                        std::unique_ptr<Host> host = nullptr);

    void step() override;

    Application& application() { return application_; }
    /// Throws `DriveError` when the server is someone else's.
    devserver::DevServer& server();

    /// `None` from the request for a scene until it is on screen.
    SceneTypeId scene() const;
    /// Throws `DriveError` when it does not come.
    void waitForScene(SceneTypeId type, float seconds = 20);
    /// Whether a label, a floating hint for example, shows `part` now or within `seconds`.
    [[nodiscard]] bool comesToSee(std::string_view part, float seconds = 5);

    /// Fetches the pack that the game otherwise asks for from the download level on.
    void installResourcePack();
    /// Whether a frame waits for a download of the resource pack to end, as it does for every other request. Without,
    /// a download that is held up can be seen under way.
    void waitForDownloads(bool waits) { waitsForDownloads_ = waits; }
    /// Without making a frame, waits until the download of the resource pack has sent a report that `reached` accepts,
    /// so that what the frames after it show does not hang on how fast the download's thread ran.
    void awaitDownloadReport(const std::function<bool(const ThreadMessage::Message&)>& reached);
    /// Taps its way from the login screen into the world. A new account gets the hero `heroId` (1 to 6), under
    /// `name` or else the name that the screen offers.
    void enterWorld(int heroId = 1, std::string_view name = {}, DailyWindows daily = DailyWindows::Skip);
    /// Taps the edit box of that name, or the one inside the node of that name, and types `text` in place of its own.
    void fillIn(std::string_view name, std::string_view text);

private:
    void settle();

    std::unique_ptr<devserver::DevServer> server_;
    bool waitsForDownloads_ = true;
    GameApplication application_;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace qiv
