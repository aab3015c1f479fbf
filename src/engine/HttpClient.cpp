#include "engine/HttpClient.h"

#include "engine/Scheduler.h"
#include "engine/Singleton.h"

namespace qiv {
namespace {

/// Far above any answer; a server cannot fill the memory.
constexpr std::size_t kMaxBodySize = 16 << 20;

HttpResponse fetch(const HttpRequest& request, const std::stop_token& stop) {
    std::string body;
    const auto collect = [&body](std::string_view data) { return body.append(data).size() <= kMaxBodySize; };
    HttpOutcome outcome =
        perform({.url = request.url, .form = request.form, .onData = collect, .timeout = request.timeout}, stop);
    return {std::move(outcome), request.tag, std::move(body)};
}

}  // namespace

HttpClient::HttpClient() : scheduler_(scheduler()) {}

void HttpClient::send(HttpRequest request, Completion completion) {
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
            const Completion completion = std::move(completions->front());
            completions->pop_front();
            if (completion) completion(response);
        });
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
