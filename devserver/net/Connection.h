#pragma once

#include "devserver/net/Socket.h"
#include "protocol/Message.h"

namespace qiv::devserver {

/// One end of a stream of framed messages. Nothing here ever waits.
class Connection {
public:
    explicit Connection(Socket socket) : socket_(std::move(socket)) {}

    /// Queues any bytes at all, so that tests can send what no real server would.
    void send(WireView bytes);
    /// Writes as much of the queue as the socket takes.
    void flush();
    /// The whole messages that have arrived. The peer's close, or a length that no frame can have, closes this end.
    std::vector<WireBytes> receive();
    void close();

    bool isOpen() const { return static_cast<bool>(socket_); }
    bool hasOutput() const { return !output_.empty(); }
    int descriptor() const { return socket_.descriptor(); }

private:
    void readAvailable();

    Socket socket_;
    WireBytes input_;
    WireBytes output_;
};

}  // namespace qiv::devserver
