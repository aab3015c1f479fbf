#pragma once

namespace qiv {

/// Joins the window frameworks to the game: the skin, every window's factory, and what they ask of the model.
void installWindows();

void registerDialogs();
void registerPanels();

}  // namespace qiv
