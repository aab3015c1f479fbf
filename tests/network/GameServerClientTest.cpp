#include "network/GameServerClient.h"

#include <gmock/gmock.h>

#include "engine/Clock.h"
#include "engine/Notifications.h"
#include "network/GameServerChannel.h"
#include "tests/support/Loopback.h"
#include "tests/support/TestRun.h"
#include "util/Notes.h"

namespace qiv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t kKnownId = 0x10103;
constexpr std::size_t kLoginSize = 130;

GameServerClient& client() {
    return GameServerClient::getInstance();
}

unsigned announceSize(GameServerChannel* channel, std::span<const std::uint8_t> message) {
    EXPECT_EQ(channel, gameChannel());
    post("handled", message.size());
    return kNextMessage;
}

unsigned neverRuns(GameServerChannel*, std::span<const std::uint8_t>) {
    ADD_FAILURE() << "the second registration of an id ran";
    return kNextMessage;
}

class GameConnection : public testing::Test {
protected:
    GameConnection() {
        client().initGameServerClient();
        client().setAccountSource([] { return "abc"; });
        client().setHandlers({{kKnownId, "first", announceSize}, {kKnownId, "second", neverRuns}});
    }

    void connect() {
        ASSERT_TRUE(client().startGameServerClient(5, LoopbackPeer::kHost, peer.port()));
        peer.accept();
    }

    void runFramesUntilFilled(const std::vector<int>& list) {
        ASSERT_TRUE(eventually([&] {
            GameServerClient::doNetwork();
            return !list.empty();
        }));
    }

    LoopbackPeer peer;
    std::vector<int> handled;
    std::vector<int> closes;
    Subscription onHandled = addObserver("handled", [this, main = std::this_thread::get_id()](const Payload& size) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        handled.push_back(size.integer());
    });
    Subscription onClose =
        addObserver(note::NETWORK_CLOSE, [this](const Payload& status) { closes.push_back(status.integer()); });
};

TEST_F(GameConnection, LogsInOnceInTheFrameAfterTheConnect) {
    connect();
    GameServerClient::doNetwork();
    GameServerClient::doNetwork();
    client().stopGameServerClient();

    Bytes login{0x82, 0, 0, 0, 0x00, 0x01, 0x01, 0, 'a', 'b', 'c'};
    login.resize(kLoginSize);
    login[80] = 5;
    login[84] = login[88] = 1;
    EXPECT_EQ(peer.read(2 * kLoginSize), login);
}

TEST_F(GameConnection, OneWriteIsHandledInOrderInOneFrameSkippingUnknownIds) {
    connect();
    peer.write(joined({frame(kKnownId, 11), frame(0x10F00, 50), frame(kKnownId, 12), frame(kKnownId, 13)}));
    runFramesUntilFilled(handled);
    EXPECT_THAT(handled, ElementsAre(11, 12, 13));
}

TEST_F(GameConnection, APeersCloseIsAnnouncedOnceAndLaterRequestsVanish) {
    connect();
    peer.hangUp();
    ASSERT_TRUE(eventually([] { return gameChannel()->isAvailable(); }));
    runFramesUntilFilled(closes);
    EXPECT_EQ(gameChannel()->sendPacket(frame(kKnownId)), 0);
    client().stopGameServerClient();
    GameServerClient::doNetwork();
    EXPECT_THAT(closes, ElementsAre(GameServerChannel::kCloseReset));
}

TEST_F(GameConnection, ARequestThatFindsNoRoomClosesIt) {
    connect();
    while (gameChannel()->sendPacket(frame(kKnownId, 4096)) == 1) {
    }
    GameServerClient::doNetwork();
    EXPECT_THAT(closes, ElementsAre(GameServerChannel::kCloseSendFailed));
}

TEST_F(GameConnection, AStopAndAStartInOneFrameLeaveTheNewConnectionAlone) {
    connect();
    GameServerClient::doNetwork();
    client().stopGameServerClient();
    connect();
    peer.write(frame(kKnownId));
    runFramesUntilFilled(handled);
    EXPECT_EQ(peer.read(kLoginSize).size(), kLoginSize);
    EXPECT_THAT(closes, IsEmpty());
}

TEST_F(GameConnection, AFailedConnectAnnouncesNothing) {
    peer.stopListening();
    EXPECT_FALSE(client().startGameServerClient(5, LoopbackPeer::kHost, peer.port()));
    GameServerClient::doNetwork();
    EXPECT_EQ(gameChannel(), nullptr);
    EXPECT_THAT(closes, IsEmpty());
}

