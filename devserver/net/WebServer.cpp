/*
 * Serves pages over HTTP on worker threads, and passes those that need the world to the thread
 * that calls poll. For such a page the worker queues a job and blocks on its future until poll has
 * run it. The mutex guards the job list and the stopping flag, which the workers and the polling
 * thread share.
 */
#include "devserver/net/WebServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

#include "devserver/net/Socket.h"

namespace qiv::devserver {
namespace {

constexpr std::size_t kWorkerCount = 4;

using Job = std::packaged_task<std::string()>;

}  // namespace

struct WebServer::State {
    httplib::Server http;
    int port = -1;
    std::thread listener;

    std::mutex mutex;
    std::vector<Job> jobs;
    bool stopping = false;

    /// A job that is dropped breaks its promise, which releases the worker that waits for it.
    std::future<std::string> queue(Job job) {
        auto answer = job.get_future();
        const std::scoped_lock lock(mutex);
        if (!stopping) jobs.push_back(std::move(job));
        return answer;
    }
};

WebServer::WebServer(std::uint16_t port) : state_(std::make_unique<State>()) {
    httplib::Server& http = state_->http;
    // The library takes ownership of the raw pointer. A live page occupies its worker until poll
    // answers, so four of them can hold up further requests.
    http.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkerCount).release(); };
    // An idle connection would hold up the stop.
    http.set_keep_alive_max_count(1);
    // The library's default would let a second server share the port unnoticed.
    http.set_socket_options([port](int socket) {
        const int reuse = port != 0;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    });
    if (port == 0) {
        state_->port = http.bind_to_any_port(kLoopback);
    } else if (http.bind_to_port(kLoopback, port)) {
        state_->port = port;
    }
    // A failed bind leaves the port at -1 in both branches.
    if (state_->port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
}

WebServer::~WebServer() {
    {
        // Dropping the jobs comes before the stop: workers still waiting for an answer would keep
        // the listener from finishing, and the join would hang. The flag turns away jobs that come
        // later.
        const std::scoped_lock lock(state_->mutex);
        state_->stopping = true;
        state_->jobs.clear();
    }
    state_->http.stop();
    if (state_->listener.joinable()) state_->listener.join();
}

std::uint16_t WebServer::port() const {
    return static_cast<std::uint16_t>(state_->port);
}

void WebServer::addFixedPage(const std::string& path, const std::string& contentType, WebPage page) {
    // Several workers may run the same page at once, so a fixed page must not change shared data.
    const auto answer = [contentType, page = std::move(page)](const httplib::Request& request,
                                                              httplib::Response& response) {
        response.set_content(page({request.params.begin(), request.params.end()}), contentType.c_str());
    };
    state_->http.Get("/" + path, answer);
    state_->http.Post("/" + path, answer);
}

void WebServer::addLivePage(const std::string& path, const std::string& contentType, WebPage page) {
    addFixedPage(path, contentType, [&state = *state_, page = std::move(page)](const WebParameters& parameters) {
        // The job refers to the worker's own locals, which stay alive because the worker waits in
        // get(). An exception in the page also surfaces there, not in poll.
        auto answer = state.queue(Job([&] { return page(parameters); }));
        return answer.get();
    });
}

void WebServer::start() {
    state_->listener = std::thread([&http = state_->http] { http.listen_after_bind(); });
    // A stop that came before the listener runs would be lost.
    while (!state_->http.is_running()) std::this_thread::yield();
}

void WebServer::poll() {
    std::vector<Job> jobs;
    {
        const std::scoped_lock lock(state_->mutex);
        // Jobs run after the lock is released, so workers can queue meanwhile; what they add waits
        // for the next poll.
        jobs.swap(state_->jobs);
    }
    for (Job& job : jobs) job();
}

}  // namespace qiv::devserver
