/*
 * Runs a second game as a child process and talks to it over two pipes, with its error output
 * going to a log file. Each batch of commands ends with an `echo` of a marker, and the lines read
 * before that marker are the batch's answer. While it waits, the parent polls the development
 * server, because the child's requests are answered from this same thread. Failures and the
 * destructor both finish through `end()`, which reaps the child and sets `pid_` to -1, the sign
 * that there is no child any more.
 */
#include "tests/support/SecondPlayer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/Files.h"
#include "tests/support/TestRun.h"
#include "tools/drive/Driver.h"

// POSIX leaves this declaration to the program. It is handed to the spawn so that the child
// inherits the tests' environment.
extern char** environ;

namespace qiv::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Long enough for the sanitizers' account of the heap at the end.
constexpr auto kPatienceToEnd = 30s;
/// For a child that has failed, which has ended already or never will.
constexpr auto kPatienceWithFailure = 2s;
constexpr std::size_t kLogLinesShown = 40;
constexpr std::ptrdiff_t kReportLinesShown = 60;

// Keeps the folders apart when one process makes several players, even for the same account.
std::atomic<int> secondPlayers = 0;

std::string errorText() {
    return std::strerror(errno);
}

// The -1 makes a second call harmless; closing the old number again could hit an unrelated file
// that has since been given it.
void closeOnce(int& descriptor) {
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
}

}  // namespace

// Matches any part of a single text; a phrase split over two texts is not found.
bool SecondPlayer::Screen::sees(std::string_view part) const {
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

SecondPlayer::SecondPlayer(devserver::DevServer& server, std::string account, Size screen)
    : server_(server),
      account_(std::move(account)),
      folder_(tempFolder() / fmt::format("second-player-{}-{}", account_, ++secondPlayers)),
      log_(folder_ / "log.txt") {
    // In the test's own folder, which goes with the test, even when the child is killed before it tidies up.
    std::filesystem::create_directories(folder_ / "user");
    // A child that has ended turns a write into an error rather than a signal that ends the tests.
    ::signal(SIGPIPE, SIG_IGN);
    // Index 0 is the reading end and 1 the writing end. The child must not keep a writing end of
    // its own input, or closing `input_` would never show it an end of file. The copies made by
    // `dup2` lose the close-on-exec flag and so survive.
    int input[2], output[2];
    if (::pipe2(input, O_CLOEXEC) != 0) throw DriveError("no pipe: " + errorText());
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        throw DriveError("no pipe: " + errorText());
    }
    // When the log cannot be opened, the child simply keeps the tests' own error output.
    int log = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);

    // The actions are carried out in the order they are added, so the pipe ends must be copied to
    // 0, 1 and 2 before everything from 3 up is closed.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    if (log >= 0) posix_spawn_file_actions_adddup2(&actions, log, STDERR_FILENO);
    // The journey's sockets stay its own: a copy in the child would keep a connection open that the journey closes.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // The program lies beside the tests, in the same build folder.
    const std::string program = (programFolder() / "qiv-drive").string();
    std::vector<std::string> arguments{program,
                                       "--server",
                                       server.webAddress(),
                                       "--account",
                                       account_,
                                       "--user-dir",
                                       (folder_ / "user").string(),
                                       "--size",
                                       fmt::format("{}x{}", screen.width, screen.height)};
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // spawn has returned. The null pointer ends the list.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int spawned = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent then gives up its copies of the child's ends. While it still held `output[1]`,
    // reading `output_` could never report that the child had closed it.
    posix_spawn_file_actions_destroy(&actions);

    ::close(input[0]);
    ::close(output[1]);
    closeOnce(log);
    input_ = input[1];
    output_ = output[0];
    // `posix_spawn` returns its error number instead of setting `errno`. The pipes are closed by
    // hand because a constructor that throws gets no destructor call.
    if (spawned != 0) {
        pid_ = -1;
        closeOnce(input_);
        closeOnce(output_);
        throw DriveError(fmt::format("{} does not start: {}", program, std::strerror(spawned)));
    }
    ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
}

