#pragma once

namespace qiv {

/// Opens the next of the windows that the first login of a day shows one after another, and takes it off the list.
/// The scene opens the first; each of them opens the next when it is closed.
void openNextDailyWindow();

}  // namespace qiv
