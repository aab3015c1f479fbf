#pragma once

#include <any>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/HttpTransfer.h"

namespace qiv {

class Scheduler;

struct HttpRequest {
    std::string url{};
    /// Makes it a POST of this form.
    std::optional<std::string> form{};
    /// Comes back in the response.
    std::string tag{};
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// A longer body fails the request, so that a server cannot fill the memory.
    std::size_t maxBodySize = kDefaultMaxBodySize;
    /// Turns a successful body into the response's answer on the worker thread, so that reading a long one holds up
    /// no frame. It must touch nothing that the main thread uses.
    std::function<std::any(std::string_view body)> read{};

    static constexpr std::size_t kDefaultMaxBodySize = 16 << 20;
};

struct HttpResponse : HttpOutcome {
    std::string tag{};
    std::string body{};
    /// The body passed the request's bound, and the transfer was broken off there.
    bool cut = false;
    /// What the request's `read` made of the body.
    std::any answer{};
};

/// Performs requests one after another on a worker thread, and completes them in that order on the main thread.
/// Its destruction breaks off the request under way and drops every completion.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();

    void send(HttpRequest request, Completion completion);
    /// Whether a completion is still to come.
    bool busy() const { return !completions_->empty(); }
    /// Whether a request is still to be performed; once none is, the next frame completes them all.
    bool isWorking() const { return unperformed_ > 0; }

private:
    void work(const std::stop_token& stop);
    std::optional<HttpRequest> nextRequest(const std::stop_token& stop);

    Scheduler& scheduler_;
    /// Never leave the main thread. Shared so that a response which outlives the client can tell.
    std::shared_ptr<std::deque<Completion>> completions_ = std::make_shared<std::deque<Completion>>();

    std::mutex mutex_;
    std::condition_variable_any requested_;
    std::deque<HttpRequest> requests_;
    std::atomic<int> unperformed_ = 0;
    std::jthread worker_;
};

HttpClient& httpClient();

}  // namespace qiv
