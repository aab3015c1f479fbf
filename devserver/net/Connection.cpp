/*
 * Cuts a TCP byte stream into length-prefixed messages and queues outgoing bytes until the socket
 * takes them. Input and output each have a buffer that survives between calls, so partial reads
 * and writes simply continue at the next call. Errors are not reported but close the connection,
 * which callers see through isOpen.
 */
#include "devserver/net/Connection.h"

#include <sys/socket.h>

#include <cerrno>

namespace qiv::devserver {
namespace {

/// A peer that lets this much pile up has stopped reading.
constexpr std::size_t kOutputLimit = 8 << 20;

bool isTemporary(int error) {
    return error == EAGAIN || error == EINTR;
}

}  // namespace

void Connection::send(WireView bytes) {
    // The limit is checked before appending, so one send may take the queue past it; the next send
    // then closes.
    if (output_.size() > kOutputLimit) close();
    if (isOpen()) output_.insert(output_.end(), bytes.begin(), bytes.end());
}

void Connection::flush() {
    if (!isOpen() || !hasOutput()) return;
    const ssize_t written = ::send(descriptor(), output_.data(), output_.size(), MSG_NOSIGNAL);
    if (written >= 0) {
        output_.erase(output_.begin(), output_.begin() + written);
    } else if (!isTemporary(errno)) {
        close();
    }
}

void Connection::close() {
    // Assignment swaps the descriptor into the temporary, whose destructor closes it.
    socket_ = {};
    output_.clear();
}

void Connection::readAvailable() {
    std::array<std::uint8_t, kWireMessageLimit> chunk;
    while (isOpen()) {
        const ssize_t count = ::recv(descriptor(), chunk.data(), chunk.size(), 0);
        if (count > 0) {
            input_.insert(input_.end(), chunk.begin(), chunk.begin() + count);
        } else if (count < 0 && isTemporary(errno)) {
            return;
        } else {
            // Input read before the close stays, so receive can still hand out its whole messages.
            close();
        }
    }
}

std::vector<WireBytes> Connection::receive() {
    readAvailable();
    std::vector<WireBytes> messages;
    WireView left(input_);
    while (left.size() >= sizeof(std::uint32_t)) {
        std::uint32_t length = 0;
        WireReader{left}(length);
        // The length counts the whole frame, header included.
        if (length < kWireHeaderSize || length > kWireMessageLimit) {
            close();
            left = {};
            break;
        }
        if (length > left.size()) break;
        messages.emplace_back(left.begin(), left.begin() + length);
        left = left.subspan(length);
    }
    // Keeps the unfinished tail: after two whole frames and 3 more bytes, those 3 stay.
    input_.erase(input_.begin(), input_.end() - std::ssize(left));
    return messages;
}

}  // namespace qiv::devserver
