/*
 * Checks that a login which gets no answer ends in the error box on the login screen, and that a
 * later login is not disturbed by it. One server accepts and stays silent, another never completes
 * the connection, and the last is an ordinary one.
 */
#include "network/GameServerClient.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"

#include "tests/support/JourneyTest.h"
#include "tests/support/Loopback.h"

namespace qiv {
namespace {

constexpr std::string_view kEnter = "OnClickEnterGameBtnCallBack";

GameServerClient& client() {
    return GameServerClient::getInstance();
}

struct NoAnswer : test::JourneyTest {
    /// Makes the server the one that the enter button takes.
    void choose(int id, std::string_view name, std::uint16_t port) {
        client().addServerList({.id = id, .name = std::string(name), .ip = test::LoopbackPeer::kHost, .port = port});
        // The enter button takes the server used last, so adding it to the list is not enough.
        client().addLastServerId(id);
    }

    void confirmTheErrorBox() {
        game->tap("onConfirm");
        EXPECT_FALSE(CDialogManager::getInstance().errorDialog());
        EXPECT_EQ(game->scene(), SceneTypeId::Login);
    }
};

TEST_F(NoAnswer, ASilentServerAndAHangingConnectEndInTheErrorBoxAndTheNextLoginWorks) {
    launch();
    const test::LoopbackPeer silent;
    choose(9, "Silent", silent.port());
    game->tap(kEnter);
    game->step();
    EXPECT_TRUE(CPanelManager::getInstance().isOpen(PanelSlot::Waiting));
    EXPECT_TRUE(game->sees("Waiting..."));
    // Stops half a second before the limit, when the box must not be there yet. The next wait of
    // one second ends half a second after it.
    game->wait(GameServerClient::kAnswerTimeLimit - 0.5f);
    EXPECT_FALSE(CDialogManager::getInstance().errorDialog());
    game->wait(1);
    EXPECT_TRUE(game->sees("A network error broke the connection"));
    EXPECT_FALSE(CPanelManager::getInstance().isOpen(PanelSlot::Waiting));
    confirmTheErrorBox();

    // A connect is bounded in real time, as it blocks.
    client().setAnswerTimeLimit(1);
    const test::HangingListener lost;
    choose(10, "Lost", lost.port());
    game->tap(kEnter);
    EXPECT_TRUE(game->sees("The server cannot be reached"));
    EXPECT_FALSE(CPanelManager::getInstance().isOpen(PanelSlot::Waiting));
    confirmTheErrorBox();
    // The client is shared by the whole process, so the shortened limit has to be put back before
    // the real login.
    client().setAnswerTimeLimit(GameServerClient::kAnswerTimeLimit);

    game->tap("OnClickEGServerBtnCallBack");
    game->tapText("Willow Creek");
    game->enterWorld();
    // Staying in the world for longer than the limit shows that no timer of the failed attempts,
    // or of this login, is still running.
    game->wait(GameServerClient::kAnswerTimeLimit + 5);
    EXPECT_FALSE(CDialogManager::getInstance().errorDialog());
}

}  // namespace
}  // namespace qiv
