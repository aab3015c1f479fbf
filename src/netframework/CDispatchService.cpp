/*
 * Carries messages from the network thread to their handlers through a ring of channel pointers.
 * An entry does not hold the message, only the channel that has it: dispatchChannel takes an
 * entry, fetches that channel's oldest message, runs the handler found by message id and then
 * deletes the message.
 */
#include "netframework/CDispatchService.h"

#include "netframework/CChannel.h"

namespace PzNetworkFramework {

using enum EDispatchServiceResult;

EDispatchServiceResult CDispatchService::startService() {
    ++startCount_;
    {
        const synchronized lock(&monitor_);
        readIndex_ = count_ = 0;
    }
    // Reset before onCreateService, so that a code which it sets through setErrorCode becomes the
    // answer.
    errorCode_ = Done;
    onCreateService();
    return errorCode_;
}

EDispatchServiceResult CDispatchService::stopService() {
    if (startCount_ == 0) return Done;
    --startCount_;
    onDestroyService();
    deleteAll();
    return Done;
}

EDispatchServiceResult CDispatchService::addObject(CChannel* channel) {
    if (!channel) return BadArgument;
    const synchronized lock(&monitor_);
    if (count_ == kQueueLength) return QueueFull;
    // The free slot follows from the read index and the count: with readIndex_ 4095 and count_ 1
    // the entry wraps round to slot 0.
    queue_[(readIndex_ + count_++) % kQueueLength] = channel;
    return queued_.set() == CEvent::Result::Done ? Done : EventFailed;
}

CChannel* CDispatchService::getObject() {
    const synchronized lock(&monitor_);
    if (count_ == 0) return nullptr;
    CChannel* channel = queue_[readIndex_];
    readIndex_ = (readIndex_ + 1) % kQueueLength;
    --count_;
    return channel;
}

bool CDispatchService::isOverflowObjectQueue(std::size_t count) const {
    const synchronized lock(&monitor_);
    return count_ + count >= kQueueLength;
}

CDispatchService::Dispatch CDispatchService::dispatchChannel() {
    CChannel* channel = getObject();
    if (!channel) return Dispatch::QueueEmpty;
    if (channel->getState() != CChannel::kChannelConnected) return Dispatch::GoOn;

    unsigned answer = kHandlerFailed;
    if (const auto message = channel->getMessage()) {
        answer = runHandler(*channel, *message);
        // Deleted only after the handler has returned, because the message is a view into the
        // channel's ring and not a copy.
        channel->delMessage(message->size());
    }
    if (answer == kHandlerFailed) channel->doClose(CChannel::kCloseHandlerFailed);
    return answer == kHandlerStop ? Dispatch::Stop : Dispatch::GoOn;
}

void CDispatchService::deliveryChannel() {
    while (deliver_ && dispatchChannel() == Dispatch::GoOn) {
    }
}

unsigned CDispatchService::runHandler(CChannel& channel, MessageView message) const {
    const CMessage* entry = getMessage(MessageHeader::read(message).id);
    if (!entry) return kHandlerGoOn;
    // A copy, since a handler that stops the service empties the table.
    const auto handler = entry->handler;
    return handler(channel, message);
}

}  // namespace PzNetworkFramework
