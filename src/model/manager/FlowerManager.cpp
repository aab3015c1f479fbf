/*
 * Gives callers the one shared FlowerManager, through the engine's singleton helper.
 */
#include "model/manager/FlowerManager.h"

#include "engine/Singleton.h"

namespace qiv {

FlowerManager& FlowerManager::sharedManager() {
    return singleton<FlowerManager>();
}

}  // namespace qiv
