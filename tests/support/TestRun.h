#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"

/// Every test starts as a new process would: no singletons, a stepped clock, a seeded random source, an empty user
/// folder, and the built content and tests/fixtures on the search path.
namespace qiv::test {

/// The lines of that level logged since the last call. Soft assertions that a test leaves untaken fail it.
std::vector<std::string> takeLog(LogLevel level);

/// An empty folder of this test's own, removed afterwards.
std::filesystem::path tempFolder();

/// Writes a content file that replaces the built one of that name for this test.
void writeContent(const std::string& name, const std::string& contents);

/// Starts afresh as a restart of the program would, keeping the files.
void restartProcess();

}  // namespace qiv::test
