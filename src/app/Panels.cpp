#include "app/Windows.h"
#include "ui/CPanel.h"
#include "ui/CPanelManager.h"

namespace qiv {

void registerPanels() {
    [[maybe_unused]] CPanelManager& panels = CPanelManager::getInstance();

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

    // Chat

    // System
}

}  // namespace qiv
