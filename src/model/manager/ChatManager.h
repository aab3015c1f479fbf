#pragma once

#include "model/manager/ChatMessage.h"
#include "model/manager/PopupNotifyMessage.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qiv {

/// Turns all that the server announces into chat lines and pop-up notices, and queues them for
/// the heads-up display, which hears "NEW_MESSAGE" and "NEW_POPUPNOTIFY".
class ChatManager {
public:
    /// The colours in which the server may write a notice.
    static constexpr std::array<std::string_view, 4> COLORS{"#FF0000", "#FFFF00", "#00FF00", "#0000FF"};

    static ChatManager& sharedManager();

    /// Whom the player whispers to; a code of 0 for nobody.
    std::string privateTargetName;
    std::int64_t privateTargetCode = 0;
    /// The phrase last picked from the phrase list.
    std::string selectedPhrase;

    /// Acts on a whole broadcast message. One that is cut short or of an unknown type does nothing.
    void handleBroadcast(std::span<const std::uint8_t> message);

    /// Queues a line and announces it.
    void pushChatMessage(ChatMessage line);
    /// These three take mark-up: a player's words in it must already be literal text.
    void pushGangMessage(std::string markup);
    void pushSystemMessage(std::string markup);
    void pushErrorMessage(std::string markup);
    /// The oldest line not yet taken.
    std::optional<ChatMessage> popChatMessage();

    void pushPopupNotify(PopupKind kind, std::string tag, std::string markup, std::string command = {});
    /// The oldest notice not yet taken.
    std::optional<PopupNotifyMessage> popPopupNotify();

    void setPrivateTarget(std::string name, std::int64_t userCode);
    void clear();

private:
    void pushNotice(ChatChannelId channel, std::string markup);

    std::deque<ChatMessage> lines_;
    std::deque<PopupNotifyMessage> notices_;
};

}  // namespace qiv
