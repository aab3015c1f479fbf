/*
 * Queues requests for one worker thread, which the first send starts, and brings each response
 * back through the scheduler. The completions wait in a queue of their own in the same order as
 * the requests, so a response needs no identifier: it belongs to the completion at the front. The
 * mutex guards only the request queue.
 */
#include "engine/HttpClient.h"

#include <fmt/core.h>

#include "engine/Scheduler.h"
#include "engine/Singleton.h"

namespace qiv {
namespace {

HttpResponse fetch(const HttpRequest& request, const std::stop_token& stop) {
    std::string body;
    bool cut = false;
    const auto collect = [&](std::string_view data) {
        // Compares with the room left, which cannot wrap because the body never grows past the
        // maximum; a body of exactly that size passes.
        cut = data.size() > request.maxBodySize - body.size();
        if (!cut) body.append(data);
        return !cut;
    };
    HttpOutcome outcome =
        perform({.url = request.url, .form = request.form, .onData = collect, .timeout = request.timeout}, stop);
    if (cut) {
        outcome.error = fmt::format("the answer is longer than {} bytes", request.maxBodySize);
        body.clear();
    }
    HttpResponse response{std::move(outcome), request.tag, std::move(body), cut};
    if (response.succeeded && request.read) response.answer = request.read(response.body);
    return response;
}

}  // namespace

HttpClient::HttpClient() : scheduler_(scheduler()) {}

void HttpClient::send(HttpRequest request, Completion completion) {
    // Even an empty completion takes its place, or later responses would meet the wrong one.
    completions_->push_back(std::move(completion));
    ++unperformed_;
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
    }
    requested_.notify_one();
    if (!worker_.joinable()) worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

void HttpClient::work(const std::stop_token& stop) {
    while (const auto request = nextRequest(stop)) {
        scheduler_.runOnMainThread([waiting = std::weak_ptr(completions_), response = fetch(*request, stop)] {
            const auto completions = waiting.lock();
            if (!completions) return;
            // Taken off the queue before the call, so that the completion finds busy() up to date
            // and may send again.
            const Completion completion = std::move(completions->front());
            completions->pop_front();
            if (completion) completion(response);
        });
        // Comes after the hand-over, so once isWorking() is false every response is already with
        // the scheduler.
        --unperformed_;
    }
}

std::optional<HttpRequest> HttpClient::nextRequest(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    requested_.wait(lock, stop, [this] { return !requests_.empty(); });
    if (stop.stop_requested()) return std::nullopt;
    HttpRequest request = std::move(requests_.front());
    requests_.pop_front();
    return request;
}

HttpClient& httpClient() {
    return singleton<HttpClient>();
}

}  // namespace qiv
