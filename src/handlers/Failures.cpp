#include "handlers/Failures.h"

#include <string>

#include "model/Hints.h"

namespace qiv {
namespace {

std::string keyOf(const Failures& failures, int code) {
    for (const Failures::Named& named : failures.named) {
        if (named.code == code) return std::string(named.key);
    }
    if (code >= 1 && code <= failures.last) return std::string(failures.numbered) + std::to_string(code);
    return std::string(failures.other);
}

}  // namespace

void showFailure(const Failures& failures, int code) {
    if (code == 0) return;
    if (const std::string key = keyOf(failures, code); !key.empty()) showHint(key);
}

}  // namespace qiv
