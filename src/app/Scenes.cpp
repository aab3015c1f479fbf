#include "app/Scenes.h"

#include "app/Lifecycle.h"
#include "scene/CSceneManager.h"
#include "scene/MainScene.h"
#include "scene/fight/FightScene.h"
#include "scene/login/CreateCharacterScene.h"
#include "scene/login/LoginScene.h"
#include "scene/login/LogoScene.h"

namespace qiv {

void registerScenes() {
    CSceneManager& scenes = CSceneManager::getInstance();

    // Before the game. The first login scene starts the managers, behind the loading picture.
    scenes.registerScene(SceneTypeId::Login, [] {
        initialiseManagers();
        return make<LoginScene>();
    });
    scenes.registerScene<CreateCharacterScene>(SceneTypeId::CreateCharacter);
    scenes.registerScene<LogoScene>(SceneTypeId::Logo);

    // The world
    scenes.registerScene<MainScene>(SceneTypeId::Main);

    // Fights
    scenes.registerScene<FightScene>(SceneTypeId::Fight);

    // Escorts

    // Heads-up panels

    // Chat
}

}  // namespace qiv
