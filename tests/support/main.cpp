#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <mutex>
#include <optional>

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/layout/LayoutLoader.h"
#include "tools/drive/ScratchFolder.h"

#include "tests/support/TestRun.h"

namespace qiv::test {
namespace fs = std::filesystem;
namespace {

/// Noon on 1 June 2027, UTC.
constexpr double kStartTime = 1811851200;

std::mutex logMutex;
std::map<LogLevel, std::vector<std::string>> logged;

/// The running test's folder, made anew as it starts. A name of the process's number alone would take over whatever an
/// earlier process of that number left there when it was killed: its content in place of the built one, its settings.
std::optional<ScratchFolder> currentFolder;

const fs::path& testFolder() {
    if (!currentFolder) currentFolder.emplace(fmt::format("qiv-test-{}", getpid()));
    return currentFolder->path;
}

void startProcess() {
    files().setSearchPaths({testFolder() / "content", programFolder() / "content", programFolder() / "fixtures"});
    files().setWritablePath(testFolder() / "user");
    useSteppedClock(kStartTime);
    seedRandom(1);
}

void endProcess() {
    shutDownEngine();
}

class FreshProcess final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        logged.clear();
        startProcess();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        endProcess();
        for (const std::string& line : takeLog(LogLevel::Assertion)) ADD_FAILURE() << "soft assertion: " << line;
        currentFolder.reset();
    }
};

}  // namespace

std::vector<std::string> takeLog(LogLevel level) {
    const std::lock_guard lock(logMutex);
    return std::exchange(logged[level], {});
}

fs::path tempFolder() {
    fs::create_directories(testFolder() / "temp");
    return testFolder() / "temp";
}

void writeContent(const std::string& name, const std::string& contents) {
    const fs::path path = testFolder() / "content" / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
    // As the game reads a rewritten layout once the caches are purged, and tests rewrite them between reads.
    purgeLayouts();
}

void restartProcess() {
    endProcess();
    startProcess();
}

}  // namespace qiv::test

int main(int argc, char** argv) {
    using namespace qiv;
    testing::InitGoogleTest(&argc, argv);
    setLogSink([](LogLevel level, std::string_view text) {
        constexpr std::size_t kMostLinesShown = 40;
        const std::lock_guard lock(test::logMutex);
        test::logged[level].emplace_back(text);
        if (test::logged[level].size() <= kMostLinesShown) fmt::print(stderr, "log: {}\n", text);
    });
    testing::UnitTest::GetInstance()->listeners().Append(new test::FreshProcess);
    return RUN_ALL_TESTS();
}
