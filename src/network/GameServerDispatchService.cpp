/*
 * Registers the game's reply handlers with the network framework when the service starts, wrapping
 * each so that it receives the game's own channel type.
 */
#include "network/GameServerDispatchService.h"

#include "network/GameServerChannel.h"

namespace qiv {

static_assert(kNextMessage == PzNetworkFramework::kHandlerGoOn);

void GameServerDispatchService::registerMessage(std::uint32_t id, std::string_view name, ReplyHandler handler) {
    addMessage({id, std::string(name),
                [handler](PzNetworkFramework::CChannel& channel, PzNetworkFramework::MessageView message) {
                    // The cast is unchecked; it holds because `GameServerTcpService` creates its
                    // channels as `GameServerChannel`.
                    return handler(static_cast<GameServerChannel*>(&channel), message);
                }});
}

void GameServerDispatchService::onCreateService() {
    for (const auto& [id, name, handler] : handlers_) registerMessage(id, name, handler);
}

}  // namespace qiv
