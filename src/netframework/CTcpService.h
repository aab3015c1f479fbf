#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "netframework/CRotativeBuffer.h"

namespace PzNetworkFramework {

class CChannel;
class CDispatchService;
class CTcpThread;

enum class ETcpServiceResult {
    NoDispatchService = 0,
    NoChannel = 2,
    InitChannelFailed = 3,
    ConnectFailed = 4,
    KeepAliveFailed = 6,
    AlreadyRunning = 7,
    NotRunning = 8,
    BadArgument = 9,
    StartFailed = 10,
    Done = 11,
};

/// Runs one connection at a time: every start makes a channel, a dispatch service and a network thread, and every
/// stop deletes them. For the main thread only. A subclass calls `stopService` in its destructor.
class CTcpService {
public:
    virtual ~CTcpService();

    /// Blocks while it connects. A start that fails leaves nothing behind and reports no close.
    ETcpServiceResult startService(const std::string& host, std::uint16_t port);
    /// Closes the channel with `kCloseNormal`. A handler may call it.
    ETcpServiceResult stopService();

    /// Null while the service is not running.
    CChannel* getChannel() const { return channel_.get(); }
    bool isServiceRunning() const { return running_; }

    /// The three setters refuse while the service runs.
    ETcpServiceResult setPort(std::uint16_t port);
    ETcpServiceResult setIpAddress(const std::string& host);
    /// Takes the name of an `LBufferLevel`.
    ETcpServiceResult setBufferLevel(std::string_view name);

    std::uint16_t getPort() const { return port_; }
    const std::string& getIpAddress() const { return host_; }
    /// The system error number of the last failed start.
    int getErrorCode() const { return socketError_; }
    /// Lets `onCreateService` fail the start.
    void setErrorCode(ETcpServiceResult code) { errorCode_ = code; }

protected:
    CTcpService();

    /// The channel exists and is not connected yet.
    virtual void onCreateService() = 0;
    virtual void onDestroyService() = 0;
    virtual std::unique_ptr<CChannel> callbackCreateChannel() = 0;
    virtual std::unique_ptr<CDispatchService> callbackCreateDispatchService() = 0;

    /// Runs the handlers of everything received, whatever they answer.
    void drainDispatchQueue();

private:
    ETcpServiceResult createService();
    ETcpServiceResult connectAndRun(const std::string& host, std::uint16_t port);
    ETcpServiceResult socketFailure(ETcpServiceResult result);
    void destroyService();
    void releaseService();

    // Shared with a drain in progress, so that a handler can stop the service that is calling it.
    std::shared_ptr<CDispatchService> dispatchService_;
    std::shared_ptr<CChannel> channel_;
    std::unique_ptr<CTcpThread> thread_;

    std::string host_;
    std::uint16_t port_ = 0;
    int startCount_ = 0;
    int socketError_ = 0;
    bool running_ = false;
    ETcpServiceResult errorCode_ = ETcpServiceResult::Done;
    CRotativeBuffer::LBufferLevel bufferLevel_ = CRotativeBuffer::LBufferLevel::VerySmall;
};

}  // namespace PzNetworkFramework
