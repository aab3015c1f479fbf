#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/DevServer.h"
#include "engine/Geometry.h"

namespace qiv::test {

/// A second real game against the journey's development server: the built qiv-drive, in a child process, playing
/// `account` from the login screen on. It is fed qiv-drive's commands through a pipe; while it carries them out, the
/// server is polled, so that its requests are answered. The journey's own game stands still meanwhile.
///
/// A command that fails, a child that ends, or commands that take longer than their patience throw `DriveError` with
/// the end of the child's log. The child always ends with this object: a soft assertion in it, or an unclean end, such
/// as a leak that the sanitizers find, fails the test.
class SecondPlayer {
public:
    /// What the child's screen shows, from its `dump`.
    struct Screen {
        int scene = 0;
        std::vector<int> dialogs;
        std::vector<std::string> texts;
        int assertions = 0;

        bool sees(std::string_view part) const;
    };

    SecondPlayer(devserver::DevServer& server, std::string account, Size screen = {1024, 768});
    ~SecondPlayer();
    SecondPlayer(const SecondPlayer&) = delete;
    SecondPlayer& operator=(const SecondPlayer&) = delete;

    /// Carries out the command lines, one a line, and gives back the lines that they printed.
    std::vector<std::string> run(std::string_view commands, std::chrono::seconds patience = std::chrono::seconds(90));
    Screen screen();

    const std::string& account() const { return account_; }

private:
    /// Reads what the child has printed; false when it has closed its output.
    bool readOutput();
    [[noreturn]] void fail(std::string_view what, std::string_view commands);
    /// The last lines of the child's log, or the top of a sanitizer's report in it.
    std::string logTail() const;
    /// Waits for the child to end after its input is closed, killing it if it does not; gives its status, or -1 when
    /// it was killed.
    int end(std::chrono::seconds patience);

    devserver::DevServer& server_;
    std::string account_;
    std::filesystem::path folder_;
    std::filesystem::path log_;
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
    std::vector<std::string> lines_;
    int batches_ = 0;
    bool failed_ = false;
};

}  // namespace qiv::test