TEST_F(GameConnection, ALoginWithoutAWholeAnswerIsGivenUpAtTheTimeLimit) {
    const Bytes message = frame(kKnownId, 40);
    const std::pair<std::string_view, Bytes> silences[] = {
        {"nothing", {}},
        {"half a header", {message.begin(), message.begin() + 4}},
        {"part of a message", {message.begin(), message.begin() + 20}},
    };
    std::vector<bool> shown;
    client().setWaitingView([&](bool waiting) { shown.push_back(waiting); });
    for (const auto& [what, bytes] : silences) {
        SCOPED_TRACE(what);
        shown.clear();
        closes.clear();
        connect();
        if (!bytes.empty()) peer.write(bytes);
        ASSERT_TRUE(eventually([&] { return gameChannel()->getReceivedByte() == bytes.size(); }));
        GameServerClient::doNetwork();
        advanceSteppedClock(GameServerClient::kAnswerTimeLimit - 0.1);
        GameServerClient::doNetwork();
        EXPECT_THAT(shown, ElementsAre(true));
        EXPECT_THAT(closes, IsEmpty());

        advanceSteppedClock(0.2);
        GameServerClient::doNetwork();
        EXPECT_THAT(shown, ElementsAre(true, false));
        EXPECT_THAT(closes, ElementsAre(GameServerChannel::kCloseTimedOut));
        EXPECT_TRUE(gameChannel()->isAvailable());
        client().stopGameServerClient();
    }
}

TEST_F(GameConnection, ASettledLoginWaitsNoLongerAndAStopEndsTheWait) {
    std::vector<bool> shown;
    client().setWaitingView([&](bool waiting) { shown.push_back(waiting); });
    connect();
    GameServerClient::doNetwork();
    client().loginSettled();
    advanceSteppedClock(2 * GameServerClient::kAnswerTimeLimit);
    GameServerClient::doNetwork();
    EXPECT_THAT(closes, IsEmpty());
    EXPECT_EQ(gameChannel()->getState(), GameServerChannel::kChannelConnected);

    client().stopGameServerClient();
    connect();
    GameServerClient::doNetwork();
    client().stopGameServerClient();
    advanceSteppedClock(2 * GameServerClient::kAnswerTimeLimit);
    GameServerClient::doNetwork();
    EXPECT_THAT(shown, ElementsAre(true, false, true, false));
}

TEST_F(GameConnection, AConnectThatHangsFailsAtTheTimeLimitAndAnnouncesNothing) {
    const HangingListener lost;
    client().setAnswerTimeLimit(0.3);
    const auto began = std::chrono::steady_clock::now();
    EXPECT_FALSE(client().startGameServerClient(5, LoopbackPeer::kHost, lost.port()));
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_GE(took, std::chrono::milliseconds(300));
    EXPECT_LT(took, std::chrono::seconds(3));
    GameServerClient::doNetwork();
    EXPECT_EQ(gameChannel(), nullptr);
    EXPECT_THAT(closes, IsEmpty());
    EXPECT_THAT(takeLog(LogLevel::Error), ElementsAre(fmt::format("cannot connect to {}:{}: Connection timed out",
                                                                  LoopbackPeer::kHost, lost.port())));
}

TEST_F(GameConnection, LogoutStopsItAndThenRunsTheStepsInOrder) {
    std::vector<int> steps;
    client().setLogoutSteps({[&] { steps.push_back(gameChannel() ? -1 : 1); }, [&] { steps.push_back(2); }});
    connect();
    client().clearAll(true);
    GameServerClient::doNetwork();
    EXPECT_THAT(steps, ElementsAre(1, 2));
    EXPECT_THAT(closes, ElementsAre(GameServerChannel::kCloseNormal));
    EXPECT_TRUE(client().closedByClient);
    connect();
    EXPECT_FALSE(client().closedByClient);
}

TEST(RecentServers, KeepTheLastThreeWithoutRepeatsAndSurviveARestart) {
    const std::pair<int, GameServerClient::RecentServers> steps[] = {{5, {5, 0, 0}}, {5, {5, 0, 0}}, {7, {5, 7, 0}},
                                                                     {9, {5, 7, 9}}, {5, {7, 9, 5}}, {12, {9, 5, 12}}};
    for (const auto& [used, expected] : steps) {
        client().addLastServerId(used);
        restartProcess();
        client().initGameServerClient();
        EXPECT_EQ(client().lastServerIds(), expected) << used;
    }
}

TEST(RecentServers, TheHighestListedStandsInUntilOneWasUsed) {
    EXPECT_EQ(client().getLastestServerInfo(), nullptr);
    for (const int id : {8, 3}) client().addServerList({id, "name", "ip"});
    EXPECT_EQ(client().getLastestServerInfo(), client().getServerInfo(8));
    client().addLastServerId(3);
    EXPECT_EQ(client().getLastestServerInfo()->id, 3);
    client().addLastServerId(4);
    EXPECT_EQ(client().getLastestServerInfo(), nullptr);
}

}  // namespace
}  // namespace qiv::test
