/*
 * Shows the logo in the middle of the screen and switches to the login scene two seconds after it
 * is entered.
 */
#include "scene/login/LogoScene.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "scene/CSceneManager.h"

namespace qiv {

LogoScene::LogoScene() {
    add<Sprite>("images/logo.png")->setPosition(director().visibleCenter());
}

void LogoScene::onEnter() {
    Layer::onEnter();
    scheduleOnce("nextScene", 2, [] { CSceneManager::getInstance().switchScene(SceneTypeId::Login); });
}

}  // namespace qiv
