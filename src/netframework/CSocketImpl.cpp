#include "netframework/CSocketImpl.h"

#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>

#include "netframework/CException.h"

namespace PzNetworkFramework {
namespace {

using enum SocketResult;

constexpr int kKeepAliveProbes = 15;
constexpr timespec kAvailableWait{0, 100'000};

const sockaddr* generic(const sockaddr_in& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

sockaddr* generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

std::optional<CInetAddress> resolve(const std::string& host, std::uint16_t port) {
    try {
        return CInetAddress(host, port);
    } catch (const CUnknownHostException&) {
        return std::nullopt;
    }
}

auto retryInterrupted(auto call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

}  // namespace

CSocketImpl::~CSocketImpl() {
    if (connected_) ::shutdown(descriptor_, SHUT_RDWR);
    close();
}

SocketResult CSocketImpl::create(int type) {
    const int descriptor = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return fail();
    init(descriptor);
    return Done;
}

void CSocketImpl::init(int descriptor) {
    close();
    descriptor_ = descriptor;
}

void CSocketImpl::close() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    connected_ = nonBlocking_ = false;
}

SocketResult CSocketImpl::connect(const std::string& host, std::uint16_t port) {
    if (descriptor_ < 0) return NoSocket;
    const auto address = resolve(host, port);
    return address ? connect(*address) : BadAddress;
}

SocketResult CSocketImpl::connect(const CInetAddress& address) {
    if (descriptor_ < 0) return NoSocket;
    if (!address.isValid()) return BadAddress;
    const bool done = nonBlocking_ || connectTimeLimitMs_ <= 0
                          ? ::connect(descriptor_, generic(address.getSocketAddress()), sizeof(sockaddr_in)) == 0
                          : connectWithinLimit(address);
    // A connect that a signal interrupted goes on in the background.
    if (!done && errno != EINPROGRESS && errno != EAGAIN && errno != EINTR) return fail();
    const SocketResult result = done ? Done : fail(WouldBlock);
    remote_ = address;
    if (done) onConnect();
    return result;
}

/// Still blocking for the caller, but no longer than the limit. errno tells why it failed.
bool CSocketImpl::connectWithinLimit(const CInetAddress& address) {
    if (setNonBlockingMode(true) != Done) return false;
    bool done = ::connect(descriptor_, generic(address.getSocketAddress()), sizeof(sockaddr_in)) == 0;
    if (!done && errno == EINPROGRESS) done = awaitConnect();
    const int error = errno;
    setNonBlockingMode(false);
    errno = error;
    return done;
}

bool CSocketImpl::awaitConnect() {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(connectTimeLimitMs_);
    pollfd watched{descriptor_, POLLOUT, 0};
    for (;;) {
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        const int ready = left > 0 ? ::poll(&watched, 1, static_cast<int>(left)) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return false;
        if (ready == 0) {
            errno = ETIMEDOUT;
            return false;
        }
        int error = 0;
        if (readOption(SOL_SOCKET, SO_ERROR, error) != Done) return false;
        errno = error;
        return error == 0;
    }
}

void CSocketImpl::onConnect() {
    setLocalAddress();
    sentBytes_ = receivedBytes_ = 0;
    connected_ = true;
}

Transfer CSocketImpl::send(std::span<const std::uint8_t> data) {
    if (!data.data() || descriptor_ < 0) return {NoSocket};
    if (!connected_) return {Failed};
    return finishTransfer(retryInterrupted([&] { return ::send(descriptor_, data.data(), data.size(), MSG_NOSIGNAL); }),
                          sentBytes_);
}

Transfer CSocketImpl::recv(std::span<std::uint8_t> buffer) {
    if (!buffer.data() || descriptor_ < 0) return {NoSocket};
    if (!connected_) return {Failed};
    if (nonBlocking_) return recvOnce(buffer);

    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const Transfer read = recvOnce(buffer.subspan(filled));
        if (read.result != Done) return {read.result, filled};
        filled += read.size;
    }
    return {Done, filled};
}

Transfer CSocketImpl::recvOnce(std::span<std::uint8_t> buffer) {
    const ssize_t count = retryInterrupted([&] { return ::recv(descriptor_, buffer.data(), buffer.size(), 0); });
    const Transfer read = finishTransfer(count, receivedBytes_);
    const bool reset = nonBlocking_ && count < 0 && errorCode_ == ECONNRESET;
    if (count != 0 && !reset) return read;
    connected_ = false;
    return {PeerClosed};
}

Transfer CSocketImpl::finishTransfer(ssize_t count, std::size_t& counter) {
    if (count >= 0) {
        counter += static_cast<std::size_t>(count);
        return {Done, static_cast<std::size_t>(count)};
    }
    if (errno == EAGAIN) return {fail(WouldBlock)};
    connected_ = false;
    return {fail(ConnectionFailed)};
}

SocketResult CSocketImpl::available() {
    if (descriptor_ < 0) return NoSocket;
    pollfd watched{descriptor_, POLLIN, 0};
    const int ready = ::ppoll(&watched, 1, &kAvailableWait, nullptr);
    if (ready < 0) return fail();
    return ready > 0 ? Done : NothingToRead;
}

SocketResult CSocketImpl::bind(const std::string& host, std::uint16_t port) {
    if (descriptor_ < 0) return NoSocket;
    const auto address = resolve(host.empty() ? "0.0.0.0" : host, port);
    return address ? bind(*address) : BadAddress;
}

SocketResult CSocketImpl::bind(const CInetAddress& address) {
    if (descriptor_ < 0) return NoSocket;
    if (::bind(descriptor_, generic(address.getSocketAddress()), sizeof(sockaddr_in)) != 0) return fail();
    setLocalAddress();
    return Done;
}

SocketResult CSocketImpl::listen(int backlog) {
    if (descriptor_ < 0) return NoSocket;
    return ::listen(descriptor_, backlog) == 0 ? Done : fail();
}

SocketResult CSocketImpl::accept(CSocketImpl& peer) {
    if (descriptor_ < 0) return NoSocket;
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const int accepted =
        retryInterrupted([&] { return ::accept4(descriptor_, generic(address), &size, SOCK_CLOEXEC); });
    if (accepted < 0) return fail(errno == EAGAIN ? WouldBlock : Failed);
    peer.init(accepted);
    peer.remote_.setSocketAddress(address);
    peer.onConnect();
    return Done;
}

Transfer CSocketImpl::sendTo(std::span<const std::uint8_t> data, const CInetAddress& to) {
    if (!data.data() || descriptor_ < 0) return {NoSocket};
    if (!to.isValid()) return {BadAddress};
    const sockaddr* target = generic(to.getSocketAddress());
    return finishTransfer(::sendto(descriptor_, data.data(), data.size(), MSG_NOSIGNAL, target, sizeof(sockaddr_in)),
                          sentBytes_);
}

Transfer CSocketImpl::recvFrom(std::span<std::uint8_t> buffer, CInetAddress& from) {
    if (!buffer.data() || descriptor_ < 0) return {NoSocket};
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const Transfer read = finishTransfer(
        ::recvfrom(descriptor_, buffer.data(), buffer.size(), 0, generic(address), &size), receivedBytes_);
    if (read.result == Done) from.setSocketAddress(address);
    return read;
}

SocketResult CSocketImpl::setOption(int option, int value) {
    return writeOption(SOL_SOCKET, option, value);
}

SocketResult CSocketImpl::getOption(int option, int& value) {
    return readOption(SOL_SOCKET, option, value);
}

SocketResult CSocketImpl::getOption(int option, bool& value) {
    int number = 0;
    const SocketResult result = getOption(option, number);
    value = number != 0;
    return result;
}

SocketResult CSocketImpl::setTcpKeepAlive(bool required, unsigned intervalMs) {
    if (descriptor_ < 0) return NoSocket;
    if (setOption(SO_KEEPALIVE, 1) != Done && required) return Failed;
    // Under one second the system keeps its own interval.
    if (const int seconds = static_cast<int>(intervalMs / 1000)) writeOption(IPPROTO_TCP, TCP_KEEPINTVL, seconds);
    writeOption(IPPROTO_TCP, TCP_KEEPCNT, kKeepAliveProbes);
    return Done;
}

SocketResult CSocketImpl::setTcpNodelay(bool on) {
    return writeOption(IPPROTO_TCP, TCP_NODELAY, on);
}

SocketResult CSocketImpl::getTcpNodelay(bool& on) {
    int number = 0;
    const SocketResult result = readOption(IPPROTO_TCP, TCP_NODELAY, number);
    on = number != 0;
    return result;
}

SocketResult CSocketImpl::setNonBlockingMode(bool nonBlocking) {
    if (descriptor_ < 0) return NoSocket;
    if (nonBlocking != nonBlocking_) {
        const int flags = ::fcntl(descriptor_, F_GETFL);
        if (::fcntl(descriptor_, F_SETFL, nonBlocking ? flags | O_NONBLOCK : flags & ~O_NONBLOCK) != 0) return fail();
    }
    nonBlocking_ = nonBlocking;
    return Done;
}

void CSocketImpl::setLocalAddress() {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (::getsockname(descriptor_, generic(address), &size) == 0) local_.setSocketAddress(address);
}

std::string CSocketImpl::getLocalIpAddress() const {
    const bool known = local_.isValid() && local_.getSocketAddress().sin_addr.s_addr != INADDR_ANY;
    return known ? local_.getHostAddress() : "127.0.0.1";
}

std::string CSocketImpl::toString() const {
    return remote_.isValid() ? remote_.toString() : "Invalid Address";
}

SocketResult CSocketImpl::fail(SocketResult result) {
    errorCode_ = errno;
    return result;
}

SocketResult CSocketImpl::writeOption(int level, int option, int value) {
    if (descriptor_ < 0) return NoSocket;
    return ::setsockopt(descriptor_, level, option, &value, sizeof value) == 0 ? Done : fail();
}

SocketResult CSocketImpl::readOption(int level, int option, int& value) {
    if (descriptor_ < 0) return NoSocket;
    socklen_t size = sizeof value;
    return ::getsockopt(descriptor_, level, option, &value, &size) == 0 ? Done : fail();
}

}  // namespace PzNetworkFramework
