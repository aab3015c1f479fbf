#include "windows/common/DailyWindows.h"

#include "model/user/CUserOwn.h"
#include "ui/CDialogManager.h"

namespace qiv {

void openNextDailyWindow() {
    auto& waiting = player().autoOpenIds;
    // A daily window that cannot open would never pass the turn on, and the rest would come one a scene later.
    while (!waiting.empty() && !CDialogManager::getInstance().hasWindow(waiting.front())) waiting.pop_front();
    if (waiting.empty()) return;
    const DialogTypeId id = waiting.front();
    waiting.pop_front();
    CDialogManager::getInstance().openDialog(id, 0, 0);
}

}  // namespace qiv
