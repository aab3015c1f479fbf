#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace qiv {

/// One exchange with a web server, over http or https and nothing else, redirections included.
struct HttpTransfer {
    std::string url{};
    /// Makes it a POST of this form.
    std::optional<std::string> form{};
    /// Takes the body piece by piece; false fails the transfer.
    std::function<bool(std::string_view)> onData{};
    /// `total` is 0 while it is not known.
    std::function<void(std::int64_t received, std::int64_t total)> onProgress{};
    /// For the whole exchange; 0 for none. A connect or a body that stalls fails in any case.
    std::chrono::milliseconds timeout{0};
};

struct HttpOutcome {
    /// False for an error status too, whose body is not delivered.
    bool succeeded = false;
    /// 0 when no answer came.
    int statusCode = 0;
    /// Short enough to show, and never quotes the URL, which may hold a token.
    std::string error{};
    /// The server answered, with a status that is not a success.
    bool refused = false;
};

/// Blocks until the transfer ends or `stop` is requested, so it belongs on a worker thread.
HttpOutcome perform(const HttpTransfer& transfer, std::stop_token stop);

/// `text` as one value of a form or a query.
std::string formEncode(std::string_view text);

}  // namespace qiv
