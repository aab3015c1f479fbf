/*
 * Drives the HTTP client against local peers. One test sends a run of requests through the shared
 * client, lets a single callback collect each body or error, and compares the list after
 * awaitWebAnswers returns. The other destroys a client of its own while a request is still
 * unanswered.
 */
#include "engine/HttpClient.h"

#include <gmock/gmock.h>

#include "engine/Scheduler.h"
#include "tests/support/FakeWebServer.h"
#include "tests/support/Loopback.h"

namespace qiv::test {
namespace {

using namespace std::chrono_literals;

std::string urlOf(const LoopbackPeer& silent) {
    return "http://127.0.0.1:" + std::to_string(silent.port()) + "/";
}

TEST(HttpClient, CompletesInOrderOnTheMainThreadAndFollowsOnlyTheWeb) {
    FakeWebServer web;
    // The explicit length keeps the zero byte and the b after it; built from the bare literal, the
    // string would end at "a".
    web.serve("page", std::string("a\0b", 3));
    web.serve("moved", "/page", 302);
    web.serve("escape", "file:///etc/passwd", 302);
    web.serve("broken", "sorry", 500);
    const LoopbackPeer silent;

    std::vector<std::string> answers;
    const auto record = [&answers, main = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        answers.push_back(response.succeeded ? response.body : response.error);
    };
    for (const char* page : {"moved", "broken", "escape"}) httpClient().send({.url = web.url() + page}, record);
    httpClient().send({.url = "file:///etc/passwd"}, record);
    httpClient().send({.url = urlOf(silent), .timeout = 50ms}, record);
    awaitWebAnswers();

    EXPECT_THAT(answers, testing::ElementsAre(std::string("a\0b", 3), "HTTP 500", "Unsupported protocol",
                                              "Unsupported protocol", "Timeout was reached"));
}

TEST(HttpClient, ShutsDownAtOnceAndDropsItsCompletions) {
    LoopbackPeer silent;
    std::optional<HttpClient> client(std::in_place);
    client->send({.url = urlOf(silent)}, [](const HttpResponse&) { FAIL(); });
    // Accepting before the reset means the client is destroyed with a connection already taken up,
    // not before its request got under way.
    silent.accept();

    const auto start = std::chrono::steady_clock::now();
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // Gives a completion left with the scheduler its chance to run, which would reach FAIL.
    scheduler().update(0);
}

}  // namespace
}  // namespace qiv::test
