/*
 * Each logging function here ends in `logLine`, which hands the line to the installed sink or,
 * without one, prints it to standard error. The sink is shared state behind one mutex.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace qiv {
namespace {

// Recursive, because the sink runs under the lock and may itself log from the same thread.
std::recursive_mutex sinkMutex;
LogSink currentSink;

}  // namespace

void logLine(LogLevel level, std::string_view text) {
    const std::lock_guard lock(sinkMutex);
    if (currentSink) return currentSink(level, text);
    if (!isShown(level)) return;
    // This leans on the enumerators' order: Debug and Info print bare, the later levels get the
    // prefix.
    fmt::print(stderr, "{}{}\n", level <= LogLevel::Info ? "" : "error: ", text);
}

bool isShown(LogLevel level) {
    // The environment is read once, on the first call.
    static const bool debugShown = [] {
        const char* value = std::getenv(kDebugLogVariable);
        return value && std::string_view(value) == "1";
    }();
    return level != LogLevel::Debug || debugShown;
}

void reportMissing(std::string_view kind, std::string_view name) {
    logLine(LogLevel::Missing, fmt::format("missing or damaged {}: {}", kind, name));
}

bool softAssert(bool holds, std::string_view message, std::source_location where) {
    if (holds) return true;
    std::string line = fmt::format("{} function:{} line:{}", where.file_name(), where.function_name(), where.line());
    if (!message.empty()) line += fmt::format(" Assert failed: {}", message);
    logLine(LogLevel::Assertion, line);
    return false;
}

LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace qiv
