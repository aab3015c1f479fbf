/*
 * Serves pages from a map over HTTP on loopback, with the server's loop on a thread of its own.
 * Handlers run on the server's threads while the test calls serve() and requests(), so pages and
 * the request list share one mutex. The port is bound as State is built, before the thread starts,
 * so url() is final from then on.
 */
#include "tests/support/FakeWebServer.h"

#include <httplib.h>

#include "engine/HttpClient.h"
#include "engine/Scheduler.h"
#include "tests/support/Loopback.h"

namespace qiv::test {

struct FakeWebServer::State {
    struct Page {
        std::string body;
        int status = 404;
    };

    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        requests.push_back(request.method + " " + request.target + (request.body.empty() ? "" : " " + request.body));
        // A path not yet served gets a fresh Page here, and with it the 404; the path has no
        // query, unlike the target noted above.
        const Page& page = pages[request.path];
        response.status = page.status;
        if (page.status / 100 == 3) response.set_header("Location", page.body);
        response.set_content(page.body, "application/octet-stream");
    }

    std::mutex mutex;
    std::map<std::string, Page> pages;
    std::vector<std::string> requests;
    httplib::Server server;
    int port = server.bind_to_any_port(LoopbackPeer::kHost);
    std::jthread thread;
};

FakeWebServer::FakeWebServer() : state_(std::make_unique<State>()) {
    const auto answer = [this](const auto& request, auto& response) { state_->answer(request, response); };
    state_->server.Get(".*", answer).Post(".*", answer);
    state_->thread = std::jthread([this] { state_->server.listen_after_bind(); });
    EXPECT_TRUE(eventually([this] { return state_->server.is_running(); }));
}

FakeWebServer::~FakeWebServer() {
    // The thread sits in listen_after_bind() until the server is stopped, so a join before this
    // would not return.
    state_->server.stop();
    state_->thread.join();
}

std::string FakeWebServer::url() const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + "/";
}

void FakeWebServer::serve(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(state_->mutex);
    state_->pages["/" + path] = {std::move(body), status};
}

std::vector<std::string> FakeWebServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

void awaitWebAnswers() {
    ASSERT_TRUE(eventually([] {
        scheduler().update(0);
        return !httpClient().busy();
    }));
}

}  // namespace qiv::test
