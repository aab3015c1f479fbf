#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qiv {

/// One of the built programs, started beside this one, with its input and output through pipes; its errors go where
/// this program's go.
class Program {
public:
    /// Throws `std::runtime_error` when it cannot be started. It has this program's environment, less the variables
    /// named in `unset`.
    Program(const std::string& name, const std::vector<std::string>& arguments,
            const std::vector<std::string>& unset = {});
    /// Ends it, unless it has been waited for.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// When it was started.
    std::chrono::steady_clock::time_point started() const { return started_; }

    /// Sends `text`, and with `last` tells it that nothing more comes.
    void send(std::string_view text, bool last);
    /// The next line it prints, or nothing once it has ended or `patience` has run out. `meanwhile` runs between
    /// looks, for the work that the program waits for in this one.
    std::optional<std::string> readLine(std::chrono::seconds patience, const std::function<void()>& meanwhile = {});
    /// The processor time that all its threads have taken so far, in seconds.
    double processorSeconds() const;
    /// A figure of the kernel's account of it, as `processStatus` tells it.
    std::optional<double> status(std::string_view field) const;
    /// Its exit status.
    int wait();

private:
    int id_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string unread_;
    std::chrono::steady_clock::time_point started_;
    std::optional<int> status_;
};

}  // namespace qiv
