#include "network/HttpManager.h"

#include <gmock/gmock.h>

#include "engine/Notifications.h"
#include "host/Host.h"
#include "network/GameServerClient.h"
#include "network/WebAnswers.h"
#include "services/GameConfiguration.h"
#include "services/TextHintManager.h"
#include "tests/support/FakeWebServer.h"
#include "util/I18N.h"

namespace qiv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

class RecordingHost final : public Host {
public:
    explicit RecordingHost(Texts& calls) : calls_(calls) {}
    void responseToken(std::string_view text) override { calls_.push_back("token " + std::string(text)); }
    void responseUID(std::string_view text) override { calls_.push_back("uid " + std::string(text)); }

private:
    Texts& calls_;
};

class WebClient : public testing::Test {
protected:
    WebClient() {
        I18N::preInit();
        GameConfiguration::sharedConfig().overrideServerAddr(web.url());
        setHost(std::make_unique<RecordingHost>(hostCalls));
        client.currentServerId = 5;
    }

    static const std::deque<std::string>& hints() { return TextHintManager::sharedManager().pendingTexts(); }

    FakeWebServer web;
    HttpManager& manager = HttpManager::sharedManager();
    GameServerClient& client = GameServerClient::getInstance();
    Texts hostCalls;
    Texts notes;
    Subscription watcher = watchNotifications([this](std::string_view name, const Payload& payload) {
        notes.push_back(std::string(name) + (payload.empty() ? "" : " " + payload.text()));
    });
};

TEST_F(WebClient, TheServerListReplacesTheOldOne) {
    client.addServerList({99, "gone", ""});
    web.serve("serverlist.php", R"([{"id":2,"name":"old"}, 7,
        {"id":2,"name":"青云","ip":"10.0.0.1","port":65537,"state":2,"type":5,"extra":{"id":8}},
        {"id":3,"name":{"deep":["x"]},"port":1e300}])");
    manager.requestServerlist();
    awaitWebAnswers();

    ASSERT_EQ(client.serverList().size(), 2U);
    const ServerInfo& server = *client.getServerInfo(2);
    EXPECT_EQ(std::tie(server.name, server.ip, server.port, server.state),
              std::tuple("青云", "10.0.0.1", 1, ServerState::Maintaining));
    EXPECT_TRUE(server.isNew() && server.isHot());
    EXPECT_THAT(notes, ElementsAre("SERVERLIST_CHANGE"));
    EXPECT_THAT(hints(), IsEmpty());
}

TEST_F(WebClient, GarbledJsonGivesTheHintAndAnEmptyAnswer) {
    for (const std::string& body : {std::string(), std::string("<html>"), std::string(R"([{"id":1},{"id":)"),
                                    std::string("[\"\xFF\"]"), std::string(200000, '[')}) {
        client.addServerList({1, "gone", ""});
        for (const char* page : {"serverlist.php", "notice.php", "arenadb.php"}) web.serve(page, body);
        manager.requestServerlist();
        manager.requestNotice();
        manager.requestArenaHistory();
        awaitWebAnswers();

        EXPECT_THAT(client.serverList(), IsEmpty());
        EXPECT_THAT(std::exchange(notes, {}), ElementsAre("SERVERLIST_CHANGE", "NOTICE_CHANGE"));
        EXPECT_THAT(hints(), ElementsAre(tr("ERROR_SERVERLIST"), tr("ERROR_NOTICE"), tr("ERROR_ARENA_HISTORY")));
        TextHintManager::sharedManager().clear();
    }
}

TEST_F(WebClient, AFailedRequestGivesTheHintWithTheReason) {
    manager.requestHeroInfo(1);
    manager.requestToken("quiet");
    awaitWebAnswers();
    EXPECT_THAT(hints(), ElementsAre(tr("ERROR_FRIENDS_HEROINFO") + "HTTP 404"));
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(WebClient, TheNoticeIsTheFirstMember) {
    for (const char* body : {R"({"content":"Welcome","a":1})", R"({"z":1,"content":"late"})", "{}"}) {
        web.serve("notice.php", body);
        manager.requestNotice();
        awaitWebAnswers();
    }
    EXPECT_THAT(notes, ElementsAre("NOTICE_CHANGE Welcome", "NOTICE_CHANGE", "NOTICE_CHANGE"));
}

TEST_F(WebClient, QueriesAreWhatTheServerExpects) {
    manager.setModel({.ownUserCode = [] { return 0x00000002'FFFFFFFE; }});
    manager.requestArenaHistory();
    manager.requestHeroInfo(-0x1'00000000 + 7);
    manager.requestHeroInfo(0x00000001'80000000);
    manager.requestUID("a&serverId=9 b");
    manager.requestToken("x=1&y=%2F");
    awaitWebAnswers();
    EXPECT_THAT(
        web.requests(),
        ElementsAre("GET /arenadb.php?high=-2&low=2&serverId=5", "GET /heroinfo.php?high=7&low=4294967295&serverId=5",
                    "GET /heroinfo.php?high=-2147483648&low=1&serverId=5",
                    "POST /getuid.php sid=a%26serverId%3D9%20b&serverId=5", "GET /get_token.php?x=1&y=%2F"));
}

TEST_F(WebClient, OnlyGrantedLoginsReachTheHost) {
    for (const char* body : {R"({"ret":1,"url_params":"no"})", R"({"ret":"1","url_params":"no"})", "{", R"({"ucid":3})",
                             R"({"url_params":"a=1"})", R"({"ret":0,"url_params":"b=2","result":1,"ucid":"77"})"}) {
        web.serve("get_token.php", body);
        web.serve("getuid.php", body);
        manager.requestToken("t");
        manager.requestUID("s");
        awaitWebAnswers();
    }
    EXPECT_THAT(hostCalls, ElementsAre("token a=1", "token b=2", "uid 77"));
}

TEST(ArenaAnswer, JoinsTheBattleIdAndCountsOnlyPositiveFlags) {
    const auto history = readArenaHistory(R"([{"AttackerNickName":"A","DefenderNickName":"D","Date":2,
        "Index":4294967295,"IsWin":-1,"IsAttacker":1,"RankChange":-3}, {"IsWin":1}])");
    ASSERT_TRUE(history && history->size() == 2);
    const ArenaRecord& fight = history->front();
    EXPECT_EQ(
        std::tie(fight.attackerName, fight.defenderName, fight.battleId, fight.won, fight.isAttacker, fight.rankChange),
        std::tuple("A", "D", 0x2'FFFFFFFF, false, true, -3));
    EXPECT_TRUE(history->back().won);
}

}  // namespace
}  // namespace qiv::test
