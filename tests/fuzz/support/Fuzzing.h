#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "network/ReplyHandler.h"
#include "protocol/Wire.h"

// What the fuzz targets share. Each target is a file of tests/fuzz/ that defines `LLVMFuzzerTestOneInput`; it may
// take the input apart with `FuzzInput`, and starts the engine once with `startEngine` or `startStage`.
namespace qiv {
class Node;
}

namespace qiv::fuzz {

/// Starts the engine once in the process, as a test does: the built content on the search paths behind a folder for
/// the files that an input replaces, an empty user folder, a stepped clock and a seeded random source. The log is
/// silent, since the client meets nonsense by logging it and the sanitizers are the judges here.
void startEngine();
/// The same, with the texts, the skin and an empty running scene on a screen in memory.
void startStage();

/// Writes a content file that stands before the built one of that name, and forgets the layouts read so far.
void replaceContent(const std::string& name, std::string_view contents);
/// Removes every file that `replaceContent` wrote, so that an input does not see what the last one left.
void restoreContent();

/// Shows `node` on the running scene for a frame that the real renderer draws, and takes it off again.
void drawFrameWith(Node& node);

/// The handler of every reply of the game server, as the channel has them.
std::span<const HandlerRegistration> replyHandlerTable();
/// The id in a message's header, which must be whole.
std::uint32_t replyId(WireView message);
/// Hands a whole message to its handler, as the channel does; one of an id that no handler takes is dropped.
void handleReply(WireView message);

/// A folder of this process's own, for files that a target makes; emptied at each call. Null when the disk refuses.
std::optional<std::filesystem::path> emptyFolder();

/// Takes an input apart from the front: a few choices, and then the rest.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    /// The next byte, or 0 when none is left.
    std::uint8_t byte();
    /// A number below `bound`, from the next byte.
    std::size_t choose(std::size_t bound) { return bound == 0 ? 0 : byte() % bound; }
    std::string_view rest() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }
    std::span<const std::uint8_t> restBytes() const { return bytes_; }

private:
    std::span<const std::uint8_t> bytes_;
};

/// A layout file, as a downloaded resource pack could bring one, read with the game's skin and drawn for a frame.
void drawLayout(std::string_view text);
/// Three choices (width, font size, tight lines), then mark-up, laid out as the chat and the marquee lay it out and
/// drawn for a frame.
void drawRichText(FuzzInput& input);

}  // namespace qiv::fuzz
