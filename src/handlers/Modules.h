/*
 * Lets other code gather the modules' handler tables without seeing the handlers: each function
 * returns its table by value, so the caller owns the rows and may join or move them.
 */
#pragma once

#include "handlers/Handler.h"

// The reply handlers of each message module.
namespace qiv {

HandlerTable userHandlers();
HandlerTable sceneHandlers();
HandlerTable heroHandlers();
HandlerTable battleHandlers();
HandlerTable itemHandlers();
HandlerTable instanceHandlers();
HandlerTable chatHandlers();
HandlerTable taskHandlers();
HandlerTable friendHandlers();
HandlerTable arenaHandlers();
HandlerTable alchemyHandlers();
HandlerTable spiritHandlers();
HandlerTable activityHandlers();
HandlerTable guildHandlers();
HandlerTable escortHandlers();
HandlerTable rankHandlers();
HandlerTable teamHandlers();
HandlerTable socialHandlers();

}  // namespace qiv
