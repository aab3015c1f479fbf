#include "scene/LoadingScene.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "scene/CSceneManager.h"

namespace qiv {

LoadingScene::LoadingScene(SceneTypeId target) : target_(target) {
    auto* backdrop = add<Sprite>("UIRES/ccbResources/loadingScene.jpg");
    backdrop->setPosition(director().visibleCenter());
    // At launch the texts are not loaded yet.
    auto* label = backdrop->add<Label>("Loading...", Font("Arial", 40));
    label->setPosition({backdrop->width() / 2, 100});
}

void LoadingScene::onEnter() {
    Scene::onEnter();
    schedule("update", 0, [this] { update(); });
}

void LoadingScene::update() {
    // The build holds up the frames, so the picture gets one of its own first.
    if (!std::exchange(shown_, true)) return;
    unschedule("update");
    const bool overtaken = director().nextScene() != nullptr;
    if (!overtaken) CSceneManager::getInstance().createScene(target_, true);
}

}  // namespace qiv
