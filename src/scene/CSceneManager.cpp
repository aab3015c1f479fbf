/*
 * Application notifications observed in init() become scene changes, panel updates and effects
 * here. A change starts in switchScene(), which puts up a loading scene; that scene calls
 * createScene(), which builds the registered layer inside a ReportingScene and replaces the
 * loading scene with it. onSceneEntered() then ends the switch. Windows open on a leaving scene
 * wait in strayWindows_ until then, while the panels in panels_ are made on first need and handed
 * from parent to parent. Layers, panels and overlays have to be registered before they are asked
 * for.
 */
#include "scene/CSceneManager.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "model/manager/ChatManager.h"
#include "model/manager/FlowerManager.h"
#include "network/GameServerChannel.h"
#include "network/GameServerClient.h"
#include "network/requests/UserRequests.h"
#include "scene/LoadingScene.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/WindowLayer.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// Animations and the ripple are children of the scene itself, so 20 draws the ripple over 10. The
// popup panel is a child of whichever node adopts it.
constexpr int kAnimationZ = 10;
constexpr int kPopupNotifyZ = 18;
constexpr int kRippleZ = 20;
constexpr float kRippleSeconds = 0.5f;

/// A scene that tells when it and all its children have entered.
class ReportingScene final : public Scene {
public:
    explicit ReportingScene(std::function<void(Scene&)> entered) : entered_(std::move(entered)) {}

private:
    void onEnter() override {
        Scene::onEnter();
        // Runs after the base call, so that windows are added to a scene that has fully entered.
        entered_(*this);
    }

    std::function<void(Scene&)> entered_;
};

void drop(Ref<Node>& holder) {
    // The holder is emptied before the node is removed, so code that runs during the removal
    // already finds it null. The local reference keeps the node alive until then.
    if (const Ref<Node> node = std::exchange(holder, nullptr)) node->removeFromParent();
}

// Gives null when no scene is running. The result is also a child of that scene, so it leaves the
// screen with it even while a member here still refers to it.
Ref<BitmapAnimation> playInTheMiddle(const std::string& effect, bool loop) {
    Scene* scene = director().runningScene();
    if (!scene) return nullptr;
    const auto animation = BitmapAnimation::create();
    animation->setName(effect);
    animation->setPosition(director().visibleCenter());
    animation->setCallback([](Node& finished) { finished.removeFromParent(); });
    scene->addChild(animation, kAnimationZ);
    animation->playEffect(effect, loop);
    return animation;
}

// A status not listed here still gets a text, the third one.
std::string_view disconnectionKey(int status) {
    switch (status) {
        case GameServerChannel::kCloseNormal:
        case GameServerChannel::kCloseReset:
            return "STRING_ERROR_NETWORKDISCONNECT1";
        case GameServerChannel::kCloseRefused:
            return "STRING_ERROR_NETWORKDISCONNECT2";
        default:
            return "STRING_ERROR_NETWORKDISCONNECT3";
    }
}

}  // namespace

CSceneManager& CSceneManager::getInstance() {
    return singleton<CSceneManager>();
}

void CSceneManager::registerScene(SceneTypeId type, std::function<Ref<Node>()> makeLayer) {
    // Registering a type again replaces its maker. The maker runs for each build, not now.
    sceneLayers_[type] = std::move(makeLayer);
}

void CSceneManager::init() {
    // Character creation goes straight to switchScene(); the three below first close panels and
    // dialogs through onEnterScene().
    scope_.observe(note::ENTER_CREATEROLESCENE, [this] { switchScene(SceneTypeId::CreateCharacter); });
    scope_.observe(note::ENTER_MAINSCENE, [this] { onEnterScene(SceneTypeId::Main); });
    scope_.observe(note::ENTER_FIGHTSCENE, [this] { onEnterScene(SceneTypeId::Fight); });
    scope_.observe(note::ENTER_ESCORTSCENE, [this] { onEnterScene(SceneTypeId::Escort); });
    scope_.observe(note::NETWORK_CLOSE, [this](const Payload& status) { onNetworkClose(status.integer()); });
    scope_.observe(note::TASK_ACCEPTED, [this] { showAcceptTaskAni(); });
    scope_.observe(note::TASK_FINISH, [this] { showFinishTaskAni(); });
    scope_.observe(note::UPDATE_FIND_PATH, [this](const Payload& show) { updateFindPathAni(show.integer() > 0); });
    scope_.observe(note::NAVMENU_SHOW, [this](const Payload& code) { onUpdateNavMenu(code.integer()); });
    scope_.observe(note::NEW_MESSAGE, [this] { onUpdateChatAllItem(); });
    scope_.observe(note::SDKPRAXO_LEAVE_PLATFORM,
                   [] { CMessageHandlerCollection::CG_GET_PAY_Generator(gameChannel()); });
    for (const auto name :
         {note::SDKPRAXO_SESSION_INVALID, note::SDKPRAXO_NOT_LOGINED, note::SDKPRAXO_UNKNOWN_LOGIN_ERROR}) {
        scope_.observe(name, [this] { logOut(); });
    }

    frameCache().addSheet("UIRES/ccbResources/control_common.plist");
    // One sprite serves all touches. Until it is made, onFullscreenTouch() does nothing.
    ripple_ = make<Sprite>("touch.png");
}