// The assertion count has to be asked for while the child still takes commands, thus before
// `end()`. An error is caught and turned into a test failure, since an exception leaving a
// destructor would terminate the program.
SecondPlayer::~SecondPlayer() {
    if (pid_ < 0) return;
    int assertions = 0;
    if (!failed_) {
        try {
            assertions = screen().assertions;
        } catch (const DriveError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    // True here when the dump just above failed; that has been reported already, so the status is
    // not judged as well.
    const bool wasFailing = failed_;
    const int status = end(kPatienceToEnd);
    if (wasFailing) return;
    if (assertions > 0) {
        ADD_FAILURE() << "the second player (" << account_ << ") met " << assertions << " soft assertions:\n"
                      << logTail();
    } else if (status != 0) {
        ADD_FAILURE() << "the second player (" << account_ << ") ended with status " << status << ":\n" << logTail();
    }
}

std::vector<std::string> SecondPlayer::run(std::string_view commands, std::chrono::seconds patience) {
    if (pid_ < 0) throw DriveError(fmt::format("the second player ({}) has ended", account_));
    // The first batch "dump" is sent as "dump", a line break, and then "echo -- the second
    // player's batch 1 is done --". The number tells the marker of this batch from that of any
    // other.
    const std::string marker = fmt::format("-- the second player's batch {} is done --", ++batches_);
    std::string text(commands);
    if (!text.empty() && text.back() != '\n') text += '\n';
    text += fmt::format("echo {}\n", marker);
    // A pipe may take only part of the text at once, so the rest is offered again until nothing is
    // left.
    for (std::string_view left = text; !left.empty();) {
        const ssize_t written = ::write(input_, left.data(), left.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) fail("takes no more commands", commands);
        left.remove_prefix(static_cast<std::size_t>(written));
    }

    const auto deadline = Clock::now() + patience;
    for (;;) {
        // The marker is looked for before a closed output counts as a failure, because the last
        // read may bring both the answer and the end of file.
        const bool open = readOutput();
        if (const auto done = std::ranges::find(lines_, marker); done != lines_.end()) {
            std::vector<std::string> printed(lines_.begin(), done);
            lines_.erase(lines_.begin(), std::next(done));
            return printed;
        }
        if (!open) fail("ended", commands);
        if (Clock::now() > deadline) fail(fmt::format("took longer than {} seconds", patience.count()), commands);
        // What the child asks for is answered here, while the journey's own game stands still.
        server_.poll(1ms);
    }
}

// The state is taken from the last line printed. The `false` makes the parser return a discarded
// value instead of throwing, and missing keys fall back to the defaults given.
SecondPlayer::Screen SecondPlayer::screen() {
    const auto printed = run("dump");
    if (printed.empty()) fail("printed nothing for a dump", "dump");
    const auto state = nlohmann::json::parse(printed.back(), nullptr, false);
    if (state.is_discarded()) fail("printed no state: " + printed.back(), "dump");
    return {state.value("scene", 0), state.value("dialogs", std::vector<int>{}),
            state.value("texts", std::vector<std::string>{}), state.value("assertions", 0)};
}

// Reads until the non-blocking pipe is empty or closed, then cuts the text into lines. After "ab",
// a line break and "cd", the line "ab" is stored and "cd" waits in `pending_` for its remainder.
bool SecondPlayer::readOutput() {
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(output_, buffer, sizeof buffer);
        if (count > 0) {
            pending_.append(buffer, static_cast<std::size_t>(count));
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
            lines_.push_back(pending_.substr(0, end));
        }
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

// The child is ended before the message is put together, so that what it logs on its way out is in
// the tail too.
void SecondPlayer::fail(std::string_view what, std::string_view commands) {
    failed_ = true;
    const int status = end(kPatienceWithFailure);
    throw DriveError(fmt::format("the second player ({}) {} (status {}) at:\n{}\n--- the end of its log ---\n{}",
                                 account_, what, status, commands, logTail()));
}

std::string SecondPlayer::logTail() const {
    std::ifstream log(log_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(std::move(line));
    // A sanitizer's report says what went wrong at its top, and ends in pages of legend.
    const auto report = std::ranges::find_if(lines, [](const std::string& line) {
        return line.find("Sanitizer") != std::string::npos || line.find("runtime error:") != std::string::npos;
    });
    // Of 100 lines without a report, the last 40 are shown; with a report starting at index 10,
    // those from 10 to 69. A shorter log is shown whole, as the smaller count is taken.
    const auto first = report != lines.end() ? report : lines.end() - std::min(lines.size(), kLogLinesShown);
    const auto last = first + std::min<std::ptrdiff_t>(lines.end() - first, kReportLinesShown);
    std::string text;
    for (auto line = first; line != last; ++line) text += *line + '\n';
    return text;
}

// Closing the input tells the child that no more commands follow. A second call finds `pid_` at -1
// and returns 0 at once.
int SecondPlayer::end(std::chrono::seconds patience) {
    if (pid_ < 0) return 0;
    closeOnce(input_);
    int status = 0;
    const auto deadline = Clock::now() + patience;
    pid_t ended = 0;
    while (((ended = ::waitpid(pid_, &status, WNOHANG)) == 0 || (ended < 0 && errno == EINTR)) &&
           Clock::now() < deadline) {
        // It may still ask, and be answered, on its way out.
        (void)readOutput();
        // Its output is drained in the same loop, since a child blocked on a full pipe could not
        // end.
        server_.poll(5ms);
    }
    // Still running at the deadline: it is killed, and the blocking wait then reaps it so that no
    // zombie is left behind.
    if (ended <= 0) {
        ::kill(pid_, SIGKILL);
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    pid_ = -1;
    closeOnce(output_);
    if (ended <= 0) return -1;
    // A death by signal is told the way shells do it: signal 11 gives 128 + 11 = 139, which cannot
    // be mistaken for a clean 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace qiv::test
