#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "network/ReplyHandler.h"
#include "protocol/Wire.h"
#include "ui/DialogTypeId.h"
#include "ui/PanelSlot.h"

// The input of the `windows` target, which the seeds are written in too: a byte that chooses the window, then a run of
// operations, each a byte and what follows it.
//
// The gestures are made on the touch targets of the open windows: the shown nodes inside a window that take touches
// and are not disabled, the windows themselves among them, in drawing order. A byte chooses one: below 128 it counts
// from the first, from 128 on from the last (255 the last, 254 the one before), so that a box that a tap has just
// opened is reached by the same byte whatever the window under it holds. A byte that counts past them chooses none,
// and the gesture is not made.
namespace qiv::fuzz {

enum class WindowOperation : std::uint8_t {
    /// A handler (a byte, an index into `windowReplyHandlers`), a length (two bytes, low first) and that many bytes of
    /// payload: a message of the handler's id.
    Reply,
    /// A handler: a message of its id that the hostile generator makes.
    Hostile,
    /// The last message with a few of its values replaced by the hostile generator.
    Mutated,
    /// An offset into the payload (a byte) and a value (a byte that chooses it) written there into the last message.
    Poke,
    /// The last message cut after a length of its payload (a byte).
    Cut,
    /// Full frames of the last message's id in which each of the leading counts in turn is as large as it can be; only
    /// the first few of an input are sent, since each takes long.
    Extremes,
    /// The server answers all that the game has asked of it so far, after the messages before.
    Answers,
    /// A number of frames (a byte), the last of which is drawn.
    Frames,
    /// A touch target (a byte) and a place in what is shown of it (two bytes, across and up, 0 one edge and 255 the
    /// other): a tap there, after which the server answers. The parts of a cell that its window tells apart by the
    /// place of the touch are reached so.
    Tap,
    /// As `Tap`, among the touch targets that the last gesture brought, such as the buttons of a box that it opened or
    /// the rows of a tab that it chose: nothing when it brought none.
    TapBrought,
    /// Two touch targets and places, each as for `Tap` and both chosen before the finger comes down: a drag from the
    /// one to the other, after which the server answers.
    Drag,
    /// An edit box of the open windows (a byte, counted as the touch targets are), a length (a byte whose top bit
    /// confirms with the enter key) and that many bytes of text: a tap on the box and the text typed in place of its
    /// own. A byte from 128 on stands for one of a few characters of several bytes, so that the text is UTF-8 as an
    /// input method's is.
    Type,
    /// Every window closed, and the one under test opened again with its requests answered.
    Reopen,
    /// The same, but only when the gestures have left no window open: the next gestures reach the window under test
    /// again after one that closed it, and go on from where the others left it when none did.
    Return,
    /// The device shaken from side to side: a number of jolts (a byte), each enough for a window that waits for a
    /// shake to count one.
    Shake,
    Count,
};

/// A touch target of the open windows counted from the first.
constexpr std::uint8_t fromTheFront(std::size_t index) {
    return static_cast<std::uint8_t>(index);
}
/// Counted from the last: 0 is the last.
constexpr std::uint8_t fromTheBack(std::size_t index) {
    return static_cast<std::uint8_t>(0xFF - index);
}
/// The middle of a touch target, as two bytes of `Tap`.
inline constexpr std::uint8_t kMiddle = 0x80;

/// What a typed byte from 128 on stands for, counted from 128 round: characters of two, three and four bytes, among
/// them the game's own.
inline constexpr std::string_view kTypedCharacters[] = {"é", "林", "梅", "仙", "　", "😀", "🀄"};

/// What opens each dialog, town panel and tooltip that has been built, filled with what the veteran has about, and
/// the chat window: what the first byte chooses from. Known once the windows have been registered.
const std::vector<std::function<void()>>& windowOpenings();

/// The first byte that opens the dialog of that type, the town panel in that slot or the tooltip of that kind; none
/// for one that has no window.
std::optional<std::uint8_t> windowOfDialog(DialogTypeId type);
std::optional<std::uint8_t> windowOfPanel(PanelSlot slot);
std::optional<std::uint8_t> windowOfTooltip(TooltipKind kind);

/// The handlers that the target feeds: every one but those of the replies that take the game out of the town however
/// garbled they are. Those would close the window under test at once, and the `replies` target has them.
std::span<const HandlerRegistration> windowReplyHandlers();

/// Appends a `Reply` that carries `message`; nothing for a message that no handler of the table takes.
void appendReply(std::string& input, WireView message);

}  // namespace qiv::fuzz
