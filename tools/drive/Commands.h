#pragma once

#include <atomic>
#include <iosfwd>
#include <string_view>

#include "tools/drive/GameDriver.h"

namespace qiv {

/// The command language of qiv-drive.
class Commands {
public:
    /// One line for each command.
    static const std::string_view kHelp;

    /// `assertions` counts the soft assertions so far, for the dump.
    Commands(GameDriver& game, std::ostream& output, const std::atomic<int>& assertions)
        : game_(game), output_(output), assertions_(assertions) {}

    /// Carries out one line; an empty line and a "#" comment do nothing. Throws `DriveError`.
    void run(std::string_view line);

private:
    using Words = std::vector<std::string>;

    void tap(const Words& words);
    void drag(const Words& words);
    void open(const Words& words);
    void close();
    void logIn(std::string_view rest);
    void until(std::string_view rest);
    void dump();
    void memory();

    GameDriver& game_;
    std::ostream& output_;
    const std::atomic<int>& assertions_;
};

}  // namespace qiv
