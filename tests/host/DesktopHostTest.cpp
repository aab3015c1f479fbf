#include "host/desktop/DesktopHost.h"

#include <gmock/gmock.h>

#include "engine/Settings.h"
#include "tests/support/FakeWebServer.h"
#include "tests/support/TestRun.h"
#include "util/I18N.h"

namespace qiv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct MockEvents : HostEvents {
    MOCK_METHOD(void, exitApp, (), (override));
};

TEST(DesktopHost, TheAccountIsTheGivenOneThenTheTypedOneThenTheSystemUser) {
    // This has to come before the typed name is stored, since that name would hide the system
    // user.
    EXPECT_NE(DesktopHost("", {}).getLoginUIN().value_or(""), "");
    userDefaults().setString("USERNAME", "typed");
    EXPECT_EQ(DesktopHost("", {}).getLoginUIN(), "typed");
    DesktopHost desktop("given", {});
    EXPECT_EQ(desktop.getLoginUIN(), "given");
    desktop.switchAccount();
    EXPECT_EQ(desktop.getLoginUIN(), "typed");

    DesktopHost started("given", {});
    started.accountTypedIn();
    EXPECT_EQ(started.getLoginUIN(), "typed");
}

TEST(DesktopHost, ExitsOnlyOnceThePlayerAgrees) {
    I18N::preInit();
    // A strict mock fails on a call that nobody expects. The expectation is set only after
    // exitGame has returned, so an exit without the player's consent would be caught.
    setHostEvents(std::make_unique<testing::StrictMock<MockEvents>>());
    std::function<void()> agree;
    DesktopHost("", {.ask = [&](const std::string&, std::function<void()> onYes) { agree = onYes; }, .tell = {}})
        .exitGame();
    EXPECT_CALL(static_cast<MockEvents&>(hostEvents()), exitApp);
    agree();
}

TEST(DesktopHost, APaymentAsksTheWebServerAndLogsALineUnlessItIsCredited) {
    struct Case {
        std::string answer;
        int status;
        std::size_t lines;
    };
    // Only the number 0 under status 200 counts as credited; the text "0", a page that is not
    // JSON, or a good body under 404 each leave one error line.
    const Case cases[] = {
        {R"({"result":0})", 200, 0},   {R"({"result":1})", 200, 1},  // refused by a server that answers all the same
        {R"({"result":"0"})", 200, 1}, {"<html>paid</html>", 200, 1}, {R"({"result":0})", 404, 1},
    };
    for (const auto& [answer, status, lines] : cases) {
        // The server is declared in the loop, so each case sees its own single request, and it
        // outlives the wait for the answer.
        test::FakeWebServer web;
        web.serve("pay.php", answer, status);
        DesktopHost("given", {}, [&web] { return web.url(); }).pay(7, 5000);
        test::awaitWebAnswers();
        EXPECT_THAT(web.requests(), ElementsAre("POST /pay.php serverId=7&amount=5000&account=given")) << answer;
        const auto logged = test::takeLog(LogLevel::Error);
        EXPECT_THAT(logged, SizeIs(lines)) << answer << " " << status;
        for (const std::string& line : logged) EXPECT_THAT(line, testing::HasSubstr("5000 on server 7"));
    }
}

// Leaving out the third argument means no web server. The ask callback is empty, so this path must
// not put a question to the player.
TEST(DesktopHost, WithoutAWebServerAPaymentOnlyTellsThePlayer) {
    I18N::preInit();
    std::vector<std::string> told;
    DesktopHost("given", {.ask = {}, .tell = [&](const std::string& text) { told.push_back(text); }}).pay(1, 100);
    EXPECT_THAT(told, ElementsAre(tr("HOST_NO_PAYMENT")));
    EXPECT_THAT(test::takeLog(LogLevel::Error), IsEmpty());
}

}  // namespace
}  // namespace qiv
