#pragma once

#include "network/HttpManager.h"

namespace qiv {

/// The web answers that change the player's model, for `HttpManager::setModel`.
WebModel webHandlers();

}  // namespace qiv
