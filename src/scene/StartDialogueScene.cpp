/*
 * Plays the opening story as a timeline laid out in onEnter(): each line waits for its own start,
 * and a last delay on the layer calls GotoNextScene(). A touch takes the same way out early.
 */
#include "scene/StartDialogueScene.h"

#include "engine/Director.h"
#include "engine/SpriteFrame.h"
#include "scene/CSceneManager.h"
#include "ui/WindowLayer.h"

namespace qiv {
namespace {

constexpr float kFirstLineDelay = 0.5f;
constexpr float kFadeSeconds = 2;
constexpr float kReadingSeconds = 3;

}  // namespace

void StartDialogueBase::onEnter() {
    Layer::onEnter();
    setTouchPriority(touchPriority::kPanel);
    setTouchEnabled(true);
    float start = kFirstLineDelay;
    for (const auto& line : mTipText) {
        line->setVisible(false);
        line->runAction(action::sequence({action::delay(start), action::show(), action::fadeIn(kFadeSeconds)}));
        start += kFadeSeconds;
    }
    // With four lines the fades start at 0.5, 2.5, 4.5 and 6.5 seconds. The last ends at 8.5, and
    // the scene changes at 11.5.
    runAction(action::sequence({action::delay(start + kReadingSeconds), action::call(GotoNextScene)}));
}

void StartDialogueBase::onExit() {
    // Stops the pending call to GotoNextScene(), which could otherwise ask for the scene again
    // after a touch has led on.
    stopAllActions();
    animationCache().clear();
    director().purgeCachedData();
    Layer::onExit();
}

bool StartDialogueBase::onTouchBegan(const Touch&) {
    GotoNextScene();
    return true;
}

void StartDialogueBase::GotoNextScene() {
    CSceneManager::getInstance().switchScene(SceneTypeId::CreateCharacter);
}

Ref<Scene> StartDialogueScene::scene() {
    const auto scene = make<Scene>();
    scene->add<StartDialogueScene>();
    return scene;
}

StartDialogueScene::StartDialogueScene() {
    director().purgeCachedData();
    addChild(StartDialogueLoader::load("UIRES/StartDialog.ccbi"));
}

}  // namespace qiv
