/*
 * Starts a program with its standard input and output on two pipes, talks to it line by line, and
 * reads its processor time and status from the kernel while it runs. The constructor either leaves
 * a running child with both of this side's pipe ends open, or closes everything and throws. `send`
 * and `readLine` then work on those ends, and `wait` collects the exit status once and keeps it.
 * The destructor relies on that stored status to tell whether the child must still be killed.
 */
#include "bench/Programs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/Files.h"
#include "tools/drive/ProcessStatus.h"

extern char** environ;

namespace qiv {
namespace {

// The first end reads and the second writes. Close-on-exec keeps this side's ends out of the
// child: holding the writing end of its own input, it would never see that input end.
std::array<int, 2> makePipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error(fmt::format("no pipe: {}", std::strerror(errno)));
    return ends;
}

}  // namespace

Program::Program(const std::string& name, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& unset) {
    const std::string path = (programFolder() / name).string();
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into `words`, which must not change or go away before the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        const std::string_view variableName = entry.substr(0, entry.find('='));
        // The name up to the equals sign is compared whole, so unsetting `QIV` would leave
        // `QIV_RENDERER` in place.
        if (std::ranges::find(unset, variableName) == unset.end()) environment.push_back(*variable);
    }
    environment.push_back(nullptr);

    const auto [readsInput, input] = makePipe();
    const auto [output, writesOutput] = makePipe();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates do not inherit close-on-exec, so the child keeps just these as its standard
    // input and output.
    posix_spawn_file_actions_adddup2(&actions, readsInput, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writesOutput, STDOUT_FILENO);
    pid_t id = 0;
    started_ = std::chrono::steady_clock::now();
    // The error comes back as the result, not in errno.
    const int error = posix_spawn(&id, path.c_str(), &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(readsInput);
    // While this side held a writing end, reading the output would never come to its end.
    close(writesOutput);
    if (error != 0) {
        // The destructor does not run when the constructor throws, so these ends are closed by
        // hand.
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
    // Also after a kill, or the ended child would stay as a zombie.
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
    // The -1 tells the destructor that this end is already closed.
    if (last) close(std::exchange(input_, -1));
}

std::optional<std::string> Program::readLine(std::chrono::seconds patience, const std::function<void()>& meanwhile) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // One read may bring several lines: "a\nb\n" returns "a" now, and "b" on the next call
        // without another read.
        if (const std::size_t end = unread_.find('\n'); end != std::string::npos) {
            std::string line = unread_.substr(0, end);
            unread_.erase(0, end + 1);
            return line;
        }
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        if (meanwhile) meanwhile();
        pollfd look{.fd = output_, .events = POLLIN, .revents = 0};
        // Looks for at most a millisecond, so that `meanwhile` and the deadline get their turn
        // even when nothing is printed.
        if (poll(&look, 1, 1) <= 0) continue;
        std::array<char, 4096> buffer{};
        const ssize_t got = read(output_, buffer.data(), buffer.size());
        if (got == 0 || (got < 0 && errno != EINTR)) return std::nullopt;
        if (got > 0) unread_.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

double Program::processorSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", id_));
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name, in parentheses, may hold blanks; the fields after it are counted from its end.
    const std::size_t nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos) throw std::runtime_error(fmt::format("{} has ended", id_));
    std::istringstream fields(text.substr(nameEnd + 2));
    std::vector<std::string> values{std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
    // The state is the third field and user and system time the 14th and 15th, in clock ticks.
    constexpr std::size_t kUserTime = 14 - 3, kSystemTime = 15 - 3;
    if (values.size() <= kSystemTime) throw std::runtime_error(fmt::format("cannot read the times of {}", id_));
    const double ticks = std::stod(values[kUserTime]) + std::stod(values[kSystemTime]);
    // At 100 ticks a second, 250 ticks are 2.5 seconds.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::optional<double> Program::status(std::string_view field) const {
    return processStatus(field, std::to_string(id_));
}

int Program::wait() {
    if (status_) return *status_;
    int status = 0;
    while (waitpid(id_, &status, 0) < 0 && errno == EINTR) {
    }
    // Follows the shell's convention: an exit with 3 gives 3, and an end by signal 9 gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *status_;
}

}  // namespace qiv
