#pragma once

#include <gmock/gmock.h>

#include "engine/Label.h"
#include "tests/support/SecondPlayer.h"
#include "tests/support/TestRun.h"
#include "tests/support/WireClient.h"
#include "tools/drive/GameDriver.h"
#include "ui/CDialogManager.h"

namespace qiv::test {

/// How a journey begins.
struct Start {
    Size screen{1024, 768};
    int heroId = 1;  ///< For a new account.
    DailyWindows daily = DailyWindows::Skip;
    bool hasResourcePack = true;  ///< Without it, much is barred from the download level on.
    bool livelyBots = false;
};

/// The scenes in which a peer or a player may find the game, and the moments between two of them: the login sent and
/// its answer not yet come, and a switch of scenes.
enum class Spot { LoggingIn, Creation, Town, TeamInstance, Fight, Escort, SceneSwitch };
std::string nameOf(Spot spot);
inline void PrintTo(Spot spot, std::ostream* out) {
    *out << nameOf(spot);
}

/// The pairs of shown texts among these whose boxes cover one another, as "A / B".
std::vector<std::string> overlapping(const std::vector<const Label*>& labels);

/// Plays the real game against a development server. A soft assertion, or a text, picture, sound or layout that is
/// reported missing, fails the test.
class JourneyTest : public testing::Test {
protected:
    static CDialogManager& dialogs() { return CDialogManager::getInstance(); }
    /// Opens the window and waits for it to slide into its place.
    void open(DialogTypeId type, int a = 0) {
        dialogs().openDialog(type, a);
        game->wait(0.5f);
    }
    /// Taps and waits for the windows to slide into their row.
    void tapAndWait(std::string_view name) {
        game->tap(name);
        game->wait(0.5f);
    }

    /// Starts the game and stops at the login screen. The server's state may still be arranged then.
    void launch(const std::string& account = "veteran", const Start& start = {});
    /// Starts the game and arrives in the world. Any account but "veteran" is new, and gets a character named like it.
    void logIn(const std::string& account = "veteran", const Start& start = {});

    /// Arrives there as `veteran`, or, for the creation of a character, as a new account.
    void goTo(Spot spot);
    /// Does what a player can to get back into the world: answers the boxes, presses the back key, closes the windows
    /// and panels, sees a fight to its end and leaves it, leaves the escort road, and logs in from the login screen.
    void returnToPlay();
    /// Whether the world is shown and answers the player: nothing in the way, and a tap on the ground walks.
    testing::AssertionResult isPlayable();

    devserver::DevServer& server() { return game->server(); }
    /// The server's side of the player, as in `account().state<devserver::Wallet>()`.
    devserver::Account& account();
    /// Logs another player in, who speaks the bare protocol.
    WireClient otherPlayer(const std::string& login, int heroId = 2) { return {server(), login, heroId}; }
    /// Starts a second game at its login screen, playing `login` against this game's server.
    SecondPlayer secondPlayer(const std::string& login) { return {server(), login}; }

    /// Lets a message of the server's reach the game.
    template <class Message>
    void receive(Message message) {
        server().sendToConnections(encode(std::move(message)));
        game->step();
        game->step();
    }

    /// Has the server note down the requests of that kind, in place of answering them.
    template <class Request>
    std::vector<Request>& intercept() {
        server().world().on<Request>([](devserver::Account& sender, const Request& request) {
            sender.state<std::vector<Request>>().push_back(request);
        });
        return account().state<std::vector<Request>>();
    }

    /// Taps the node of that name in frames that do not let the server answer.
    void tapWithoutTheServer(std::string_view name);

    /// Whether the text of that key, a hint's for example, is shown now or within a few seconds.
    testing::AssertionResult shows(std::string_view key);

    void TearDown() override;

    std::optional<GameDriver> game;

private:
    std::string login_;
};

}  // namespace qiv::test
