#pragma once

#include "protocol/Types.h"

#include <cstdint>
#include <string>

namespace qiv {

/// One line of the chat.
struct ChatMessage {
    /// The `kind` of a call to a guild gathering, whose text is fixed.
    static constexpr int kGatheringCall = 3;

    ChatChannelId channel = ChatChannelId::World;
    std::int64_t senderCode = 0;  ///< 0 for the lines that the client makes.
    std::string senderName;
    int heroId = 0;
    int vipLevel = 0;
    int nameColor = 0;
    int kind = 0;
    std::string text;
    /// The text is a notice with mark-up of its own, and not what a player typed.
    bool isMarkup = false;

    std::string getRichText() const;

    /// The channel's name in brackets and in its colour, as mark-up.
    static std::string getChannelColorName(ChatChannelId channel);
    static std::string getChannelName(ChatChannelId channel);
    /// "#rrggbb".
    static std::string getChatBodyColor(ChatChannelId channel);
};

}  // namespace qiv
