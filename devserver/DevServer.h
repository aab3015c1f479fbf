#pragma once

#include <chrono>
#include <list>

#include "devserver/Session.h"
#include "devserver/net/WebServer.h"

namespace qiv::devserver {

struct Options {
    std::uint16_t webPort = 0;  ///< 0 takes any free port.
    std::uint16_t gamePort = 0;
    std::uint32_t seed = 1;
    bool livelyBots = true;  ///< False keeps the bots still and silent.
};

/// The development server: a game server and a web server on the loopback interface, with their state in memory.
///
/// The game server has no thread of its own and does everything inside `poll`, so a test can run it turn about with
/// the game. It reads the tables through `files()`, whose search path must be set first, and tells the time by
/// `wallClock()`.
class DevServer {
public:
    /// Throws `std::runtime_error` when a port is taken or the tables are missing.
    explicit DevServer(const Options& options = {});

    /// Accepts, answers and runs the timers, after waiting up to `patience` for something to happen.
    /// Gives the number of requests that it found.
    std::size_t poll(std::chrono::milliseconds patience = {});

    std::uint16_t gamePort() const { return listener_.port(); }
    /// The base of every web request, as the game's "server" setting wants it.
    std::string webAddress() const;

    World& world() { return world_; }
    std::size_t connectionCount() const { return sessions_.size(); }
    /// Closes every connection, as a failing network would, leaving what has arrived unanswered.
    void dropConnections();
    /// Sends bytes to every connection, logged in or not, before any answer to what has arrived.
    void sendToConnections(WireView bytes);
    /// Whether bytes wait for a socket that cannot yet take them.
    bool hasOutput() const;

private:
    void wait(std::chrono::milliseconds patience);
    /// Takes the connections that wait to be taken, without reading from them.
    void accept();

    World world_;
    Socket listener_;
    WebServer web_;
    std::list<Session> sessions_;
};

}  // namespace qiv::devserver
