#pragma once

#include <limits>

namespace qiv {

/// The `int` nearest to `value`, fractions dropped; 0 for a NaN. For arithmetic on numbers from files or the server,
/// where a wild value must not overflow.
template <class Number>
constexpr int saturate(Number value) {
    using Limits = std::numeric_limits<int>;
    if (value >= static_cast<Number>(Limits::max())) return Limits::max();
    if (value > static_cast<Number>(Limits::min())) return static_cast<int>(value);
    return value < 0 ? Limits::min() : 0;
}

/// `a` × `b` + `offset`, saturated.
constexpr int multiplyAdd(long long a, int b, int offset = 0) {
    return saturate(a * b + offset);
}

/// `a` − `b`, saturated: what is left of an allowance once a count from the server, which may be anything, is taken.
constexpr int saturatedDifference(long long a, long long b) {
    return saturate(a - b);
}

}  // namespace qiv
