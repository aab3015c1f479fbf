#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "network/ReplyHandler.h"
#include "protocol/Wire.h"

// The input of the `windows` target, which the seeds are written in too: a byte that chooses the window, then a run of
// operations, each a byte and what follows it.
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
    /// Full frames of the last message's id in which each of the leading counts in turn is as large as it can be.
    Extremes,
    /// The server answers all that the game has asked of it so far, after the messages before.
    Answers,
    /// A number of frames (a byte), the last of which is drawn.
    Frames,
    Count,
};

/// What opens each dialog, town panel and tooltip that has been built, filled with what the veteran has about, and
/// the chat window: what the first byte chooses from. Known once the windows have been registered.
const std::vector<std::function<void()>>& windowOpenings();

/// The handlers that the target feeds: every one but those of the replies that take the game out of the town however
/// garbled they are. Those would close the window under test at once, and the `replies` target has them.
std::span<const HandlerRegistration> windowReplyHandlers();

/// Appends a `Reply` that carries `message`; nothing for a message that no handler of the table takes.
void appendReply(std::string& input, WireView message);

}  // namespace qiv::fuzz