void CSceneManager::clear() {
    // Only the nodes go. The entries keep their create functions, so needPanel() makes a fresh
    // panel when one is next wanted.
    for (auto& [which, panel] : panels_) drop(panel.node);
}

void CSceneManager::switchScene(SceneTypeId type) {
    switching_ = true;
    updateFindPathAni(false);
    // The chat window would hide the new scene, a fight for example. It keeps its lines.
    removeChatChannel();
    // This hooks onto the scene running now, so it has to come before the replacement.
    rescueWindows();
    director().replaceScene(LoadingScene::sceneWithTargetScene(type));
}

void CSceneManager::logOut() {
    GameServerClient::getInstance().clearAll(true);
    // During a switch currentType_ still names the scene before it. On the way from Login to Main
    // it is Login, so without the switching_ test the logout would be skipped and Main would still
    // appear.
    if (switching_ || currentType_ != SceneTypeId::Login) switchScene(SceneTypeId::Login);
}

void CSceneManager::onEnterScene(SceneTypeId type) {
    // Closing comes before the switch, because a WindowLayer still open when the scene leaves
    // would be carried into the next one.
    CPanelManager::getInstance().closeAll();
    // The error box stays: a fight that ends by itself must not hide that the connection is gone.
    CDialogManager::getInstance().closeDialog();
    CDialogManager::getInstance().closeAlertDialog();
    switchScene(type);
}

void CSceneManager::createScene(SceneTypeId type, bool forced) {
    // Forgetting the current type lets the same scene be built again. The loading scene passes
    // true, so a fight that follows a fight gets a new scene instead of stopping at the comparison
    // below.
    if (forced) currentType_ = SceneTypeId::None;
    // The test relies on the order of the enumerators: None (0) is refused, 1 to 6 pass. A type
    // added after Logo needs this bound moved.
    const bool known = type >= SceneTypeId::Login && type <= SceneTypeId::Logo;
    if (!softAssert(known, "CSceneManager: openScene, need add this scene type.") || type == currentType_) return;

    const auto found = sceneLayers_.find(type);
    enterScene(found != sceneLayers_.end() ? found->second() : nullptr);
    currentType_ = type;
}

void CSceneManager::enterScene(Ref<Node> layer) {
    const auto scene = make<ReportingScene>([this](Scene& entered) { onSceneEntered(entered); });
    scene->addChild(std::move(layer));
    // The running scene is now usually the loading scene, so this second call passes on windows
    // that were opened while it was up.
    rescueWindows();
    director().replaceScene(scene);
}

/// Windows may still be opened on the running scene until it leaves, so they are collected only then.
void CSceneManager::rescueWindows() {
    Scene* leaving = director().runningScene();
    if (!leaving) return;
    // The shelter is captured by reference count and not through this, so the hook does not depend
    // on the manager's members when it runs.
    leaving->atExit([leaving, shelter = strayWindows_] {
        // Walks a copy, since moving a window to the shelter changes the list of children.
        for (const Ref<Node>& child : std::vector(leaving->children())) {
            if (dynamic_cast<WindowLayer*>(child.get())) shelter->addChild(child);
        }
    });
}

void CSceneManager::onSceneEntered(Scene& scene) {
    // Entering may itself have asked for yet another scene.
    switching_ = director().nextScene() != nullptr;
    while (Node* window = strayWindows_->firstChild()) scene.addChild(window);
}

void CSceneManager::onNetworkClose(int status) {
    // A close that the client asked for is no error, so it brings up no box.
    if (GameServerClient::getInstance().closedByClient) return;
    CDialogManager::getInstance().openErrorDialog(tr(disconnectionKey(status)));
}

CSceneManager::Panel* CSceneManager::needPanel(HudPanel which) {
    const auto found = panels_.find(which);
    if (found == panels_.end()) return nullptr;
    Panel& panel = found->second;
    // A create function that gives null is tried again at the next call. The returned pointer
    // stays valid because a map does not move its entries.
    if (!panel.node) panel.node = panel.create();
    return panel.node ? &panel : nullptr;
}

void CSceneManager::adopt(HudPanel which, Node& parent, int zOrder) {
    const Panel* panel = needPanel(which);
    if (!panel) return;
    // The panel may still hang in the previous scene, and a node has one parent at a time. The
    // reference in panels_ keeps it alive between the two calls.
    panel->node->removeFromParent();
    parent.addChild(panel->node, zOrder);
}

