#include "engine/RendererProbe.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Sdl.h"

extern char** environ;

namespace qiv {
namespace {

/// One line a field, so that nothing that SDL or a driver might print besides is taken for part of the answer.
constexpr std::string_view kDriver = "driver=", kAccelerated = "accelerated=", kGlRenderer = "gl=";

std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

/// Its exit status, 128 and the signal's number when a signal ended it.
int waitFor(pid_t id) {
    int status = 0;
    while (waitpid(id, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

OfferedRenderer unanswered(std::string why) {
    return {.unanswered = std::move(why)};
}

}  // namespace

std::string writeOffer(const OfferedRenderer& offered) {
    return fmt::format("{}{}\n{}{}\n{}{}\n", kDriver, oneLine(offered.driver), kAccelerated,
                       offered.accelerated ? 1 : 0, kGlRenderer, oneLine(offered.glRenderer));
}

std::optional<OfferedRenderer> readOffer(std::string_view text) {
    std::map<std::string_view, std::string_view> fields;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        for (const std::string_view key : {kDriver, kAccelerated, kGlRenderer}) {
            if (line.starts_with(key)) fields[key] = line.substr(key.size());
        }
    }
    const auto accelerated = fields.find(kAccelerated);
    if (!fields.contains(kDriver) || accelerated == fields.end()) return std::nullopt;
    if (accelerated->second != "0" && accelerated->second != "1") return std::nullopt;
    return OfferedRenderer{.driver = std::string(fields[kDriver]),
                           .accelerated = accelerated->second == "1",
                           .glRenderer = std::string(fields[kGlRenderer])};
}

OfferedRenderer probeRenderer(const std::filesystem::path& program, std::chrono::milliseconds patience) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return unanswered(fmt::format("no pipe: {}", std::strerror(errno)));
    const auto [answers, writesAnswer] = ends;
    std::string path = program.string();
    std::string argument(kRendererProbeArgument);
    std::array<char*, 3> argv{path.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // What the graphics drivers say while they are asked is not the player's business; the answer is on its own line.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writesAnswer, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t id = 0;
    const int error = posix_spawn(&id, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(writesAnswer);
    if (error != 0) {
        close(answers);
        return unanswered(fmt::format("{} cannot be started: {}", path, std::strerror(error)));
    }

    std::string text;
    bool late = false;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            late = true;
            break;
        }
        pollfd look{.fd = answers, .events = POLLIN, .revents = 0};
        const int ready = poll(&look, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        std::array<char, 1024> buffer{};
        const ssize_t got = read(answers, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(answers);
    // A driver that hangs while it is asked is one that would hang the game.
    if (late) kill(id, SIGKILL);
    const int status = waitFor(id);
    if (late) return unanswered(fmt::format("no answer came within {} ms", patience.count()));
    if (status != 0) return unanswered(fmt::format("the asking process ended with status {}", status));
    if (auto offered = readOffer(text)) return *offered;
    return unanswered("the asking process gave no answer");
}

void answerRendererProbe() {
    // Without a display or a window, nothing accelerated can be made either.
    OfferedRenderer offered;
    SDL_Window* window =
        SDL_InitSubSystem(SDL_INIT_VIDEO) == 0
            ? SDL_CreateWindow("qiv probe", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 64, 64, SDL_WINDOW_HIDDEN)
            : nullptr;
    if (window) offered = Renderer::offeredFor(window);
    const std::string answer = writeOffer(offered);
    std::fwrite(answer.data(), 1, answer.size(), stdout);
    std::fflush(stdout);
    // Nothing is taken down: the process ends here, and a driver's clean-up is where some of them fail.
    _exit(0);
}

}  // namespace qiv
