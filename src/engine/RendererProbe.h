#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/RendererChoice.h"

namespace qiv {

/// What SDL offers is learnt in a process of its own: once loaded, an OpenGL stays in the process that asked, with the
/// threads that it started, even when the answer is that the software renderer draws.

/// The one argument with which a program that calls `answerRendererProbe` answers and ends.
inline constexpr std::string_view kRendererProbeArgument = "--probe-renderer";

/// Runs `program` with `kRendererProbeArgument` and reads its answer. Where it cannot be started, fails, or has not
/// answered within `patience` (it is then killed), the offer's `unanswered` says so.
OfferedRenderer probeRenderer(const std::filesystem::path& program, std::chrono::milliseconds patience);

/// In the process that answers: prints on standard output what SDL makes for a hidden window of the display, and ends
/// the process there.
[[noreturn]] void answerRendererProbe();

/// The answer as the probing process prints it, and read back; a text without a driver's line is no answer.
std::string writeOffer(const OfferedRenderer& offered);
std::optional<OfferedRenderer> readOffer(std::string_view text);

}  // namespace qiv
