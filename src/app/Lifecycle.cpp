/*
 * Keeps the order in which the managers are started and the order in which they are emptied at a
 * logout, as tables of plain functions. The start-up table is run here, behind a flag in the
 * game's configuration, while the logout table is handed to the game-server client. The tables
 * construct nothing themselves: a manager is first asked for when its step is called.
 */
#include "app/Lifecycle.h"

#include "configs/ConfigCenter.h"
#include "model/manager/BossManager.h"
#include "model/manager/ChatManager.h"
#include "model/manager/EscortManager.h"
#include "model/manager/FlowerManager.h"
#include "model/manager/GuildManager.h"
#include "model/manager/NewbieManager.h"
#include "model/manager/TeamInstanceManager.h"
#include "model/manager/TeamManager.h"
#include "model/user/CUserManager.h"
#include "network/GameServerClient.h"
#include "network/HttpManager.h"
#include "scene/CSceneManager.h"
#include "services/GameConfiguration.h"
#include "services/SoundManager.h"
#include "services/TextHintManager.h"
#include "services/TimeManager.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/HeldOpenings.h"
#include "util/I18N.h"

namespace qiv {
namespace {

using Step = void (*)();

// A manager without an `init` of its own is ready once it has been made.
constexpr Step kStartUpOrder[] = {
    [] { I18N::preInit(); },
    [] { CUserManager::getInstance(); },
    // Made with its settings applied: a second `init` would stop a tune that plays already.
    [] { SoundManager::sharedManager(); },
    [] { CSceneManager::getInstance().init(); },
    [] { CDialogManager::getInstance().init(); },
    [] { CPanelManager::getInstance().init(); },
    [] { TimeManager::sharedManager(); },
    [] { NewbieManager::sharedManager(); },
    [] { ChatManager::sharedManager(); },
    [] { GameConfiguration::sharedConfig().init(); },
    [] { ConfigCenter::sharedConfigCenter().init(); },
    [] { FlowerManager::sharedManager(); },
    [] { BossManager::sharedManager(); },
    [] { EscortManager::sharedManager(); },
    [] { GuildManager::sharedManager(); },
    [] { TeamInstanceManager::sharedManager(); },
    [] { TeamManager::sharedManager(); },
    [] { HttpManager::sharedManager().init(); },
};

// A manager that gains data of an account needs its `clear` here, or the next account sees that
// data. The configuration, the tables, the texts, the sound and the HTTP manager have no step, so
// this list leaves them as they are.
constexpr Step kLogoutOrder[] = {
    // The windows go first, since they read the model as they leave.
    [] { CPanelManager::getInstance().closeAll(); },
    [] { CDialogManager::getInstance().closeAll(); },
    [] { HeldOpenings::getInstance().clear(); },
    // Then all that the next account must not inherit.
    [] { CUserManager::getInstance().clear(); },
    [] { NewbieManager::sharedManager().clear(); },
    [] { TimeManager::sharedManager().clear(); },
    [] { ChatManager::sharedManager().clear(); },
    [] { CSceneManager::getInstance().clear(); },
    [] { TextHintManager::sharedManager().clear(); },
    [] { FlowerManager::sharedManager().clear(); },
    [] { BossManager::sharedManager().clear(); },
    [] { EscortManager::sharedManager().clear(); },
    [] { GuildManager::sharedManager().clear(); },
    [] { TeamInstanceManager::sharedManager().clear(); },
    [] { TeamManager::sharedManager().clear(); },
};

}  // namespace

void initialiseManagers() {
    GameConfiguration& configuration = GameConfiguration::sharedConfig();
    // The login scene's factory calls this whenever it makes a scene, so a return to the login
    // after a logout ends here. The logout steps empty the managers but do not reset this flag.
    if (configuration.m_bGameInit) return;
    for (const Step step : kStartUpOrder) step();
    // Set last: if a step throws, the flag stays false and the next call runs the table again from
    // its first step.
    configuration.m_bGameInit = true;
}

void installLogoutSteps() {
    // Nothing is cleared by this call. The steps capture nothing, so they need no object to be
    // kept alive until the logout, and the length follows the table.
    GameServerClient::getInstance().setLogoutSteps({std::begin(kLogoutOrder), std::end(kLogoutOrder)});
}

}  // namespace qiv
