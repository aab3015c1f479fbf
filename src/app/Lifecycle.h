#pragma once

namespace qiv {

/// Makes the managers and loads the texts and tables, once in a process; later calls do nothing.
void initialiseManagers();

/// Tells the game-server client what a logout must empty.
void installLogoutSteps();

}  // namespace qiv
