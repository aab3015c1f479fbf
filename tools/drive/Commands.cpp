/*
 * Parses one line of text at a time into a verb and the rest, and turns it into calls on the game
 * driver or the dialog manager. Commands that take several words split the rest at blanks, while
 * those that take a text keep it whole with its inner blanks. Bad input and unmet expectations end
 * in a DriveError, so a normal return means that the command was carried out. Results go to the
 * output stream as single flushed lines, which another program can read as they come.
 */
#include "tools/drive/Commands.h"

#include <fmt/core.h>

#include <charconv>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "scene/CSceneManager.h"
#include "tools/drive/ProcessStatus.h"
#include "ui/CDialogManager.h"

namespace qiv {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    // A text of blanks alone finds no position, so the minimum removes it whole; the search below
    // then also finds none, and npos + 1 wraps to a length of 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

// The bounds decide the type that is parsed, and both are allowed values. The whole word must be
// used up, so "12x" fails, as do an empty word and a leading plus sign. A NaN fails too, since it
// compares false with both bounds.
template <class Number>
Number numberIn(std::string_view word, Number least, Number most) {
    Number number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error == std::errc() && end == word.end() && number >= least && number <= most) return number;
    throw DriveError(fmt::format("\"{}\" is no number from {} to {}", word, least, most));
}

int integerIn(std::string_view word) {
    return numberIn(word, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Refuses points off the screen instead of moving them to its edge.
Vec2 pointAt(std::string_view x, std::string_view y) {
    const Size screen = director().visibleSize();
    return {numberIn(x, 0.0f, screen.width), numberIn(y, 0.0f, screen.height)};
}

/// A size in kilobytes from the kernel's account of this process, in megabytes.
double megabytesOf(std::string_view field) {
    // A field that cannot be read is an error rather than a size of 0, which could pass for a
    // measurement.
    if (const auto kilobytes = processStatus(field)) return *kilobytes / 1024;
    throw DriveError(fmt::format("the kernel does not tell {}", field));
}

// The form is the correct spelling of the command, shown to whoever mistyped it.
void expect(bool holds, std::string_view form) {
    if (!holds) throw DriveError(fmt::format("expected: {}", form));
}

}  // namespace

// Nothing is parsed from this text, so a new verb needs both a line here and a branch in run().
const std::string_view Commands::kHelp =
    R"(  tap NAME              taps the frontmost visible node with that member or selector name
  tap X Y               taps a point; the screen is 768 points high, and y counts from the bottom
  tap NAME N            taps the Nth (from 1) visible node with that name, in drawing order, as one of a list's rows
  press TEXT            taps the frontmost visible label that holds the text
  drag X1 Y1 X2 Y2      drags from one point to another
  type TEXT             types into the edit box that was tapped last
  back                  presses the back key
  shake                 moves the mouse quickly to the right and back, which the desktop takes for one shake of
                        the phone, as it does the shake key in qiv
  wait SECONDS          lets time pass
  login [HERO [NAME]]   taps its way from the login screen into the world, past the daily windows and the
                        offer of the resource pack; a new account gets the hero of that number, 1 to 6, and the
                        name, or else the one that the screen offers
  until shown TEXT      waits up to 20 seconds for a visible label that holds the text, and fails without one
  until gone TEXT       waits up to 20 seconds until no visible label holds the text
  until open DIALOG_ID  waits up to 20 seconds for the dialog to be open
  until shut DIALOG_ID  waits up to 20 seconds for the dialog to be closed
  open DIALOG_ID [A B]  opens a dialog
  close                 closes the open dialogs
  shot FILE.png         saves a picture of the screen
  dump                  prints the scene, the open dialogs, the visible texts and the number of soft assertions
  memory                prints the resident size of the process, now and at its peak, in megabytes
  echo TEXT             prints the text, which tells a program that feeds the commands that those before it are done
)";

// Each verb returns from its own branch. Verbs without arguments match only when nothing follows
// them, and those that need a text only when there is one, so "back now" and a bare "press" both
// reach the error at the end.
void Commands::run(std::string_view line) {
    constexpr float kLongestWait = 24 * 60 * 60;
    line = trimmed(line);
    if (line.empty() || line.starts_with('#')) return;
    const std::string_view verb = line.substr(0, line.find_first_of(kBlanks));
    const std::string_view rest = trimmed(line.substr(verb.size()));

    if (verb == "tap") return tap(wordsOf(rest));
    if (verb == "drag") return drag(wordsOf(rest));
    if (verb == "open") return open(wordsOf(rest));
    if (verb == "login") return logIn(rest);
    if (verb == "until") return until(rest);
    if (verb == "wait") return game_.wait(numberIn(rest, 0.0f, kLongestWait));
    if (verb == "back" && rest.empty()) return game_.back();
    if (verb == "shake" && rest.empty()) return game_.shake();
    if (verb == "close" && rest.empty()) return close();
    if (verb == "dump" && rest.empty()) return dump();
    if (verb == "memory" && rest.empty()) return memory();
    if (verb == "press" && !rest.empty()) return game_.tapText(rest);
    if (verb == "type" && !rest.empty()) return game_.type(rest);
    if (verb == "shot" && !rest.empty()) return game_.shot(std::string(rest));
    if (verb == "echo" && !rest.empty()) {
        // Flushed at once, because a program feeding the commands may be waiting for this line
        // before it sends more.
        output_ << rest << std::endl;
        return;
    }
    throw DriveError("not a command; --help lists them");
}

