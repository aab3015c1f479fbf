#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Node.h"
#include "protocol/Types.h"
#include "scene/SceneTypeId.h"

namespace qiv {

/// The heads-up panels. There is one of each, which keeps its state as it moves from scene to scene.
enum class HudPanel { Marquee, Flowers, UserHead, FunctionKeys, NavMenu, ChatStrip, ChatWindow, PopupNotify };

/// What a team's maps show in place of the function keys: the side panel of the gathering map, and the way out of a
/// floor. Unlike the heads-up panels, each scene makes its own.
enum class TeamOverlay { SidePanel, LeaveFloor };

/// Builds the scenes and puts them on screen, and owns what outlives a scene. app/Scenes.cpp says which classes
/// those are; asking for one that is not registered gives an empty scene, or no panel.
class CSceneManager {
public:
    static CSceneManager& getInstance();

    /// The scene will hold one `T`.
    template <class T>
    void registerScene(SceneTypeId type) {
        registerScene(type, [] { return make<T>(); });
    }
    void registerScene(SceneTypeId type, std::function<Ref<Node>()> makeLayer);
    /// The panel is made by `T::createPanel()`, the chat window by `T::createDialog()`.
    template <HudPanel Which, class T>
    void registerPanel();

    void registerOverlay(TeamOverlay which, std::function<Ref<Node>()> create);

    /// Starts observing the application-wide notifications.
    void init();
    void stopObserving() { scope_.stopObservingAll(); }
    /// Drops the heads-up panels, so that the next player starts afresh.
    void clear();

    /// The type of the last scene built.
    SceneTypeId currentSceneType() const { return currentType_; }
    /// True from a request for another scene until that scene is on screen.
    bool isSwitching() const { return switching_; }
    /// Goes to a scene by way of the loading scene. Windows that are open when it leaves move on to the new one.
    void switchScene(SceneTypeId type);
    /// Clears the client and, unless it is there already, goes back to the login scene.
    void logOut();
    /// For the loading scene. Unless `forced`, the current type is not built again.
    void createScene(SceneTypeId type, bool forced);

    // A scene adopts its panels as it enters.
    void addUserHeadPanel(Node& parent) { adopt(HudPanel::UserHead, parent); }
    void addChatPanel(Node& parent) { adopt(HudPanel::ChatStrip, parent); }
    void addNavMenu(Node& parent) { adopt(HudPanel::NavMenu, parent); }
    void addTopMenu(Node& parent) { adopt(HudPanel::FunctionKeys, parent); }
    void addMoveNoticePanel(Node& parent) { adopt(HudPanel::Marquee, parent); }
    void addFlowersGet_Panel(Node& parent) { adopt(HudPanel::Flowers, parent); }
    void addPopupNotifyPanel(Node& parent);
    void hidePopupNotifyPanel() { detach(HudPanel::PopupNotify); }
    /// A new overlay, or none while it has no window.
    Ref<Node> createOverlay(TeamOverlay which) const;

    /// Shows the chat window on top of the running scene. Windows reach these three through `uiHooks()`.
    void addChatChannel();
    void showChatChannel(bool visible);
    void removeChatChannel() { detach(HudPanel::ChatWindow); }

    /// Null until the panel has first been needed.
    template <class T = Node>
    T* getPanel(HudPanel which) const {
        const auto found = panels_.find(which);
        return found == panels_.end() ? nullptr : dynamic_cast<T*>(found->second.node.get());
    }

    void showAcceptTaskAni();
    void showFinishTaskAni();
    void updateFindPathAni(bool show);
    /// Plays the ripple under a finger.
    static void onFullscreenTouch(const Touch& touch);

private:
    /// A heads-up panel, with those of the calls that its kind answers.
    struct Panel {
        Ref<Node> node;
        std::function<Ref<Node>()> create;
        std::function<void(Node&, bool show, bool quick)> showPanel;
        std::function<void(Node&, ChatChannelId, const std::string& markup)> addLine;
        std::function<void(Node&, int flower)> addFlowers;
    };

    /// Makes the panel if need be; null when there is none to be had.
    Panel* needPanel(HudPanel which);
    void adopt(HudPanel which, Node& parent, int zOrder = 0);
    void detach(HudPanel which);

    void enterScene(Ref<Node> layer);
    void rescueWindows();
    void onSceneEntered(Scene& scene);
    void showTaskAnimation(const std::string& name);

    void onEnterScene(SceneTypeId type);
    void onNetworkClose(int status);
    void onUpdateNavMenu(int code);
    void onUpdateChatAllItem();

    std::map<SceneTypeId, std::function<Ref<Node>()>> sceneLayers_;
    std::map<HudPanel, Panel> panels_;
    std::map<TeamOverlay, std::function<Ref<Node>()>> overlays_;
    SceneTypeId currentType_ = SceneTypeId::None;
    bool switching_ = false;
    /// Holds the windows of a scene that has left until the next one enters.
    Ref<Node> strayWindows_ = make<Node>();
    Ref<Node> taskAnimation_;
    Ref<Node> findPathAnimation_;
    Ref<Node> ripple_;
    Scope scope_;
};

template <HudPanel Which, class T>
void CSceneManager::registerPanel() {
    using enum HudPanel;
    Panel& panel = panels_[Which];
    if constexpr (Which == ChatWindow) {
        panel.create = [] { return T::createDialog(); };
    } else {
        panel.create = [] { return T::createPanel(); };
    }
    if constexpr (Which == NavMenu || Which == ChatStrip) {
        panel.showPanel = [](Node& node, bool show, bool quick) { static_cast<T&>(node).showPanel(show, quick); };
    }
    if constexpr (Which == ChatWindow || Which == ChatStrip) {
        panel.addLine = [](Node& node, ChatChannelId channel, const std::string& markup) {
            static_cast<T&>(node).AddChatItem(channel, markup);
        };
    } else if constexpr (Which == Marquee) {
        panel.addLine = [](Node& node, ChatChannelId channel, const std::string& markup) {
            if (channel == ChatChannelId::System) static_cast<T&>(node).AddNoticeContent(markup);
        };
    } else if constexpr (Which == Flowers) {
        panel.addFlowers = [](Node& node, int flower) { static_cast<T&>(node).AddFlowers(flower); };
    }
}

}  // namespace qiv
