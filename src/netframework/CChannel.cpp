/*
 * Runs one TCP connection that two threads share. doConnect opens it, doSend puts bytes in the
 * send ring and writes at once what the socket takes, and waitUntilReady tells the network thread
 * when to read or to write the rest. Received bytes go to the receive ring, where each complete
 * message is marked and announced to the dispatch service. The monitor guards the state and the
 * rings, which exist only after initChannel. doClose ends with a new socket and the idle state, so
 * the channel can connect again.
 */
#include "netframework/CChannel.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <new>

#include "netframework/CDispatchService.h"

namespace PzNetworkFramework {
namespace {

constexpr int kSocketBufferSize = 24576;

bool isReset(int error) {
    return error == ENETRESET || error == ECONNABORTED || error == ECONNRESET;
}

bool isAlreadyConnecting(int error) {
    return error == EISCONN || error == EALREADY;
}

CChannel::SCloseStatus statusOfEventError(int error) {
    return isReset(error) ? CChannel::kCloseReset : CChannel::kCloseOtherError;
}

CChannel::SCloseStatus statusOfConnectError(int error) {
    switch (error) {
        case ENETUNREACH:
            return CChannel::kCloseNetUnreachable;
        case ETIMEDOUT:
            return CChannel::kCloseTimedOut;
        case ECONNREFUSED:
            return CChannel::kCloseRefused;
        case EADDRNOTAVAIL:
            return CChannel::kCloseAddrNotAvailable;
        default:
            return CChannel::kCloseOtherError;
    }
}

}  // namespace

// The wake-up descriptor serves one connection after another, so it is closed here and not in
// doClose.
CChannel::~CChannel() {
    if (wakeUpDescriptor_ >= 0) ::close(wakeUpDescriptor_);
}

CChannel::Result CChannel::initChannel(CDispatchService* dispatchService, CRotativeBuffer::LBufferLevel level) {
    if (!dispatchService) return Result::BadArgument;
    const synchronized lock(&monitor_);
    dispatchService_ = dispatchService;
    if (wakeUpDescriptor_ < 0) wakeUpDescriptor_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (create() != SocketResult::Done || wakeUpDescriptor_ < 0) return Result::Failed;
    try {
        rotativeBuffer_.emplace(level);
    } catch (const std::bad_alloc&) {
        return Result::OutOfMemory;
    }
    return Result::Done;
}

CChannel::Result CChannel::doConnect(const std::string& host, std::uint16_t port) {
    if (!isAvailable()) return Result::WrongState;
    setSendBufferSize(kSocketBufferSize);
    setReceiveBufferSize(kSocketBufferSize);

    const SocketResult connected = connect(host, port);
    if (connected != SocketResult::Done && connected != SocketResult::WouldBlock) {
        return connected == SocketResult::Failed && isAlreadyConnecting(getErrorCode()) ? Result::Done : Result::Failed;
    }
    {
        const synchronized lock(&monitor_);
        setNonBlockingMode(true);
        // Raised even when the connect is already done, so that waitUntilReady does not give up
        // before onConnect has settled the state.
        connectUnderWay_ = true;
    }
    if (connected == SocketResult::Done) onConnect(0);
    return Result::Done;
}

void CChannel::onConnect(int error) {
    if (isAlreadyConnecting(error)) return;
    {
        const synchronized lock(&monitor_);
        connectUnderWay_ = false;
        if (error == 0) {
            state_ = kChannelConnected;
            setSocketConnect();
        }
    }
    if (error == 0) {
        onConnect();
    } else {
        // While the state is still idle doClose returns at once, so a failed connect does not
        // reach onClose.
        doClose(statusOfConnectError(error));
    }
}

CChannel::Result CChannel::doSend(std::span<const std::uint8_t> data) {
    if (data.empty()) return Result::BadArgument;
    const synchronized lock(&monitor_);
    if (state_ != kChannelConnected) return Result::WrongState;

    // Noted before the new bytes go in: if older ones still wait, the network thread asks for
    // writability anyway, so only the step from nothing waiting to something waiting needs a
    // wake-up.
    const bool wasWaiting = rotativeBuffer_->getRemainSendLen() > 0;
    const CRotativeBuffer::Result added = rotativeBuffer_->addSendBuffer(data);
    if (added == CRotativeBuffer::Result::TooLarge) return Result::TooLarge;
    if (added == CRotativeBuffer::Result::NoRoom) return Result::NoRoom;

    const Result written = writePending();
    // The network thread's current wait does not ask for writability yet.
    if (!wasWaiting && rotativeBuffer_->getRemainSendLen() > 0) wakeUp();
    return written;
}

CChannel::Result CChannel::doRestSend() {
    const synchronized lock(&monitor_);
    return state_ == kChannelConnected ? writePending() : Result::WrongState;
}

// Tries the socket once. A socket that would block is no failure: the ring moves on by what was
// written and the rest keeps its place. If 600 of 1000 bytes are taken, the next call starts with
// byte 601.
CChannel::Result CChannel::writePending() {
    const auto pending = rotativeBuffer_->getHeadSendPtr();
    if (pending.empty()) return Result::Done;
    const Transfer written = send(pending);
    if (written.result != SocketResult::Done && written.result != SocketResult::WouldBlock) return Result::Failed;
    rotativeBuffer_->forwardHeadSendPtr(written.size);
    return Result::Done;
}

void CChannel::onSend(int error) {
    if (error != 0) {
        doClose(statusOfEventError(error));
    } else if (doRestSend() != Result::Done) {
        // If the other thread has closed the channel meanwhile, doRestSend answers WrongState and
        // doClose finds nothing left to close.
        doClose(kCloseSendFailed);
    }
}

void CChannel::onRecv(int error) {
    // The reason is collected under the monitor but acted on after its release, because doClose
    // calls the subclass's onClose, which must run without the monitor.
    std::optional<SCloseStatus> failure;
    if (error != 0) {
        failure = statusOfEventError(error);
    } else {
        const synchronized lock(&monitor_);
        if (state_ == kChannelConnected) failure = receive();
    }
    if (failure) doClose(*failure);
}

/// Reads once and queues the messages that this completes. Answers why the connection must close, if it must.
std::optional<CChannel::SCloseStatus> CChannel::receive() {
    const auto room = rotativeBuffer_->getTailRecvPtr();
    if (room.empty()) return kCloseRecvOverflow;

    const Transfer read = recv(room);
    if (read.result == SocketResult::WouldBlock) return std::nullopt;
    if (read.result == SocketResult::PeerClosed) return kCloseReset;
    if (read.result != SocketResult::Done) return isReset(getErrorCode()) ? kCloseReset : kCloseRecvError;

    if (rotativeBuffer_->forwardTailRecvPtr(read.size) != CRotativeBuffer::Result::Done) return kCloseRecvOverflow;
    if (!doDispatchService()) return kCloseDispatchFailed;
    return std::nullopt;
}

// Marks every complete message and queues this channel once for each. The length is checked before
// the rest of the message is awaited, so an impossible one fails at once. With 150 unmarked bytes
// and messages of 100 and 80, the first is queued and the other 50 bytes wait for the next read.
bool CChannel::doDispatchService() {
    while (const auto length = rotativeBuffer_->getMessageLen()) {
        if (!MessageHeader::isValidLength(*length)) return false;
        if (rotativeBuffer_->getDiffTailMarkRecvPtr() < *length) break;
        rotativeBuffer_->forwardMarkRecvPtr(*length);
        if (dispatchService_->addObject(this) != EDispatchServiceResult::Done) return false;
    }
    return true;
}

std::optional<MessageView> CChannel::getMessage() {
    const synchronized lock(&monitor_);
    return rotativeBuffer_ ? rotativeBuffer_->getMessage() : std::nullopt;
}

void CChannel::delMessage(std::size_t length) {
    const synchronized lock(&monitor_);
    // A close has emptied the rings already.
    if (state_ == kChannelConnected) rotativeBuffer_->delMessage(length);
}

void CChannel::onClose(int error) {
    doClose(error == 0 ? kCloseNormal : statusOfEventError(error));
}

CChannel::Result CChannel::doClose(SCloseStatus status) {
    {
        const synchronized lock(&monitor_);
        // Both threads may get here for the same failure. The first one moves the state to closing
        // under the monitor; the second returns here, which keeps onClose to one call a
        // connection.
        if (state_ != kChannelConnected) return Result::Done;
        state_ = kChannelClosing;
        close();
    }
    wakeUp();
    // The state is still closing during this call, so a doConnect made from inside it answers
    // WrongState.
    onClose(status);

    const synchronized lock(&monitor_);
    state_ = kChannelIdle;
    rotativeBuffer_->initBuffer();
    return create() == SocketResult::Done ? Result::Done : Result::Failed;
}

CChannel::SChannelState CChannel::getState() const {
    const synchronized lock(&monitor_);
    return state_;
}

bool CChannel::hasUnreadInput() const {
    const synchronized lock(&monitor_);
    if (state_ != kChannelConnected) return state_ == kChannelClosing;
    pollfd watched{getSocketId(), POLLIN, 0};
    return ::poll(&watched, 1, 0) > 0;
}

bool CChannel::hasUnsentOutput() const {
    const synchronized lock(&monitor_);
    return state_ == kChannelConnected && rotativeBuffer_ && rotativeBuffer_->getRemainSendLen() > 0;
}

bool CChannel::isConnectUnderWay() const {
    const synchronized lock(&monitor_);
    return connectUnderWay_;
}

void CChannel::setState(SChannelState state) {
    const synchronized lock(&monitor_);
    state_ = state;
}

std::optional<CChannel::Readiness> CChannel::waitUntilReady(std::chrono::milliseconds timeout) {
    std::shared_ptr<const CSocketImpl> socket;
    short requested = POLLIN | POLLERR;
    {
        const synchronized lock(&monitor_);
        if (state_ != kChannelConnected && !connectUnderWay_) return std::nullopt;
        // A connected socket is writable most of the time, so asking for POLLOUT with nothing to
        // write would make poll return at once, over and over.
        if (connectUnderWay_ || rotativeBuffer_->getRemainSendLen() > 0) requested |= POLLOUT;
        // The shared pointer keeps the socket object alive through the poll below, which runs
        // without the monitor so that it does not hold up doSend or doClose.
        socket = holdSocket();
    }

    std::array<pollfd, 2> watched{{{socket->getSocketId(), requested, 0}, {wakeUpDescriptor_, POLLIN, 0}}};
    if (::poll(watched.data(), watched.size(), static_cast<int>(timeout.count())) < 0) {
        return errno == EINTR ? Readiness{} : Readiness{POLLERR, errno};
    }
    if (watched[1].revents != 0) {
        // The state may have changed: the caller comes round again, and whatever is ready will still be.
        eventfd_t wakeUps = 0;
        ::eventfd_read(wakeUpDescriptor_, &wakeUps);
        return Readiness{};
    }
    const short events = watched[0].revents;
    return Readiness{events, (events & (POLLERR | POLLHUP)) != 0 ? takePendingError() : 0};
}

// Works between two waits as well, since the eventfd counter stays above zero until waitUntilReady
// reads it. Several calls before that read count as one.
void CChannel::wakeUp() const {
    ::eventfd_write(wakeUpDescriptor_, 1);
}

// Reading SO_ERROR also clears it, so the caller has to pass the value on: a second call would not
// find it again.
int CChannel::takePendingError() {
    const synchronized lock(&monitor_);
    int error = 0;
    getOption(SO_ERROR, error);
    return error;
}

}  // namespace PzNetworkFramework
