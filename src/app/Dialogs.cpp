#include "app/Windows.h"
#include "ui/CDialog.h"
#include "ui/CDialogManager.h"

namespace qiv {

void registerDialogs() {
    const std::vector<std::pair<DialogTypeId, DialogFactory>> factories{
        // Inventory

        // Rewards

        // Heroes

        // Spirits

        // Alchemy

        // Quests

        // Instances

        // Arena

        // Teams

        // Escort

        // Guild

        // Social

        // System
    };
    for (const auto& [type, factory] : factories) CDialogManager::getInstance().registerDialog(type, factory);
}

}  // namespace qiv
