/*
 * Passes socket operations on to the CSocketImpl that create() installs, testing first that there
 * is one. Results come back unchanged, and the error number and byte counts stay in that object.
 * The buffer-size helpers go through setOption and getOption and so need no test of their own.
 */
#include "netframework/CTcpSocket.h"

#include <sys/socket.h>

namespace PzNetworkFramework {

using enum SocketResult;

SocketResult CTcpSocket::create() {
    // A fresh object starts with zero counters and no connect time limit, so the limit must be set
    // again after each create. It stays in place even if the system call fails, which keeps the
    // error number readable.
    socket_ = std::make_shared<CSocketImpl>();
    return socket_->create(SOCK_STREAM);
}

SocketResult CTcpSocket::setSocketConnect() {
    if (!socket_) return NoSocket;
    // Only updates the socket's state; the virtual onConnect event of this class is not raised.
    socket_->onConnect();
    return Done;
}

SocketResult CTcpSocket::connect(const std::string& host, std::uint16_t port) {
    return socket_ ? socket_->connect(host, port) : NoSocket;
}

SocketResult CTcpSocket::connect(const CInetAddress& address) {
    return socket_ ? socket_->connect(address) : NoSocket;
}

SocketResult CTcpSocket::bind(const std::string& host, std::uint16_t port) {
    return socket_ ? socket_->bind(host, port) : NoSocket;
}

SocketResult CTcpSocket::bind(const CInetAddress& address) {
    return socket_ ? socket_->bind(address) : NoSocket;
}

Transfer CTcpSocket::send(std::span<const std::uint8_t> data) {
    return socket_ ? socket_->send(data) : Transfer{NoSocket};
}

Transfer CTcpSocket::recv(std::span<std::uint8_t> buffer) {
    return socket_ ? socket_->recv(buffer) : Transfer{NoSocket};
}

SocketResult CTcpSocket::available() {
    return socket_ ? socket_->available() : NoSocket;
}

SocketResult CTcpSocket::setOption(int option, int value) {
    return socket_ ? socket_->setOption(option, value) : NoSocket;
}

SocketResult CTcpSocket::getOption(int option, int& value) {
    // Without a socket, value is left untouched, so look at the result before using it.
    return socket_ ? socket_->getOption(option, value) : NoSocket;
}

SocketResult CTcpSocket::setTcpKeepAlive(bool required, unsigned intervalMs) {
    return socket_ ? socket_->setTcpKeepAlive(required, intervalMs) : NoSocket;
}

SocketResult CTcpSocket::setTcpNodelay(bool on) {
    return socket_ ? socket_->setTcpNodelay(on) : NoSocket;
}

SocketResult CTcpSocket::getTcpNodelay(bool& on) {
    return socket_ ? socket_->getTcpNodelay(on) : NoSocket;
}

SocketResult CTcpSocket::setNonBlockingMode(bool nonBlocking) {
    return socket_ ? socket_->setNonBlockingMode(nonBlocking) : NoSocket;
}

SocketResult CTcpSocket::setSendBufferSize(int size) {
    // Linux doubles the requested size for its own bookkeeping, so 8192 can read back as 16384.
    return setOption(SO_SNDBUF, size);
}

SocketResult CTcpSocket::setReceiveBufferSize(int size) {
    return setOption(SO_RCVBUF, size);
}

SocketResult CTcpSocket::getSendBufferSize(int& size) {
    return getOption(SO_SNDBUF, size);
}

SocketResult CTcpSocket::getReceiveBufferSize(int& size) {
    return getOption(SO_RCVBUF, size);
}

}  // namespace PzNetworkFramework
