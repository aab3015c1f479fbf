/*
 * Checks the web side of the server with real HTTP requests over the local address. Each request
 * runs on a thread of its own while the test thread polls the server, which is how the answers get
 * made. The tests cover the text of the pages, a packed archive, ports in use and the stopping of
 * a server with a request still open.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <minizip/unzip.h>

#include <future>

#include "devserver/DevServer.h"
#include "engine/Files.h"
#include "protocol/HeroData.h"
#include "tests/support/TestRun.h"

namespace qiv::devserver {
namespace {

using testing::HasSubstr;

// An optional, so that a test can destroy the server while a request is still waiting for it.
struct Web : testing::Test {
    std::optional<DevServer> server{std::in_place};

    /// Gives the body, or the status of a failure. With a `form` it posts.
    std::future<std::string> request(const std::string& path, const std::string& form = "") {
        // The address ends in a slash, which is taken off because the paths below begin with one.
        std::string address = server->webAddress();
        address.pop_back();
        // Everything is captured by value, since the thread goes on after this function has
        // returned. The future waits for its thread when it is destroyed.
        return std::async(std::launch::async, [=] {
            httplib::Client client(address);
            const auto answer = form.empty() ? client.Get("/" + path)
                                             : client.Post("/" + path, form, "application/x-www-form-urlencoded");
            return !answer ? "no answer" : answer->status == 200 ? answer->body : std::to_string(answer->status);
        });
    }

    // Polls until the answer is there. A plain get() would block the very thread that has to poll.
    std::string fetch(const std::string& path, const std::string& form = "") {
        auto answer = request(path, form);
        while (answer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) server->poll();
        return answer.get();
    }

    std::string veteranQuery() {
        const std::int64_t code = server->world().findByLogin("veteran")->code;
        // The field "high" carries the lower 32 bits and "low" the upper ones. A code of
        // 0x100000002 gives high=2 and low=1.
        return fmt::format("?high={}&low={}&serverId=1", static_cast<std::int32_t>(code), code >> 32);
    }
};

TEST_F(Web, AnswersEveryPath) {
    EXPECT_THAT(fetch("serverlist.php"),
                HasSubstr(fmt::format(R"("ip":"127.0.0.1","port":{},"state":0)", server->gamePort())));
    EXPECT_THAT(fetch("notice.php"), testing::StartsWith(R"({"content":")"));
    EXPECT_EQ(fetch("war.php"), "[]");
    EXPECT_THAT(fetch("getuid.php", "sid=abc&serverId=1"), HasSubstr(R"("ucid":"user-abc")"));
    EXPECT_THAT(fetch("get_token.php?code=1"), HasSubstr("url_params"));
    EXPECT_THAT(fetch("arenadb.php" + veteranQuery()), HasSubstr(R"("AttackerNickName":"東方烈")"));
    // A query without a usable code gets an empty list, while an unknown path gets a status.
    EXPECT_EQ(fetch("arenadb.php?high=x"), "[]");
    EXPECT_EQ(fetch("other.php"), "404");

    const std::string body = fetch("heroinfo.php" + veteranQuery());
    // If the body cannot be decoded, value() throws and the test fails here.
    const HeroData data = decodeHeroData(WireBytes(body.begin(), body.end())).value();
    EXPECT_EQ(std::tie(data.heroes.at(0).kind, data.heroes.at(0).level, data.heroes.at(0).place, data.guildName),
              std::tuple(0, 60, 5u, "Jade Pavilion"));
    EXPECT_EQ(std::pair(data.items.size(), data.spirits.size()), std::pair(22ul, 3ul));
}

TEST_F(Web, ThePackIsAZipArchiveWithItsFolders) {
    const auto path = test::tempFolder() / "pack.zip";
    // The archive is read back through a path, so the body has to be on disk first.
    writeFileAtomically(path, fetch("level_30.zip"));
    // Closes the archive on every way out, also when the assertion below ends the test early.
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(path.c_str()), unzClose);
    ASSERT_TRUE(archive);
    // The folder must have an entry of its own, besides the file inside it. The 1 asks for names
    // to match in case.
    EXPECT_EQ(unzLocateFile(archive.get(), "packs/", 1), UNZ_OK);
    EXPECT_EQ(unzLocateFile(archive.get(), "packs/level_30.txt", 1), UNZ_OK);
}

TEST_F(Web, ATakenPortIsRefusedAndAStopReleasesWaitingRequests) {
    EXPECT_THROW(DevServer({.gamePort = server->gamePort()}), std::runtime_error);
    // sizeof counts the closing zero of the literal, 17 for 16 characters, which steps over the
    // colon as well. stoi then stops at the slash behind the port.
    const auto webPort = static_cast<std::uint16_t>(std::stoi(server->webAddress().substr(sizeof "http://127.0.0.1")));
    EXPECT_THROW(DevServer({.webPort = webPort}), std::runtime_error);

    auto unanswered = request("heroinfo.php" + veteranQuery());
    // Nobody polls here, so the request must still be waiting when the server is destroyed. If the
    // stop did not release it, get() below would hang.
    EXPECT_EQ(unanswered.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    server.reset();
    EXPECT_THAT(unanswered.get(), testing::AnyOf("500", "no answer"));
}

}  // namespace
}  // namespace qiv::devserver
