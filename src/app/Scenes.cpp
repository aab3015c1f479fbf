#include "app/Scenes.h"

#include "scene/CSceneManager.h"

namespace qiv {

void registerScenes() {
    [[maybe_unused]] CSceneManager& scenes = CSceneManager::getInstance();

    // Before the game

    // The world

    // Fights

    // Escorts

    // Heads-up panels

    // Chat
}

}  // namespace qiv
