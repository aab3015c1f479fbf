#pragma once

#include <span>

#include "netframework/CDispatchService.h"
#include "network/ReplyHandler.h"

namespace qiv {

/// Registers the game's reply handlers, afresh for every connection.
class GameServerDispatchService final : public PzNetworkFramework::CDispatchService {
public:
    /// `handlers` is read when the service starts.
    explicit GameServerDispatchService(std::span<const HandlerRegistration> handlers)
        : CDispatchService(true), handlers_(handlers) {}

    /// A second registration of an id keeps the first.
    void registerMessage(std::uint32_t id, std::string_view name, ReplyHandler handler);

private:
    void onCreateService() override;
    void onDestroyService() override {}

    std::span<const HandlerRegistration> handlers_;
};

}  // namespace qiv
