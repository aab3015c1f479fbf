#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace qiv::test {

/// A figure in kB of this process from /proc/self/status, such as "VmRSS" or "VmHWM".
inline std::int64_t statusKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':') return std::stoll(line.substr(field.size() + 1));
    }
    ADD_FAILURE() << "no " << field << " in /proc/self/status";
    return 0;
}

/// How far the resident memory rises, in kB, above where it stood while `run` runs.
inline std::int64_t peakGrowthOf(const std::function<void()>& run) {
    // Writing 5 sets the high-water mark back to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::int64_t before = statusKilobytes("VmRSS");
    run();
    return statusKilobytes("VmHWM") - before;
}

}  // namespace qiv::test
