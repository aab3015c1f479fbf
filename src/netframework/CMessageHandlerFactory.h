#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "netframework/MessageHeader.h"

namespace PzNetworkFramework {

class CChannel;

/// What a handler may answer.
inline constexpr unsigned kHandlerFailed = 0;  ///< Closes the channel.
inline constexpr unsigned kHandlerGoOn = 1;
inline constexpr unsigned kHandlerStop = 2;  ///< Ends `deliveryChannel`.

/// One entry of the handler table.
struct CMessage {
    std::uint32_t id = 0;
    std::string name;  ///< For diagnostics.
    std::function<unsigned(CChannel& channel, MessageView message)> handler;
};

/// The handlers by message id.
class CMessageHandlerFactory {
public:
    /// Refuses an entry without a handler, and a second entry of an id.
    bool addMessage(CMessage message) {
        const std::uint32_t id = message.id;
        return message.handler && messages_.try_emplace(id, std::move(message)).second;
    }

    const CMessage* getMessage(std::uint32_t id) const {
        const auto found = messages_.find(id);
        return found == messages_.end() ? nullptr : &found->second;
    }

    bool deleteMessage(std::uint32_t id) { return messages_.erase(id) > 0; }
    void deleteAll() { messages_.clear(); }
    std::size_t getCount() const { return messages_.size(); }

private:
    std::map<std::uint32_t, CMessage> messages_;
};

}  // namespace PzNetworkFramework
