#pragma once

#include <chrono>
#include <optional>

#include "netframework/CMonitor.h"
#include "netframework/CRotativeBuffer.h"
#include "netframework/CTcpSocket.h"

namespace PzNetworkFramework {

class CDispatchService;

/// One TCP connection: cuts the received stream into messages, and sends whole messages without blocking.
///
/// The main thread connects, sends and fetches messages; the network thread reads and finishes pending writes.
/// The operations inherited from `CTcpSocket` take no lock: they are for the time before that thread starts.
class CChannel : public CTcpSocket {
public:
    enum SChannelState { kChannelIdle = 0, kChannelConnected = 1, kChannelClosing = 2 };

    enum SCloseStatus {
        kCloseHandlerFailed = 0,
        kCloseNetUnreachable = 2,
        kCloseTimedOut = 3,
        kCloseRefused = 4,
        kCloseAddrNotAvailable = 5,
        kCloseRecvError = 6,
        kCloseNormal = 7,
        kCloseReset = 8,  ///< Also when the peer closed the stream.
        kCloseRecvOverflow = 9,
        kCloseDispatchFailed = 10,  ///< An impossible message length, or a full dispatch queue.
        kCloseSendFailed = 11,
        kCloseOtherError = 12,
    };

    enum class Result {
        BadArgument = 0,
        OutOfMemory = 1,
        Failed = 2,
        TooLarge = 3,
        NoRoom = 4,
        WrongState = 5,
        Done = 7,
    };

    /// What one wait on the socket brought. Both members are 0 after a time-out or a `wakeUp`.
    struct Readiness {
        short events = 0;  ///< Poll events; POLLERR also when the wait itself failed.
        int error = 0;
    };

    ~CChannel() override;

    Result initChannel(CDispatchService* dispatchService, CRotativeBuffer::LBufferLevel level);
    /// Blocks. A failure is told by the result alone: a channel that never connected reports no close.
    Result doConnect(const std::string& host, std::uint16_t port);
    /// Writes what the socket takes now; the network thread writes the rest.
    Result doSend(std::span<const std::uint8_t> data);
    Result doRestSend();
    /// From either thread. Reports the close once, drops what the rings hold, and leaves the channel idle.
    Result doClose(SCloseStatus status);

    /// The oldest received message, in place; it stays valid until `delMessage`, even if the channel closes.
    std::optional<MessageView> getMessage();
    void delMessage(std::size_t length);

    SChannelState getState() const;
    void setState(SChannelState state);
    bool isAvailable() const { return getState() == kChannelIdle; }
    bool isConnectUnderWay() const;
    /// Whether bytes, or the peer's close, have arrived that the network thread has not yet dealt with.
    bool hasUnreadInput() const;
    /// Whether messages wait on a connection for the network thread to write them.
    bool hasUnsentOutput() const;

    /// For the network thread. Answers nothing once there is neither a connection nor a connect under way.
    std::optional<Readiness> waitUntilReady(std::chrono::milliseconds timeout);
    /// Ends the current wait, or else the next.
    void wakeUp() const;

    void onRecv(int error) final;
    void onSend(int error) final;
    void onClose(int error) final;
    void onConnect(int error) final;

protected:
    CChannel() = default;

    /// Both run without the monitor, on whichever thread saw the event.
    virtual void onConnect() = 0;
    virtual void onClose(SCloseStatus status) = 0;

private:
    // These run under the monitor.
    std::optional<SCloseStatus> receive();
    bool doDispatchService();
    Result writePending();

    int takePendingError();

    mutable CMonitor monitor_;
    SChannelState state_ = kChannelIdle;
    bool connectUnderWay_ = false;
    std::optional<CRotativeBuffer> rotativeBuffer_;
    CDispatchService* dispatchService_ = nullptr;
    int wakeUpDescriptor_ = -1;
};

}  // namespace PzNetworkFramework
