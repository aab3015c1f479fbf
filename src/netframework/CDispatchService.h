#pragma once

#include <array>
#include <cstddef>

#include "netframework/CEvent.h"
#include "netframework/CMessageHandlerFactory.h"
#include "netframework/CMonitor.h"

namespace PzNetworkFramework {

enum class EDispatchServiceResult { BadArgument = 0, Failed = 1, EventFailed = 2, QueueFull = 3, Done = 4 };

/// The queue that the network thread fills, one entry a message, and the main thread drains into the handlers.
/// A subclass whose `onDestroyService` has work to do calls `stopService` in its destructor.
class CDispatchService : public CMessageHandlerFactory {
public:
    enum class Dispatch { QueueEmpty = 0, GoOn = 1, Stop = 2 };

    static constexpr std::size_t kQueueLength = 4096;

    /// Without `deliver`, `deliveryChannel` does nothing.
    explicit CDispatchService(bool deliver) : deliver_(deliver) {}
    virtual ~CDispatchService() = default;

    /// Empties the queue and lets `onCreateService` fill the table.
    EDispatchServiceResult startService();
    /// Empties the table.
    EDispatchServiceResult stopService();
    /// Lets `onCreateService` fail the start.
    void setErrorCode(EDispatchServiceResult code) { errorCode_ = code; }

    EDispatchServiceResult addObject(CChannel* channel);
    /// The oldest entry, or null.
    CChannel* getObject();
    bool isOverflowObjectQueue(std::size_t count) const;

    /// Runs the handler of the oldest message. One without a handler, or whose channel has closed, is dropped.
    Dispatch dispatchChannel();
    /// Dispatches until the queue is empty or a handler answers `kHandlerStop`.
    void deliveryChannel();

protected:
    virtual void onCreateService() = 0;
    virtual void onDestroyService() = 0;

private:
    unsigned runHandler(CChannel& channel, MessageView message) const;

    CAutomaticResetEvent queued_;
    EDispatchServiceResult errorCode_ = EDispatchServiceResult::Done;
    bool deliver_;
    int startCount_ = 0;

    mutable CMonitor monitor_;  ///< Taken inside a channel's monitor, never around one.
    std::array<CChannel*, kQueueLength> queue_{};
    std::size_t readIndex_ = 0;
    std::size_t count_ = 0;
};

}  // namespace PzNetworkFramework
