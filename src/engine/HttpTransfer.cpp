/*
 * Performs one HTTP exchange with libcurl and blocks the calling thread meanwhile. A fresh easy
 * handle is configured from the transfer and driven until it finishes or a stop is requested; then
 * the curl result and the HTTP status together become the outcome. The handle keeps raw pointers
 * into the transfer, which must therefore stay unchanged until the run ends.
 */
#include "engine/HttpTransfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

namespace qiv {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kConnectSeconds = 10;
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirections = 5;
constexpr int kPollMilliseconds = 1000;

std::size_t forwardData(char* data, std::size_t size, std::size_t count, void* context) {
    const auto& onData = static_cast<const HttpTransfer*>(context)->onData;
    // Taking fewer bytes than offered makes curl fail the transfer, so 0 passes on a refusal by
    // onData. Without onData the body is discarded.
    return !onData || onData({data, size * count}) ? size * count : 0;
}

int forwardProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    static_cast<const HttpTransfer*>(context)->onProgress(received, total);
    return 0;
}

/// A proxy cannot reach a server on this machine.
std::string hostsWithoutProxy() {
    const char* configured = std::getenv("no_proxy");
    if (!configured) configured = std::getenv("NO_PROXY");
    const std::string hosts = configured ? configured : "";
    // curl knows the wildcard only when it stands alone, so nothing may be put before it.
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

void configure(CURL* curl, const HttpTransfer& transfer) {
    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A transfer that begins with https: may not be redirected to plain http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, transfer.url.starts_with("https:") ? "https" : kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirections);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);

    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.timeout.count()));
    // Less than 1 byte per second for kStallSeconds counts as a stall, even when the transfer has
    // no timeout.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);

    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, forwardData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    if (transfer.onProgress) {
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, forwardProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }
    if (transfer.form) {
        // curl copies the string options above but not this data. The explicit size lets the form
        // hold zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.form->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, transfer.form->data());
    }
}

/// Runs the handle through the multi interface, whose wait another thread can end at once.
CURLcode run(CURL* curl, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi) return CURLE_FAILED_INIT;
    // Declared after multi and so destroyed before it: the callback cannot wake a handle that is
    // already cleaned up.
    const std::stop_callback wakeUp(stop, [&] { curl_multi_wakeup(multi.get()); });

    curl_multi_add_handle(multi.get(), curl);
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* done = curl_multi_info_read(multi.get(), &queued);
    // No message is waiting when the loop was left early, which then counts as aborted. A transfer
    // that finished just before the stop keeps its real result.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    return result;
}

}  // namespace

HttpOutcome perform(const HttpTransfer& transfer, std::stop_token stop) {
    // A static local is initialised once even when several threads arrive together, and later
    // calls see the same result.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (initialised != CURLE_OK || !curl) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

    configure(curl.get(), transfer);
    const CURLcode result = run(curl.get(), stop);
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);

    HttpOutcome outcome{.succeeded = result == CURLE_OK && status / 100 == 2, .statusCode = static_cast<int>(status)};
    if (outcome.succeeded) return outcome;
    // Statuses from 400 up end as CURLE_HTTP_RETURNED_ERROR because of CURLOPT_FAILONERROR; one
    // such as 304 ends as CURLE_OK without being a success. Both are answers.
    outcome.refused = result == CURLE_OK || result == CURLE_HTTP_RETURNED_ERROR;
    outcome.error = outcome.refused ? fmt::format("HTTP {}", status) : curl_easy_strerror(result);
    return outcome;
}

std::string formEncode(std::string_view text) {
    // curl_easy_escape takes a length of 0 as a request to measure the text up to its terminator,
    // which a view need not have.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

}  // namespace qiv
