#pragma once

#include <fmt/core.h>

#include <functional>
#include <source_location>
#include <string_view>

namespace qiv {

enum class LogLevel { Info, Error, Missing, Assertion };

/// Writes one line. Any thread may call it.
void logLine(LogLevel level, std::string_view text);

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
