#pragma once

#include <cstdint>
#include <utility>

namespace qiv::devserver {

inline constexpr const char* kLoopback = "127.0.0.1";

/// An open, non-blocking TCP socket on the loopback interface, or none.
class Socket {
public:
    /// Port 0 takes any free one. Both throw `std::system_error`.
    static Socket listenOn(std::uint16_t port);
    static Socket connectTo(std::uint16_t port);

    Socket() = default;
    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Socket& operator=(Socket&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Socket();

    explicit operator bool() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    std::uint16_t port() const;

    /// The next waiting connection; none when nobody waits.
    Socket accept() const;

private:
    explicit Socket(int descriptor);

    int descriptor_ = -1;
};

}  // namespace qiv::devserver
