#pragma once

namespace qiv {

/// Shows the hints and the level-ups that were kept back so as not to give a fight's outcome away.
void announceFightGains();

}  // namespace qiv
