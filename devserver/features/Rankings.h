#pragma once

#include "devserver/World.h"
#include "protocol/RankMessages.h"

namespace qiv::devserver {

/// Sends the page of the board that the request names.
void showBoard(Account& account, const RankListRequest& request);

}  // namespace qiv::devserver
