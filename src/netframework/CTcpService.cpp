/*
 * Builds a connection out of parts that a subclass supplies, runs it and takes it down again. A
 * start makes the dispatch service and the channel, connects, starts the dispatcher and launches
 * the network thread last; a step that fails ends the start and releases what was built. Teardown
 * joins the thread first, since it works on the channel by reference.
 */
#include "netframework/CTcpService.h"

#include <array>
#include <utility>

#include "netframework/CChannel.h"
#include "netframework/CDispatchService.h"
#include "netframework/CTcpThread.h"

namespace PzNetworkFramework {
namespace {

using enum ETcpServiceResult;
using Level = CRotativeBuffer::LBufferLevel;

constexpr std::array<std::pair<std::string_view, Level>, 5> kLevelNames{{
    {"VeryLarge", Level::VeryLarge},
    {"Large", Level::Large},
    {"Normal", Level::Normal},
    {"Small", Level::Small},
    {"VerySmall", Level::VerySmall},
}};

}  // namespace

CTcpService::CTcpService() = default;

CTcpService::~CTcpService() {
    destroyService();
}

ETcpServiceResult CTcpService::startService(const std::string& host, std::uint16_t port) {
    ++startCount_;
    if (running_) return AlreadyRunning;
    // What an earlier start failed with says nothing of this one.
    socketError_ = 0;

    ETcpServiceResult result = createService();
    if (result == Done) result = connectAndRun(host, port);
    running_ = result == Done;
    // Without closing the channel, which would announce the end of a connection that the caller never had.
    if (!running_) releaseService();
    return result;
}

ETcpServiceResult CTcpService::createService() {
    dispatchService_ = callbackCreateDispatchService();
    if (!dispatchService_) return NoDispatchService;
    channel_ = callbackCreateChannel();
    if (!channel_) return NoChannel;
    if (channel_->initChannel(dispatchService_.get(), bufferLevel_) != CChannel::Result::Done) {
        return socketFailure(InitChannelFailed);
    }
    if (channel_->setTcpKeepAlive(false, 0) != SocketResult::Done) return socketFailure(KeepAliveFailed);

    // Reset before the hook runs, because a setErrorCode call inside onCreateService is what turns
    // the start into a failure.
    errorCode_ = Done;
    onCreateService();
    return errorCode_;
}

ETcpServiceResult CTcpService::connectAndRun(const std::string& host, std::uint16_t port) {
    // Recorded before connecting, so a start that fails here also replaces what setPort and
    // setIpAddress stored.
    host_ = host;
    port_ = port;
    if (channel_->doConnect(host, port) != CChannel::Result::Done) return socketFailure(ConnectFailed);

    const EDispatchServiceResult started = dispatchService_->startService();
    if (started == EDispatchServiceResult::BadArgument) return NoDispatchService;
    if (started == EDispatchServiceResult::Failed) return StartFailed;

    thread_ = std::make_unique<CTcpThread>(*channel_);
    return thread_->start() == CThread::Result::Done ? Done : StartFailed;
}

ETcpServiceResult CTcpService::socketFailure(ETcpServiceResult result) {
    // Has to be read while channel_ still exists: startService releases the channel after a
    // failure, and the number would go with it.
    socketError_ = channel_->getErrorCode();
    return result;
}

ETcpServiceResult CTcpService::stopService() {
    // Refused and failed starts count too. After start, start, stop the count is 1, so a second
    // stop answers NotRunning and a third Done.
    if (startCount_ == 0) return Done;
    --startCount_;
    if (!running_) return NotRunning;

    running_ = false;
    thread_.reset();
    dispatchService_->stopService();
    onDestroyService();
    destroyService();
    return Done;
}

void CTcpService::destroyService() {
    // This reference keeps the channel alive past the release, so the close runs with the thread
    // joined and getChannel() already null.
    const auto channel = channel_;
    releaseService();
    if (channel) channel->doClose(CChannel::kCloseNormal);
}

void CTcpService::releaseService() {
    thread_.reset();
    dispatchService_.reset();
    channel_.reset();
}

void CTcpService::drainDispatchQueue() {
    // When a handler stops the service the members go null, but these copies keep both objects
    // alive until the loop meets an empty queue.
    const auto dispatchService = dispatchService_;
    const auto channel = channel_;
    while (dispatchService && dispatchService->dispatchChannel() != CDispatchService::Dispatch::QueueEmpty) {
    }
}

ETcpServiceResult CTcpService::setPort(std::uint16_t port) {
    if (running_) return AlreadyRunning;
    if (port == 0) return BadArgument;
    port_ = port;
    return Done;
}

ETcpServiceResult CTcpService::setIpAddress(const std::string& host) {
    if (running_) return AlreadyRunning;
    if (host.empty()) return BadArgument;
    host_ = host;
    return Done;
}

ETcpServiceResult CTcpService::setBufferLevel(std::string_view name) {
    if (running_) return AlreadyRunning;
    for (const auto& [levelName, level] : kLevelNames) {
        if (levelName != name) continue;
        bufferLevel_ = level;
        return Done;
    }
    // An unknown name, which includes one in different case, leaves the level as it was.
    return BadArgument;
}

}  // namespace PzNetworkFramework
