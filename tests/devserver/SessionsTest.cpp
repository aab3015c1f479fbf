/*
 * Runs a DevServer inside the test process and talks to it through WireClient connections. Clients
 * send requests or raw bytes, and the tests then read back the messages that arrived, by type or
 * by id. Where a message is not enough, they look straight at the server's account and connection
 * state. Several tests depend on the order in which clients log in, and time moves forward when a
 * test steps the clock.
 */
#include <gmock/gmock.h>

#include "devserver/features/Heroes.h"
#include "devserver/features/Scenes.h"
#include "engine/Clock.h"
#include "protocol/Broadcasts.h"
#include "protocol/ChatMessages.h"
#include "protocol/FriendMessages.h"
#include "protocol/GuildMessages.h"
#include "protocol/SceneMessages.h"
#include "tests/support/Hex.h"
#include "tests/support/WireClient.h"
#include "util/I18N.h"

namespace qiv::devserver {
namespace {

using test::WireClient;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// The bots are switched off because they walk about by themselves. Their moves would mix with the
// messages that a test counts or expects to be absent.
struct Sessions : testing::Test {
    DevServer server{{.livelyBots = false}};
};

TEST_F(Sessions, ANewAccountMakesItsCharacterAndKeepsIt) {
    WireClient client(server);
    // A character cannot be made before a login, so this request gets no answer at all, not even a
    // refusal.
    client.send(CreateUserRequest{"Early", 1});
    EXPECT_THAT(client.ids(), IsEmpty()) << "not before the login";
    EXPECT_EQ(client.ask<LoginReply>(LoginRequest{""}).result, LoginResult::Refused);
    const auto login = client.ask<LoginReply>(LoginRequest{"abc"});
    EXPECT_EQ(login.result, LoginResult::NoCharacter);
    EXPECT_EQ(login.serverTime, wallClock());

    // Result 1 is for a name that is taken. Result 2 is for a bad request: a blank name, a name
    // with the separator '|', or a hero number such as 0 or 4.
    EXPECT_EQ(client.ask<CreateUserReply>(CreateUserRequest{"Master Yun", 1}).result, 1);
    for (const auto& invalid : {CreateUserRequest{" ", 1}, {"a|b", 1}, {"Mei", 0}, {"Mei", 4}}) {
        EXPECT_EQ(client.ask<CreateUserReply>(invalid).result, 2) << invalid.nickname;
    }
    // The check for '|' has to go by whole characters. A search byte by byte would find 0x7C
    // inside this one and refuse a good name.
    const std::string east = I18N::Utf8ToAnsi("東");  // Its second byte is '|'.
    EXPECT_EQ(client.ask<CreateUserReply>(CreateUserRequest{east, 2, true}).result, 0);
    EXPECT_EQ(client.last<UserSceneInfoPush>().mapId, 1);

    WireClient again(server, "abc");
    EXPECT_EQ(again.last<UserBasicInfoPush>().info.nickname, east);
    // The choice 2 with its flag set is stored as hero 4, so the request's number is not the
    // hero's id.
    EXPECT_EQ(again.account().heroId, 4);
    EXPECT_FALSE(client.isOpen()) << "the newer login takes over";
    EXPECT_TRUE(again.account().isOnline());
}

TEST_F(Sessions, ALoginSendsThePlayerFirstAndTheSceneLast) {
    WireClient veteran(server, "veteran");
    std::vector<unsigned> ids = veteran.ids();
    const std::vector<unsigned> order{0x10100, 0x10102, 0x10103, 0x10104, 0x10300, 0x10305, 0x10501,
                                      0x10C01, 0x10800, 0x10801, 0x10D00, 0x10200, 0x10201, 0x1020A};
    // Ids that are not under test are dropped and neighbouring repeats are merged, so A A x B
    // becomes A B. An id that comes back later is not merged and would fail the comparison.
    std::erase_if(ids, [&](unsigned id) { return std::ranges::count(order, id) == 0; });
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(ids, order);

    EXPECT_EQ(levelOf(veteran.account()), 60);
    EXPECT_THAT(veteran.last<FriendListPush>().records, testing::Not(IsEmpty()));
    EXPECT_EQ(veteran.last<GuildUserInfoPush>().job, GuildJob::Leader);
    EXPECT_EQ(veteran.last<UserBasicInfoPush>().tutorialTasks[0].state, 2);
}

TEST_F(Sessions, FramesMayArriveInPiecesButABadLengthCloses) {
    WireClient client(server, "abc");
    // The length comes first, lowest byte first, and counts itself: 08 is four bytes of length and
    // four of id. The last frame stops after six of its eight bytes, and must wait for the two
    // sent next.
    client.sendBytes(hex("08 00*3 00 0f 01 00  09 00*3 02 08 01 00 01  08 00*3 04 01"));
    EXPECT_THAT(client.ids(), IsEmpty()) << "an unknown request, a short one, and half of one";
    client.sendBytes(hex("01 00"));
    EXPECT_THAT(client.ids(), ElementsAre(0x10104));

    // Five is less than the eight bytes that length and id take together, so no frame can be cut
    // here and the connection ends.
    client.sendBytes(hex("05 00*3 04"));
    EXPECT_FALSE(client.isOpen());
    EXPECT_FALSE(client.account().isOnline());

    WireClient other(server, "def");
    server.dropConnections();
    EXPECT_FALSE(other.isOpen());
    EXPECT_EQ(server.connectionCount(), 0u);
}

TEST_F(Sessions, PlayersOnOneMapSeeEachOtherComeWalkAndGo) {
    // The novice has to be on the map first. That makes him the one who is told of an arrival,
    // while the veteran gets the list of those already there.
    WireClient novice(server, "novice");
    WireClient veteran(server, "veteran");
    const std::int64_t code = veteran.account().code;
    EXPECT_EQ(novice.last<ScenePlayerEnterPush>().record.guildName, "Jade Pavilion");
    EXPECT_THAT(veteran.last<ScenePlayerListPush>().records,
                Contains(Field(&Protocol_ScenePlayerInfo::nickname, "novice")));

    veteran.send(ScenePlayerMoveRequest{{900, 600}});
    EXPECT_EQ(novice.last<ScenePlayerMovePush>().target, (CPoint{900, 600}));

    const auto harbour = veteran.ask<UserSceneInfoPush>(ScenePlayerClickRequest{1002});
    EXPECT_EQ(std::pair(harbour.mapId, harbour.position), std::pair(2, CPoint{450, 570}));
    EXPECT_EQ(novice.last<ScenePlayerLeavePush>().userCode, code);
    // With the earlier messages gone, any id that shows up now must come from the move on the
    // other map.
    novice.clear();
    veteran.send(ScenePlayerMoveRequest{{1, 1}});
    EXPECT_THAT(novice.ids(), IsEmpty());

    novice.send(ScenePlayerClickRequest{1002});
    EXPECT_THAT(novice.ids(), ElementsAre(0x10700)) << "too low for the harbour, and told so";

    EXPECT_EQ(veteran.ask<UserSceneInfoPush>(ScenePlayerClickRequest{1}).mapId, 1) << "by the world map";
    // The veteran has left once already with the same code. Without this the old message would
    // satisfy the check on the closed connection.
    novice.clear();
    veteran.close();
    EXPECT_EQ(novice.last<ScenePlayerLeavePush>().userCode, code);
}

TEST_F(Sessions, TheClockPaysForSittingAndBeginsANewDay) {
    WireClient veteran(server, "veteran");
    const int exp = mainHero(veteran.account()).exp;
    veteran.send(ScenePlayerRestRequest{true});
    advanceSteppedClock(60);
    // Sixty seconds of sitting bring 180, three a second on average. They are paid when the player
    // stands up.
    EXPECT_EQ(veteran.ask<HeroInfoUpdatePush>(ScenePlayerRestRequest{false}).record.exp, exp + 180);
    EXPECT_THAT(veteran.all<DayResetBroadcast>(), IsEmpty());

    // A step of exactly 24 hours passes one change of day, whatever hour the clock began at.
    advanceSteppedClock(24 * 3600);
    EXPECT_EQ(veteran.all<DayResetBroadcast>().size(), 1u);
    EXPECT_EQ(veteran.last<CurrencyUpdatePush>().currencies[0], 200);
}

TEST_F(Sessions, ChatReachesItsAudienceOnly) {
    WireClient novice(server, "novice");
    WireClient veteran(server, "veteran");
    // Gives the result, then how many broadcasts the novice and the veteran got. Both are cleared
    // first, so each call counts its own message. A private message gives (0, 0, 1): the target
    // hears it and the sender gets no copy.
    const auto heard = [&](WireClient& speaker, ChatChannelId channel, std::int64_t target = 0) {
        novice.clear();
        veteran.clear();
        const int result = speaker.ask<ChatSendMsgReply>(ChatSendMsgRequest{channel, target, "hello"}).result;
        return std::tuple<int, int, int>(result, novice.all<ChatBroadcast>().size(),
                                         veteran.all<ChatBroadcast>().size());
    };
    EXPECT_EQ(heard(novice, ChatChannelId::World), std::tuple(0, 1, 1));
    EXPECT_EQ(veteran.last<ChatBroadcast>().senderName, "novice");
    EXPECT_EQ(heard(novice, ChatChannelId::Private, veteran.account().code), std::tuple(0, 0, 1));
    EXPECT_EQ(heard(veteran, ChatChannelId::Guild), std::tuple(0, 0, 1));
    EXPECT_EQ(heard(novice, ChatChannelId::Private, 77), std::tuple(1, 0, 0));
    EXPECT_EQ(heard(novice, ChatChannelId::Guild), std::tuple(2, 0, 0));
    EXPECT_EQ(heard(novice, ChatChannelId::System), std::tuple(5, 0, 0));
}

// Stands outside the fixture because it needs the default options, under which the bots move.
TEST(Bots, StrollAbout) {
    DevServer server;
    WireClient client(server, "abc");
    advanceSteppedClock(10);
    EXPECT_THAT(client.all<ScenePlayerMovePush>(), testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace qiv::devserver
