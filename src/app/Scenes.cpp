/*
 * Tells the scene manager how to make the scenes, the heads-up panels and the overlays of a team's
 * maps. Most are given as a class alone; the login scene has a factory of its own, which starts
 * the managers first.
 */
#include "app/Scenes.h"

#include "app/Lifecycle.h"
#include "scene/CSceneManager.h"
#include "scene/MainScene.h"
#include "scene/escort/EscortScene.h"
#include "scene/fight/FightScene.h"
#include "scene/hud/ChatNavigationPanel.h"
#include "scene/hud/FlowersGet_Panel.h"
#include "scene/hud/MoveNoticePanel.h"
#include "scene/hud/NavigationKey.h"
#include "scene/hud/NavigationMenu.h"
#include "scene/hud/NotifyPanel.h"
#include "scene/hud/UserHeadPanel.h"
#include "scene/login/CreateCharacterScene.h"
#include "scene/login/LoginScene.h"
#include "scene/login/LogoScene.h"
#include "windows/chat/CDialog_ChatChannel.h"
#include "windows/teams/CDialog_SouShen.h"

namespace qiv {

// The scene manager's own `init` is one of the steps that the login factory starts, so it can run
// after these registrations and must leave them in place.
void registerScenes() {
    CSceneManager& scenes = CSceneManager::getInstance();

    // Before the game. The first login scene starts the managers, behind the loading picture.
    scenes.registerScene(SceneTypeId::Login, [] {
        // Comes before the scene is made, so that its constructor finds the managers ready. For
        // later login scenes the call returns at once.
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
    scenes.registerScene<EscortScene>(SceneTypeId::Escort);

    // Heads-up panels
    scenes.registerPanel<HudPanel::UserHead, UserHeadPanel>();
    scenes.registerPanel<HudPanel::FunctionKeys, NavigationKey>();
    scenes.registerPanel<HudPanel::NavMenu, NavigationMenu>();
    scenes.registerPanel<HudPanel::ChatStrip, ChatNavigationPanel>();
    scenes.registerPanel<HudPanel::Marquee, MoveNoticePanel>();
    scenes.registerPanel<HudPanel::PopupNotify, NotifyPanel>();
    scenes.registerPanel<HudPanel::Flowers, FlowersGet_Panel>();

    // Chat
    scenes.registerPanel<HudPanel::ChatWindow, CDialog_ChatChannel>();

    // A team's maps
    scenes.registerOverlay(TeamOverlay::SidePanel, &CDialog_SouShenBg_Panel::create);
    // The overlays are registered by a `create` function under a TeamOverlay key, apart from the
    // heads-up panels with their HudPanel slots.
    scenes.registerOverlay(TeamOverlay::LeaveFloor, &CDialog_LeaveTeamFuben_Panel::create);
}

}  // namespace qiv
