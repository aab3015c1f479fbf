#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Files.h"
#include "engine/Settings.h"
#include "tests/support/TestRun.h"

extern char** environ;

namespace qiv {
namespace {

namespace fs = std::filesystem;

// Also run by the test below, in a process that finds what an earlier one of its number left behind.
TEST(TestRun, StartsWithTheBuiltContentAndNoSettings) {
    EXPECT_EQ(files().fullPath("data/Left_conf.csv"), std::nullopt);
    EXPECT_FALSE(userDefaults().getBool("left_by_another"));
}

TEST(TestRun, TakesNothingFromTheFolderOfAnEarlierProcessOfItsNumber) {
    // The shell leaves such a folder under its own number, as a killed test would, and then becomes the test program,
    // which keeps that number.
    const std::string script = R"(folder="$1/qiv-test-$$"
mkdir -p "$folder/content/data" "$folder/user" || exit 2
echo left >"$folder/content/data/Left_conf.csv"
echo '<plist><dict><key>left_by_another</key><string>true</string></dict></plist>' >"$folder/user/settings.plist"
exec "$2" --gtest_filter=TestRun.StartsWithTheBuiltContentAndNoSettings)";
    const fs::path output = test::tempFolder() / "child.txt";
    std::vector<std::string> arguments{
        "sh", "-c", script, "sh", fs::temp_directory_path().string(), fs::read_symlink("/proc/self/exe").string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, "/bin/sh", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(spawned, 0) << std::strerror(spawned);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    fs::remove_all(fs::temp_directory_path() / fmt::format("qiv-test-{}", child));

    std::ostringstream printed;
    printed << std::ifstream(output).rdbuf();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << printed.str();
}

}  // namespace
}  // namespace qiv
