#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qiv {

/// A figure of the kernel's account of a process: sizes ("VmRSS", "VmHWM") in kilobytes, counts ("Threads") as they
/// are. Nothing once the process has ended, or where the kernel does not tell it.
std::optional<double> processStatus(std::string_view field, const std::string& process = "self");

}  // namespace qiv
