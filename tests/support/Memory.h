#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "tools/drive/ProcessStatus.h"

namespace qiv::test {

/// A figure in kB of this process, such as "VmRSS" or "VmHWM".
inline std::int64_t statusKilobytes(std::string_view field) {
    if (const auto kilobytes = processStatus(field)) return static_cast<std::int64_t>(*kilobytes);
    ADD_FAILURE() << "the kernel does not tell " << field;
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
