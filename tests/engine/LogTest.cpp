#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "tests/support/TestRun.h"

namespace qiv {
namespace {

/// What the log writes to standard error while no sink takes it, as the game's own window has it.
std::string writtenToTheTerminal(const std::function<void()>& logging) {
    const auto path = test::tempFolder() / "stderr";
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    std::FILE* file = std::fopen(path.c_str(), "w");
    dup2(fileno(file), STDERR_FILENO);
    LogSink sink = setLogSink({});
    logging();
    setLogSink(std::move(sink));
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    std::fclose(file);
    std::ifstream written(path);
    return {std::istreambuf_iterator<char>(written), {}};
}

TEST(Log, ThePlayerReadsWhatTheyCanActOnAndNotTheDevelopersLines) {
    // The environment of the tests does not ask for the developers' lines.
    ASSERT_EQ(std::getenv(kDebugLogVariable), nullptr);
    const std::string written = writtenToTheTerminal([] {
        logDebug("{:f},{:f},{:f},", -1.5, 0.8, -1.0);
        logInfo("playing without sound");
        logError("cannot make a texture");
    });
    EXPECT_EQ(written, "playing without sound\nerror: cannot make a texture\n");
    EXPECT_FALSE(isShown(LogLevel::Debug));
    EXPECT_TRUE(isShown(LogLevel::Info));
}

}  // namespace
}  // namespace qiv