void Commands::tap(const Words& words) {
    expect(words.size() == 1 || words.size() == 2, "tap NAME, tap NAME N, or tap X Y");
    if (words.size() == 1) return game_.tap(words[0]);
    // No name is a number.
    float x = 0;
    // A number at the start of the first word is enough to choose the point form; pointAt() then
    // insists that both words are numbers throughout. "tap 100 200" is a point, "tap row 2" the
    // second row.
    const bool isPoint = std::from_chars(words[0].data(), words[0].data() + words[0].size(), x).ec == std::errc();
    if (isPoint) return game_.tap(pointAt(words[0], words[1]));
    // The typed bounds make this an unsigned parse, so 0 and -1 are both refused.
    game_.tap(words[0], numberIn(words[1], std::size_t{1}, std::numeric_limits<std::size_t>::max()));
}

void Commands::drag(const Words& words) {
    expect(words.size() == 4, "drag X1 Y1 X2 Y2");
    game_.drag(pointAt(words[0], words[1]), pointAt(words[2], words[3]));
}

void Commands::open(const Words& words) {
    expect(!words.empty() && words.size() <= 3, "open DIALOG_ID [A B]");
    // Arguments left out count as 0, so "open 12" opens dialog 12 with 0 and 0.
    const auto argument = [&](std::size_t index) { return index < words.size() ? integerIn(words[index]) : 0; };
    const auto type = static_cast<DialogTypeId>(argument(0));
    CDialogManager::getInstance().openDialog(type, argument(1), argument(2));
    // The manager's own answer is checked at once, so that a script stops here rather than at a
    // later tap on a dialog that is not there.
    if (!CDialogManager::getInstance().isOpen(type)) throw DriveError("that dialog does not open");
    game_.wait(0.5f);  // It slides into place.
}

void Commands::close() {
    CDialogManager::getInstance().closeDialog();
    game_.wait(0.5f);  // It slides away.
}

void Commands::logIn(std::string_view rest) {
    // Only the first blank divides: "3 Ann Lee" gives hero 3 and the name "Ann Lee". With nothing
    // given, hero is 1 and the name stays empty.
    const std::string_view hero = rest.substr(0, rest.find_first_of(kBlanks));
    const std::string_view name = trimmed(rest.substr(hero.size()));
    game_.installResourcePack();
    game_.enterWorld(hero.empty() ? 1 : numberIn(hero, 1, 6), name);
}

void Commands::until(std::string_view rest) {
    const std::string_view what = rest.substr(0, rest.find_first_of(kBlanks));
    const std::string_view object = trimmed(rest.substr(what.size()));
    expect(!object.empty(), "until shown TEXT, until gone TEXT, until open DIALOG_ID or until shut DIALOG_ID");
    // The number is parsed only when this is called, so the texts of shown and gone need not be
    // numbers. It is parsed before the waiting starts, so a bad one fails immediately, and the
    // returned test does not parse again.
    const auto isOpen = [&] {
        const auto type = static_cast<DialogTypeId>(integerIn(object));
        return [type] { return CDialogManager::getInstance().isOpen(type); };
    };
    bool came = false;
    if (what == "shown") {
        came = game_.waitUntil([&] { return game_.sees(object); });
    } else if (what == "gone") {
        came = game_.waitUntil([&] { return !game_.sees(object); });
    } else if (what == "open") {
        came = game_.waitUntil(isOpen());
    } else if (what == "shut") {
        came = game_.waitUntil([open = isOpen()] { return !open(); });
    } else {
        // This throws, so an unknown word never gets as far as the timeout message.
        expect(false, "until shown, gone, open or shut");
    }
    // Listing the texts on screen shows where the game stood instead. They are quoted as JSON on
    // one line, with invalid UTF-8 replaced, since the library's default of throwing would hide
    // the real error.
    if (!came)
        throw DriveError(
            fmt::format("it did not come; shown are {}",
                        nlohmann::json(game_.texts()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

void Commands::dump() {
    // The ordered type keeps the keys as written here; the plain JSON type would sort them by
    // name.
    const nlohmann::ordered_json state{
        {"scene", CSceneManager::getInstance().currentSceneType()},
        {"dialogs", CDialogManager::getInstance().openDialogs()},
        {"texts", game_.texts()},
        {"assertions", assertions_.load()},
    };
    output_ << state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

void Commands::memory() {
    // VmRSS is the resident size now and VmHWM its highest so far. Both are read before anything
    // is printed, so a missing field leaves no partial line.
    const nlohmann::ordered_json sizes{{"resident_mb", megabytesOf("VmRSS")}, {"peak_mb", megabytesOf("VmHWM")}};
    output_ << sizes.dump() << std::endl;
}

}  // namespace qiv