void CSceneManager::detach(HudPanel which) {
    // Looks the panel up without creating it, as there is no point in making one just to remove
    // it. It stays in panels_ with its state.
    if (Node* panel = getPanel(which)) panel->removeFromParent();
}

void CSceneManager::registerOverlay(TeamOverlay which, std::function<Ref<Node>()> create) {
    overlays_[which] = std::move(create);
}

Ref<Node> CSceneManager::createOverlay(TeamOverlay which) const {
    const auto found = overlays_.find(which);
    if (found == overlays_.end()) {
        logInfo("team overlay {} has no window", static_cast<int>(which));
        return nullptr;
    }
    return found->second();
}

void CSceneManager::addPopupNotifyPanel(Node& parent) {
    adopt(HudPanel::PopupNotify, parent, kPopupNotifyZ);
}

void CSceneManager::addChatChannel() {
    if (!director().runningScene() || !needPanel(HudPanel::ChatWindow)) return;
    // The window may have been hidden by showChatChannel(false) earlier and keeps that state.
    // needPanel() above has already made it, so this call finds it.
    showChatChannel(true);
    adopt(HudPanel::ChatWindow, *director().runningScene());
}

void CSceneManager::showChatChannel(bool visible) {
    if (Node* window = getPanel(HudPanel::ChatWindow)) window->setVisible(visible);
}

/// The code's last digit says whether the menu takes the chat strip's place; from 10 on, the change is quick.
void CSceneManager::onUpdateNavMenu(int code) {
    // For example, 1 slides the menu in and the strip out at normal speed, 11 does the same
    // quickly, and 10 quickly brings back the strip.
    const bool quick = code > 9;
    const bool menuShown = code % 10 > 0;
    if (Panel* strip = needPanel(HudPanel::ChatStrip)) strip->showPanel(*strip->node, !menuShown, quick);
    if (Panel* menu = needPanel(HudPanel::NavMenu)) menu->showPanel(*menu->node, menuShown, quick);
}

void CSceneManager::onUpdateChatAllItem() {
    // Empties the queue, so one notification can deliver several messages, and a later one that
    // finds nothing left does no harm.
    while (const auto message = ChatManager::sharedManager().popChatMessage()) {
        const std::string markup = message->getRichText();
        for (const HudPanel which : {HudPanel::ChatWindow, HudPanel::ChatStrip, HudPanel::Marquee}) {
            // Panels are made here if need be, so lines gather even before a scene shows them. The
            // marquee's addLine drops whatever is not on the system channel.
            if (Panel* panel = needPanel(which)) panel->addLine(*panel->node, message->channel, markup);
        }
        int& flower = FlowerManager::sharedManager().pendingFlower;
        // With no panel the number stays pending for a later message. Otherwise the exchange
        // resets it, so the next message in this loop does not add the same flowers again.
        if (Panel* popup = needPanel(HudPanel::Flowers); popup && flower >= 0) {
            popup->addFlowers(*popup->node, std::exchange(flower, FlowerManager::kNoFlower));
        }
    }
}

void CSceneManager::showAcceptTaskAni() {
    showTaskAnimation("accept_task_ani");
}

void CSceneManager::showFinishTaskAni() {
    showTaskAnimation("finish_task_ani");
}

void CSceneManager::showTaskAnimation(const std::string& name) {
    // An animation still playing is cut off, so two never overlap in the middle of the screen.
    drop(taskAnimation_);
    taskAnimation_ = playInTheMiddle(name, false);
}

void CSceneManager::updateFindPathAni(bool show) {
    // A running loop is left alone instead of starting over. One that went off with its scene is
    // still held but no longer running, so it is dropped and made anew on the current scene.
    if (show && findPathAnimation_ && findPathAnimation_->isRunning()) return;
    drop(findPathAnimation_);
    if (show) findPathAnimation_ = playInTheMiddle("find_path_ani", true);
}

void CSceneManager::onFullscreenTouch(const Touch& touch) {
    Node* ripple = getInstance().ripple_;
    Scene* scene = director().runningScene();
    if (!ripple || !scene) return;
    // A new touch cuts the previous ripple short. That run may have left the sprite at scale 1.5
    // and faded out, so its actions, scale and opacity are all reset before it plays again.
    ripple->removeFromParent();
    ripple->stopAllActions();
    ripple->setPosition(scene->convertToNode(touch.location));
    ripple->setScale(0.1f);
    ripple->setOpacity(kOpaque);
    ripple->runAction(action::spawn({action::scaleTo(kRippleSeconds, 1.5f), action::fadeOut(kRippleSeconds)}));
    scene->addChild(ripple, kRippleZ);
}

}  // namespace qiv
