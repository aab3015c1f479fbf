/*
 * Asks the dialog manager for the open hero window on each call, so no selection is cached here.
 */
#include "windows/heroes/HeroWindowSelection.h"

#include "ui/CDialogManager.h"
#include "windows/heroes/CDialog_DaoYou.h"

namespace qiv {

std::optional<int> heroWindowSelection() {
    const CDialog_DaoYou* window = CDialogManager::getInstance().getHeroDialog();
    if (!window) return std::nullopt;
    return window->selectedHeroId();
}

}  // namespace qiv
