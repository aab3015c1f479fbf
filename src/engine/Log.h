#pragma once

#include <fmt/core.h>

#include <functional>
#include <source_location>
#include <string_view>

namespace qiv {

/// Debug lines are for the game's developers. Where the log goes to the player, they are left out unless the
/// environment sets `kDebugLogVariable` to 1.
enum class LogLevel { Debug, Info, Error, Missing, Assertion };

inline constexpr const char* kDebugLogVariable = "QIV_DEBUG_LOG";

/// Writes one line. Any thread may call it.
void logLine(LogLevel level, std::string_view text);

/// Whether a line of `level` is shown to the player.
bool isShown(LogLevel level);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs that a piece of content (`kind`: "picture", "text", "layout"...) is absent or damaged. The game goes on
/// without it; the journeys fail on it.
void reportMissing(std::string_view kind, std::string_view name);

/// Logs a broken expectation with its place and goes on. Returns `holds`.
bool softAssert(bool holds, std::string_view message = {},
                std::source_location where = std::source_location::current());

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log to `sink` (null: to standard error) and returns the sink that had it before.
LogSink setLogSink(LogSink sink);

}  // namespace qiv
