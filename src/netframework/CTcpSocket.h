/*
 * Joins the operations of a stream socket and the events about it in one base class. The state
 * lives in a shared CSocketImpl: create() installs one, the operations and getters reach through
 * to it, and close() lets it go. Nothing here raises the events; whoever watches the descriptor
 * has to call them.
 */
#pragma once

#include <memory>

#include "netframework/CSocketImpl.h"

namespace PzNetworkFramework {

/// A stream socket that is told of its events. Without a socket object every operation answers `NoSocket`.
class CTcpSocket {
public:
    virtual ~CTcpSocket() = default;
    // A copy would share the same socket object, and closing one of the two would then leave the
    // descriptor open.
    CTcpSocket(const CTcpSocket&) = delete;
    CTcpSocket& operator=(const CTcpSocket&) = delete;

    /// Each event carries a system error number, 0 for none.
    virtual void onRecv(int error) = 0;
    virtual void onSend(int error) = 0;
    // Not called by close(), which drops the socket silently.
    virtual void onClose(int error) = 0;
    virtual void onConnect(int error) = 0;

    SocketResult create();
    // Error number, byte counts and addresses go with the reference, so read them first;
    // afterwards the getters answer 0 or an empty address.
    void close() { socket_.reset(); }

    SocketResult connect(const std::string& host, std::uint16_t port);
    SocketResult connect(const CInetAddress& address);
    /// See `CSocketImpl::setConnectTimeLimit`.
    void setConnectTimeLimit(int milliseconds) {
        // The limit belongs to the socket object: set before create() it is lost without notice,
        // so the order is create, limit, connect.
        if (socket_) socket_->setConnectTimeLimit(milliseconds);
    }
    SocketResult bind(const std::string& host, std::uint16_t port);
    SocketResult bind(const CInetAddress& address);
    SocketResult setSocketConnect();
    Transfer send(std::span<const std::uint8_t> data);
    Transfer recv(std::span<std::uint8_t> buffer);
    SocketResult available();

    SocketResult setOption(int option, int value);
    SocketResult getOption(int option, int& value);
    SocketResult setSendBufferSize(int size);
    SocketResult setReceiveBufferSize(int size);
    SocketResult getSendBufferSize(int& size);
    SocketResult getReceiveBufferSize(int& size);
    SocketResult setTcpKeepAlive(bool required, unsigned intervalMs);
    SocketResult setTcpNodelay(bool on);
    SocketResult getTcpNodelay(bool& on);
    SocketResult setNonBlockingMode(bool nonBlocking);

    // Reports the recorded state and does not probe the peer.
    bool isConnected() const { return socket_ && socket_->isConnected(); }
    // -1 is also what a socket object holds before it has a descriptor.
    int getSocketId() const { return socket_ ? socket_->getSocketId() : -1; }
    int getErrorCode() const { return socket_ ? socket_->getErrorCode() : 0; }
    static std::string getErrorString(int error) { return CSocketImpl::getErrorString(error); }
    std::size_t getSentByte() const { return socket_ ? socket_->getSentByte() : 0; }
    std::size_t getReceivedByte() const { return socket_ ? socket_->getReceivedByte() : 0; }

    // The peer's port, unlike getLocalPort.
    std::uint16_t getPort() const { return socket_ ? socket_->getRemotePort() : 0; }
    std::uint16_t getLocalPort() const { return socket_ ? socket_->getLocalPort() : 0; }
    // Returned by value, since a reference into the socket object could outlive it after close().
    CInetAddress getAddress() const { return socket_ ? socket_->getRemoteAddress() : CInetAddress(); }
    CInetAddress getLocalAddress() const { return socket_ ? socket_->getLocalAddress() : CInetAddress(); }
    // The temporary object gives a missing socket the same text as one that was never opened.
    std::string toString() const { return socket_ ? socket_->toString() : CSocketImpl().toString(); }

protected:
    CTcpSocket() = default;

    /// Keeps the descriptor open past `close()`, so that its number cannot be reused under a thread that polls it.
    std::shared_ptr<const CSocketImpl> holdSocket() const { return socket_; }

private:
    std::shared_ptr<CSocketImpl> socket_;
};

}  // namespace PzNetworkFramework
