#include "network/HttpManager.h"

#include <gmock/gmock.h>
#include <time.h>

#include "engine/HttpClient.h"
#include "engine/Notifications.h"
#include "engine/Scheduler.h"
#include "host/Host.h"
#include "network/GameServerClient.h"
#include "network/WebAnswers.h"
#include "services/GameConfiguration.h"
#include "services/TextHintManager.h"
#include "tests/support/FakeWebServer.h"
#include "tests/support/TestRun.h"
#include "util/I18N.h"

namespace qiv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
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
    EXPECT_THAT(takeLog(LogLevel::Error),
                ElementsAre("HTTP Status Code: 404, tag = heroinfo.php", "HTTP Status Code: 404, tag = get_token.php"));

    // Nothing listens on that port.
    GameConfiguration::sharedConfig().overrideServerAddr("http://127.0.0.1:1/");
    manager.requestNotice();
    awaitWebAnswers();
    EXPECT_THAT(takeLog(LogLevel::Error),
                ElementsAre("HTTP request failed, tag = notice.php, status 0: Couldn't connect to server"));
}

TEST_F(WebClient, OnlyTheLatestHeroRequestIsAnsweredAndAnUnusableAnswerIsTold) {
    int answers = 0;
    manager.setModel({.onHeroInfo = [&answers](auto) { return ++answers != 2; }});
    web.serve("heroinfo.php", "heroes");
    // The answer does not say whose heroes it holds, so the first player's would show under the second's name.
    manager.requestHeroInfo(1);
    manager.requestHeroInfo(2);
    awaitWebAnswers();
    EXPECT_EQ(web.requests().size(), 2u);
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(hints(), IsEmpty());

    manager.requestHeroInfo(2);
    awaitWebAnswers();
    EXPECT_THAT(hints(), ElementsAre(tr("ERROR_FRIENDS_HEROINFO")));
    manager.setModel({});
}

/// The most processor time that one frame of the main thread takes until every answer is in.
std::chrono::nanoseconds longestFrameUntilAnswered() {
    const auto threadTime = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    };
    std::chrono::nanoseconds longest{};
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         httpClient().busy() && std::chrono::steady_clock::now() < end;) {
        const auto start = threadTime();
        scheduler().update(0);
        longest = std::max(longest, threadTime() - start);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(httpClient().busy());
    return longest;
}

TEST_F(WebClient, HugeOrDeepAnswersAreRefusedWithoutHoldingUpAFrame) {
    web.serve("serverlist.php", std::string(10 << 20, '['));
    web.serve("notice.php", std::string(200'000, '['));
    web.serve("arenadb.php", std::string(100'000, '[') + "{}" + std::string(100'000, ']'));
    manager.requestServerlist();
    manager.requestNotice();
    manager.requestArenaHistory();

    EXPECT_LT(longestFrameUntilAnswered(), std::chrono::milliseconds(5));
    EXPECT_THAT(hints(), ElementsAre(tr("ERROR_SERVERLIST") + "the answer is longer than 262144 bytes",
                                     tr("ERROR_NOTICE"), tr("ERROR_ARENA_HISTORY")));
    // The login screen hears of the list that failed, so that it can say so.
    EXPECT_THAT(notes, UnorderedElementsAre("SERVERLIST_CHANGE", "NOTICE_CHANGE"));
    EXPECT_THAT(takeLog(LogLevel::Error), ElementsAre("HTTP answer cut at 262144 bytes, tag = serverlist.php"));

    // Within the bound, an answer far longer than any real one is read off the main thread.
    std::string more;
    while (more.size() < 500) more += "1,";
    std::string servers = "[";
    for (int id = 0; servers.size() < (250 << 10); ++id) {
        servers += fmt::format(R"({{"id":{},"name":"S","ip":"127.0.0.1","port":9,"more":[{}0]}},)", id % 100, more);
    }
    web.serve("serverlist.php", servers + "{}]");
    manager.requestServerlist();
    EXPECT_LT(longestFrameUntilAnswered(), std::chrono::milliseconds(5));
    EXPECT_EQ(client.serverList().size(), 100u);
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
