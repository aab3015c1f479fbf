#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "netframework/CSocketImpl.h"

// Needs nothing but the network framework, so that the ThreadSanitizer program can use it too.
namespace qiv::test {

using Bytes = std::vector<std::uint8_t>;

/// Asks `holds` until it does, for some seconds of real time.
[[nodiscard]] bool eventually(auto holds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 20s;
    while (!holds()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

/// A message of `size` bytes whose payload depends on its id and on each byte's place.
inline Bytes frame(std::uint32_t id, std::uint32_t size = 8) {
    Bytes bytes;
    for (const std::uint32_t field : {size, id}) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(field >> shift));
    }
    while (bytes.size() < size) bytes.push_back(static_cast<std::uint8_t>(bytes.size() % 251 + id));
    return bytes;
}

inline Bytes joined(const std::vector<Bytes>& pieces) {
    Bytes bytes;
    for (const Bytes& piece : pieces) bytes.insert(bytes.end(), piece.begin(), piece.end());
    return bytes;
}

/// The far end of a real connection, worked by hand.
class LoopbackPeer {
public:
    static constexpr const char* kHost = "127.0.0.1";

    LoopbackPeer() {
        listener_.create(SOCK_STREAM);
        listener_.bind(kHost, 0);
        listener_.listen(SOMAXCONN);
    }

    std::uint16_t port() const { return listener_.getLocalPort(); }
    /// Takes the next connection, in place of the last.
    void accept() {
        ASSERT_EQ(listener_.accept(connection_), kDone);
        connection_.setTcpNodelay(true);
    }
    void hangUp() { connection_.close(); }
    void stopListening() { listener_.close(); }

    void write(const Bytes& bytes) { ASSERT_EQ(connection_.send(bytes).size, bytes.size()); }
    /// Fewer bytes when the other end closes first.
    Bytes read(std::size_t count) {
        Bytes bytes(count);
        bytes.resize(connection_.recv(bytes).size);
        return bytes;
    }

private:
    static constexpr auto kDone = PzNetworkFramework::SocketResult::Done;

    PzNetworkFramework::CSocketImpl listener_;
    PzNetworkFramework::CSocketImpl connection_;
};

/// A listener whose queue of connections stays full, so that a further connect hangs as one to a lost host does.
class HangingListener {
public:
    HangingListener() {
        listener_.create(SOCK_STREAM);
        listener_.bind(LoopbackPeer::kHost, 0);
        listener_.listen(0);
        filler_.create(SOCK_STREAM);
        EXPECT_EQ(filler_.connect(LoopbackPeer::kHost, port()), PzNetworkFramework::SocketResult::Done);
    }

    std::uint16_t port() const { return listener_.getLocalPort(); }

private:
    PzNetworkFramework::CSocketImpl listener_;
    PzNetworkFramework::CSocketImpl filler_;
};

}  // namespace qiv::test
