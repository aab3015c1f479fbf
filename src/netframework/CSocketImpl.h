#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "netframework/CInetAddress.h"

namespace PzNetworkFramework {

enum class SocketResult {
    Done = 0,
    WouldBlock = 1,  ///< Nothing was transferred, or a connect is under way.
    PeerClosed = 2,
    ConnectionFailed = 3,  ///< During a transfer; the socket is no longer connected.
    Failed = 4,            ///< The system call failed, or the socket is not connected.
    NoSocket = 5,          ///< Or no buffer.
    BadAddress = 6,
    NothingToRead = 7,
};

/// The outcome of one read or write.
struct Transfer {
    SocketResult result = SocketResult::Done;
    std::size_t size = 0;
};

/// One POSIX IPv4 socket. A failure's system error number stays in `getErrorCode()` until the next failure.
class CSocketImpl {
public:
    CSocketImpl() = default;
    ~CSocketImpl();
    CSocketImpl(const CSocketImpl&) = delete;
    CSocketImpl& operator=(const CSocketImpl&) = delete;

    /// `type` is SOCK_STREAM or SOCK_DGRAM.
    SocketResult create(int type);
    /// Adopts a descriptor.
    void init(int descriptor);
    void close();

    SocketResult connect(const std::string& host, std::uint16_t port);
    SocketResult connect(const CInetAddress& address);
    /// Bounds each later connect of a blocking socket: past it the connect fails with ETIMEDOUT, where the system
    /// would go on trying for minutes. 0 leaves the system's own bound.
    void setConnectTimeLimit(int milliseconds) { connectTimeLimitMs_ = milliseconds; }
    /// Records that a connect which was under way has completed.
    void onConnect();

    /// Writing to a closed peer fails; it raises no signal.
    Transfer send(std::span<const std::uint8_t> data);
    /// Reads once on a non-blocking socket, and until `buffer` is full on a blocking one.
    Transfer recv(std::span<std::uint8_t> buffer);
    /// `Done` when there is something to read, after waiting 100 microseconds at most.
    SocketResult available();

    /// An empty host binds every interface.
    SocketResult bind(const std::string& host, std::uint16_t port);
    /// Port 0 lets the system choose; `getLocalPort` then tells which.
    SocketResult bind(const CInetAddress& address);
    SocketResult listen(int backlog);
    SocketResult accept(CSocketImpl& peer);
    Transfer sendTo(std::span<const std::uint8_t> data, const CInetAddress& to);
    Transfer recvFrom(std::span<std::uint8_t> buffer, CInetAddress& from);

    /// Socket-level options; the switches among them take 0 and 1.
    SocketResult setOption(int option, int value);
    SocketResult getOption(int option, int& value);
    SocketResult getOption(int option, bool& value);
    /// Keep-alive is switched on whatever `required` is; it only says whether failing to do so is an error.
    SocketResult setTcpKeepAlive(bool required, unsigned intervalMs);
    SocketResult setTcpNodelay(bool on);
    SocketResult getTcpNodelay(bool& on);
    SocketResult setNonBlockingMode(bool nonBlocking);

    bool getNonBlockingMode() const { return nonBlocking_; }
    int getSocketId() const { return descriptor_; }
    bool isConnected() const { return connected_; }
    int getErrorCode() const { return errorCode_; }
    void setErrorCode(int error) { errorCode_ = error; }
    /// The framework keeps no texts for error numbers.
    static std::string getErrorString(int /*error*/) { return {}; }

    std::size_t getSentByte() const { return sentBytes_; }
    void setSentByte(std::size_t count) { sentBytes_ = count; }
    std::size_t getReceivedByte() const { return receivedBytes_; }
    void setReceivedByte(std::size_t count) { receivedBytes_ = count; }

    const CInetAddress& getLocalAddress() const { return local_; }
    const CInetAddress& getRemoteAddress() const { return remote_; }
    std::uint16_t getLocalPort() const { return local_.isValid() ? local_.getPort() : 0; }
    std::uint16_t getRemotePort() const { return remote_.isValid() ? remote_.getPort() : 0; }
    /// Records the address that the system gave this end.
    void setLocalAddress();
    std::string getLocalIpAddress() const;
    std::string toString() const;

private:
    SocketResult fail(SocketResult result = SocketResult::Failed);
    SocketResult writeOption(int level, int option, int value);
    SocketResult readOption(int level, int option, int& value);
    Transfer finishTransfer(ssize_t count, std::size_t& counter);
    Transfer recvOnce(std::span<std::uint8_t> buffer);
    bool connectWithinLimit(const CInetAddress& address);
    bool awaitConnect();

    CInetAddress local_;
    CInetAddress remote_;
    int descriptor_ = -1;
    int errorCode_ = 0;
    int connectTimeLimitMs_ = 0;
    bool connected_ = false;
    bool nonBlocking_ = false;
    std::size_t sentBytes_ = 0;
    std::size_t receivedBytes_ = 0;
};

}  // namespace PzNetworkFramework
