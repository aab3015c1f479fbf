/*
 * Picks a failure code's text key: its own key first, then the numbered one, then the fallback.
 */
#include "handlers/Failures.h"

namespace qiv {

std::string Failures::keyOf(int code) const {
    for (const Named& entry : named) {
        // Unused entries have code 0 and an empty key; without the second check, code 0 would
        // match one and return nothing.
        if (entry.code == code && !entry.key.empty()) return std::string(entry.key);
    }
    if (code >= 1 && code <= last) return std::string(numbered) + std::to_string(code);
    return std::string(other.empty() ? kUnknownError : other);
}

}  // namespace qiv
