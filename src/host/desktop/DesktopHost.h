#pragma once

#include <functional>
#include <utility>

#include "host/Host.h"

namespace qiv {

/// The host of the desktop program. There is no channel here: the player is always logged in, and a payment is a
/// stand-in that asks the game's web server to credit it, as a channel's payment service would.
class DesktopHost final : public Host {
public:
    /// This host has no screens of its own, so it borrows the game's.
    struct Prompts {
        std::function<void(const std::string& question, std::function<void()> onYes)> ask;
        std::function<void(const std::string& text)> tell;
    };

    /// `account` is the one given on the command line, or empty. `webAddress` gives the web server's address, ending
    /// in "/", at the moment of a payment; without it nothing can be paid.
    DesktopHost(std::string account, Prompts prompts, std::function<std::string()> webAddress = {})
        : account_(std::move(account)), prompts_(std::move(prompts)), webAddress_(std::move(webAddress)) {}

    bool isLogined() override { return true; }
    /// The given account, else the one last typed in, else the system user's name.
    std::optional<std::string> getLoginUIN() override;
    /// Lets go of the given account, which would otherwise win over the one about to be typed in.
    void switchAccount() override { account_.clear(); }
    /// The account typed in is the one in use from now on.
    void accountTypedIn() override { account_.clear(); }
    void exitGame() override;
    void playVideo(std::string_view file) override;
    void pay(int serverId, int amount) override;

private:
    std::string account_;
    Prompts prompts_;
    std::function<std::string()> webAddress_;
};

}  // namespace qiv
