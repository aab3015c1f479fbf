#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qiv {

/// What the game asks of the program that it runs in: the channel's account, payment and intro video.
/// This base is the absent host, which skips every call.
class Host {
public:
    virtual ~Host() = default;

    virtual bool isLogined() { return false; }
    /// The user id of the channel account.
    virtual std::optional<std::string> getLoginUIN() { return std::nullopt; }
    /// Opens the channel's login; the outcome comes back through `HostEvents`.
    virtual void login() {}
    virtual void switchAccount() {}
    /// The player has registered or logged in with an account typed in on the login screen. A channel's account still
    /// wins over it; a host that only stood in for one lets it go.
    virtual void accountTypedIn() {}
    /// The web server's answers to `HostEvents::getToken` and `getUid`.
    virtual void responseToken(std::string_view /*parameters*/) {}
    virtual void responseUID(std::string_view /*userId*/) {}

    /// The game has come back from the background.
    virtual void showPause() {}
    /// Asks the player, and ends the game if they agree.
    virtual void exitGame() {}
    /// Its end is reported through `HostEvents::videoStopped`.
    virtual void playVideo(std::string_view /*file*/) {}
    /// The game does not wait: what was bought arrives from the game server.
    virtual void pay(int /*serverId*/, int /*amount*/) {}
};

/// What a host tells the game, on the thread that runs the frames. This base ignores everything.
class HostEvents {
public:
    virtual ~HostEvents() = default;

    virtual void exitApp() {}
    /// The player has left the channel's own screens.
    virtual void leavePlatform() {}
    virtual void finishInitSdk() {}
    virtual void getToken(std::string_view /*parameters*/) {}
    virtual void getUid(std::string_view /*sid*/) {}
    virtual void videoStopped() {}
};

Host& host();
void setHost(std::unique_ptr<Host> host);

HostEvents& hostEvents();
void setHostEvents(std::unique_ptr<HostEvents> events);

}  // namespace qiv
