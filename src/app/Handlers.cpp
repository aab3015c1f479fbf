/*
 * Joins the handler lists of the game's modules into one table.
 */
#include "app/Handlers.h"

#include <algorithm>
#include <array>

#include "handlers/Modules.h"

namespace qiv {

std::vector<HandlerRegistration> replyHandlers() {
    // A module is listed by its function, not by its result, so its handlers are built only when
    // the loop calls it. A module left out here has its messages missing from the table.
    constexpr std::array kModules{
        userHandlers,     sceneHandlers, heroHandlers,   battleHandlers, itemHandlers,    instanceHandlers,
        chatHandlers,     taskHandlers,  friendHandlers, arenaHandlers,  alchemyHandlers, spiritHandlers,
        activityHandlers, guildHandlers, escortHandlers, rankHandlers,   teamHandlers,    socialHandlers,
    };
    HandlerTable all;
    for (const auto handlersOfModule : kModules) std::ranges::copy(handlersOfModule(), std::back_inserter(all));
    return all;
}

}  // namespace qiv
