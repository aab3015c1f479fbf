#pragma once

#include <string>
#include <string_view>

#include "services/Hints.h"

namespace qiv {

/// The text keys for the failure codes of one reply.
struct Failures {
    struct Named {
        int code = 0;
        std::string_view key{};
    };

    /// Codes 1 to `last` have this key with the code appended...
    std::string_view numbered{};
    int last = 0;
    /// ...unless they have a key of their own.
    Named named[8]{};
    /// The key of every other code. A code that this client does not know, which a newer server may send, still tells
    /// the player that the request failed, so a table that names no key of its own for them gets the ordinary one.
    std::string_view other = kUnknownError;

    /// The key of the hint for a failure; never empty.
    std::string keyOf(int code) const;
};

/// Shows the hint for a result code, filled with those `args` that its text asks for. 0, which is success, has none.
template <class... Args>
void showFailure(const Failures& failures, int code, const Args&... args) {
    if (code == 0) return;
    showHint(failures.keyOf(code), args...);
}

/// The same for a reply whose success has a hint too, under the numbered key of code 0.
template <class... Args>
void showResult(const Failures& failures, int code, const Args&... args) {
    if (code == 0) return showHint(std::string(failures.numbered) + '0', args...);
    showFailure(failures, code, args...);
}

}  // namespace qiv
