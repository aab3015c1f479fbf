#include "bench/Programs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/Files.h"

extern char** environ;

namespace qiv {
namespace {

std::array<int, 2> makePipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error(fmt::format("no pipe: {}", std::strerror(errno)));
    return ends;
}

}  // namespace

Program::Program(const std::string& name, const std::vector<std::string>& arguments) {
    const std::string path = (programFolder() / name).string();
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const auto [readsInput, input] = makePipe();
    const auto [output, writesOutput] = makePipe();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, readsInput, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writesOutput, STDOUT_FILENO);
    pid_t id = 0;
    started_ = std::chrono::steady_clock::now();
    const int error = posix_spawn(&id, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(readsInput);
    close(writesOutput);
    if (error != 0) {
        close(input);
        close(output);
        throw std::runtime_error(fmt::format("cannot start {}: {}", path, std::strerror(error)));
    }
    id_ = id;
    input_ = input;
    output_ = output;
}

Program::~Program() {
    if (input_ >= 0) close(input_);
    // One that nobody waited for has not come to where it was wanted, and would never end.
    if (!status_) kill(id_, SIGKILL);
    wait();
    close(output_);
}

void Program::send(std::string_view text, bool last) {
    while (!text.empty()) {
        const ssize_t written = write(input_, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) break;  // It has ended, which its output tells.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    if (last) close(std::exchange(input_, -1));
}

std::optional<std::string> Program::readLine(std::chrono::seconds patience, const std::function<void()>& meanwhile) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (const std::size_t end = unread_.find('\n'); end != std::string::npos) {
            std::string line = unread_.substr(0, end);
            unread_.erase(0, end + 1);
            return line;
        }
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        if (meanwhile) meanwhile();
        pollfd look{.fd = output_, .events = POLLIN, .revents = 0};
        if (poll(&look, 1, 1) <= 0) continue;
        std::array<char, 4096> buffer{};
        const ssize_t got = read(output_, buffer.data(), buffer.size());
        if (got == 0 || (got < 0 && errno != EINTR)) return std::nullopt;
        if (got > 0) unread_.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

int Program::wait() {
    if (status_) return *status_;
    int status = 0;
    while (waitpid(id_, &status, 0) < 0 && errno == EINTR) {
    }
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *status_;
}

}  // namespace qiv
