#pragma once

namespace qiv {

/// Gives the layout reader the game's skin, picture folder and texts. Called once, before any layout is read.
void installSkin();

}  // namespace qiv
