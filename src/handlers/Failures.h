#pragma once

#include <string_view>

namespace qiv {

inline constexpr std::string_view kUnknownError = "STRING_ERROR_UNKNOWN";

/// The text keys for the failure codes of one reply.
struct Failures {
    struct Named {
        int code = 0;
        std::string_view key{};
    };

    /// Codes 1 to `last` have this key with the code appended...
    std::string_view numbered{};
    int last = 0;
    /// ...unless they have a key of their own. An empty one shows nothing.
    Named named[8]{};
    /// The key of every other code; empty to show nothing.
    std::string_view other{};
};

/// Shows the hint for a result code. 0, which is success, has none.
void showFailure(const Failures& failures, int code);

}  // namespace qiv
