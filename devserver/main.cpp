/*
 * Starts the development server from the command line and polls it until SIGINT or SIGTERM
 * arrives. Options are parsed in name and value pairs before anything starts. The exit code is 0
 * after an interrupt or --help, 2 for arguments that make no sense and 1 for an exception while
 * serving.
 */
#include <fmt/format.h>

#include <charconv>
#include <csignal>

#include "devserver/DevServer.h"
#include "engine/Files.h"

namespace {

using qiv::devserver::DevServer;
using qiv::devserver::Options;

constexpr std::string_view kUsage = R"(Usage: qiv-devserver [--web-port N] [--game-port N] [--seed N]

Runs a web server and a game server for qiv on the loopback interface, until it is interrupted. Everything is kept
in memory. A new account starts at character creation; the account "veteran" has seen most of the game.

  --web-port N   the port of the address to give to "qiv --server" (default 8710; 0 takes a free one)
  --game-port N  the port of the game server (default: a free one)
  --seed N       the seed of everything left to chance (default 1)
)";

// The usage text names this number too, so the two change together.
constexpr std::uint16_t kDefaultWebPort = 8710;

// A signal handler may write little else than this type; volatile makes the loop in serve read it
// afresh.
volatile std::sig_atomic_t interrupted = 0;

// The whole text must be a number that fits the target's type. "80x" fails because parsing stops
// at the x, before the end.
bool parseNumber(std::string_view text, auto& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end();
}

// Takes two arguments at a time, and a repeated option overwrites the earlier value. "--seed 7
// --web-port" leaves one argument over after the first pair, so the result is empty.
std::optional<Options> parseOptions(std::span<char*> arguments) {
    Options options{.webPort = kDefaultWebPort};
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        const bool understood = (name == "--web-port" && parseNumber(arguments[1], options.webPort)) ||
                                (name == "--game-port" && parseNumber(arguments[1], options.gamePort)) ||
                                (name == "--seed" && parseNumber(arguments[1], options.seed));
        if (!understood) return std::nullopt;
    }
    return arguments.empty() ? std::optional(options) : std::nullopt;
}

void serve(const Options& options) {
    qiv::files().setSearchPaths({qiv::programFolder() / "content"});
    // The handler only sets a flag, so the loop ends normally and the server's destructor runs.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
    DevServer server(options);
    // Who comes and goes, for whoever watches the server; scripts read standard output only.
    server.world().loggedIn.add(
        [](const qiv::devserver::Account& account) { fmt::print(stderr, "{} is in the world\n", account.login); });
    server.world().loggedOut.add(
        [](const qiv::devserver::Account& account) { fmt::print(stderr, "{} has left\n", account.login); });
    // Scripts wait for this line, and take the address from its end.
    fmt::print("Serving {}\n", server.webAddress());
    // Output to a pipe is buffered in blocks, so without the flush a waiting script would not see
    // the line.
    std::fflush(stdout);
    while (!interrupted) server.poll(std::chrono::milliseconds(20));
}

}  // namespace

int main(int argc, char** argv) {
    const std::span arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && std::string_view(arguments[0]) == "--help") {
        fmt::print("{}", kUsage);
        return 0;
    }
    const auto options = parseOptions(arguments);
    if (!options) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    try {
        serve(*options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "qiv-devserver: {}\n", error.what());
        return 1;
    }
}
