/*
 * Owns a TCP descriptor on the loopback interface and closes it on destruction. Listening and
 * connecting throw with the system's error, whereas accept reports failure as an empty socket.
 */
#include "devserver/net/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace qiv::devserver {
namespace {

sockaddr_in loopbackAddress(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

void enable(int descriptor, int level, int option) {
    const int on = 1;
    ::setsockopt(descriptor, level, option, &on, sizeof on);
}

[[noreturn]] void fail(std::string_view action, std::uint16_t port) {
    // Saved first, because formatting the message could change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} port {}", action, port));
}

}  // namespace

Socket::Socket(int descriptor) : descriptor_(descriptor) {
    // Small messages leave at once instead of waiting to be merged with later ones.
    if (descriptor_ >= 0) enable(descriptor_, IPPROTO_TCP, TCP_NODELAY);
}

Socket::~Socket() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

Socket Socket::listenOn(std::uint16_t port) {
    Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // Lets a restarted server take its fixed port again while old connections still linger.
    if (port != 0) enable(socket.descriptor_, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address = loopbackAddress(port);
    // If no socket could be made, the descriptor is -1 and bind fails, which leads to the same
    // exception.
    if (::bind(socket.descriptor_, generic(address), sizeof address) != 0 ||
        ::listen(socket.descriptor_, SOMAXCONN) != 0) {
        fail("listen on", port);
    }
    return socket;
}

Socket Socket::connectTo(std::uint16_t port) {
    Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address = loopbackAddress(port);
    // The socket is still blocking here, so connect finishes or fails before the switch to
    // non-blocking.
    if (::connect(socket.descriptor_, generic(address), sizeof address) != 0) fail("connect to", port);
    ::fcntl(socket.descriptor_, F_SETFL, O_NONBLOCK);
    return socket;
}

std::uint16_t Socket::port() const {
    // Asks the system, which also gives the real port after a request for port 0.
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(descriptor_, generic(address), &size);
    return ntohs(address.sin_port);
}

Socket Socket::accept() const {
    // Non-blocking mode is requested for the new descriptor because Linux does not pass it on from
    // the listener.
    return Socket(::accept4(descriptor_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
}

}  // namespace qiv::devserver
