/*
 * Feeds the lines of standard input to one headless game in order, until the input ends, the game
 * quits or a command throws, with a log sink counting assertions in a counter that the commands
 * share and main turning a runtime error into status 1.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <iostream>

#include "app/WindowedGame.h"
#include "engine/Clock.h"
#include "engine/Log.h"

#include "tools/drive/Commands.h"
#include "tools/drive/ScratchFolder.h"

namespace {

using namespace qiv;

constexpr std::string_view kUsage = R"(Usage: qiv-drive [options] < commands

Runs the game without a display, from its login screen on. Without --server it runs a development server of its own
and steps the clock, so that the same commands always give the same result; with it, time is real. Without --user-dir
nothing is kept from one run to the next. A command that fails prints why and ends the run with status 1.

{}
Commands, one a line:
{})";

void drive(LaunchOptions options) {
    // Static, so that the sink reaches it without a capture and can still count after this
    // function returns.
    static std::atomic<int> assertions = 0;
    setLogSink([](LogLevel level, std::string_view text) {
        if (level == LogLevel::Assertion) ++assertions;
        if (isShown(level)) fmt::print(stderr, "{}\n", text);
    });

    // Declared before the engine and the game, so it is destroyed after both and the folder goes
    // last.
    const ScratchFolder scratch;
    const EngineLifetime engine;
    if (options.userDir.empty()) options.userDir = scratch.path;
    options.useFolders();
    if (options.server.empty()) useSteppedClock(kSteppedStart);

    GameDriver game(options);
    Commands commands(game, std::cout, assertions);
    for (std::string line; !director().isQuitting() && std::getline(std::cin, line);) {
        try {
            commands.run(line);
        } catch (const DriveError& error) {
            // The failing line goes in front, so that the message main prints names the command.
            throw DriveError(fmt::format("{}: {}", line, error.what()));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = LaunchOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
        options.help ? fmt::print(kUsage, LaunchOptions::kHelp, Commands::kHelp) : drive(options);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "qiv-drive: {}\n", error.what());
        return 1;
    }
}
