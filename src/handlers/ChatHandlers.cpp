#include "handlers/Failures.h"
#include "handlers/Modules.h"
#include "model/manager/ChatManager.h"
#include "protocol/ChatMessages.h"
#include "util/I18N.h"

namespace qiv {
namespace {

// A broadcast's layout depends on its type, so the chat manager decodes it.
unsigned GC_CHAT_BROADCAST_Handler(GameServerChannel* /*channel*/, WireView message) {
    ChatManager::sharedManager().handleBroadcast(message);
    return kNextMessage;
}

/// A refusal is told in the chat itself, where the line that was refused was typed.
constexpr Failures kSendErrors{.numbered = "ERROR_CHAT_SEND_MSG", .last = 5};

void GC_CHAT_SEND_MSG_Handler(const ChatSendMsgReply& reply) {
    if (reply.result == 0) return;
    ChatManager::sharedManager().pushErrorMessage(tr(kSendErrors.keyOf(reply.result)));
}

// The reward itself arrives in the messages about items and currencies.
void GC_CHAT_GET_REWARD_Handler(const ChatGetRewardReply&) {}

}  // namespace

HandlerTable chatHandlers() {
    return {
        {static_cast<std::uint32_t>(MessageId::ChatBroadcast), "MS_GC_CHAT_BROADCAST", GC_CHAT_BROADCAST_Handler},
        on<GC_CHAT_SEND_MSG_Handler>("MS_GC_CHAT_SEND_MSG"),
        on<GC_CHAT_GET_REWARD_Handler>("MS_GC_CHAT_GET_REWARD"),
    };
}

}  // namespace qiv
