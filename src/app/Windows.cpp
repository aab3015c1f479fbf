/*
 * Installs the skin, registers the dialogs and panels, and fills the hooks through which the user
 * interface reaches the model and the scenes. The hooks capture nothing and look up the player and
 * the managers when they are called, so they stay usable when a logout empties those.
 */
#include "app/Windows.h"

#include <algorithm>

#include "configs/ConfigCenter.h"
#include "model/manager/BossManager.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "scene/CSceneManager.h"
#include "services/GameConfiguration.h"
#include "ui/Skin.h"
#include "ui/UiHooks.h"

namespace qiv {
namespace {

constexpr int kMostPlacedHeroes = 5;

/// Whether a hero waits on the bench while the formation has room.
bool canPlaceAnotherHero(int level) {
    int openPlaces = 0;
    for (int place = 0; place < ZhenfaConfig::kLocationCount; ++place) {
        // Adds one for a place that is active at this level.
        openPlaces += tables().zhenfa.isLocationActive(place, level);
    }

    int placed = 0, waiting = 0;
    for (const auto& [id, hero] : player().heroes) {
        // Picks the counter to raise; a hero who is not recruited counts in neither.
        if (hero.isRecruited()) ++(hero.isPlaced() ? placed : waiting);
    }
    // With 4 open places, 3 heroes placed and 1 waiting this is true. With 5 placed it is false
    // however many places are open, since the limit is then 5 at most.
    return waiting > 0 && placed < std::min(openPlaces, kMostPlacedHeroes);
}

// The order of the tests is the order of importance: the first that fits gives the only tip, and a
// tip is considered only once the tutorial has opened its part of the game.
std::optional<RewardTip> levelUpTip(int previousLevel) {
    const NewbieManager& tutorial = NewbieManager::sharedManager();
    const int level = player().mainHeroLevel();
    // Zero means that no channel opened between the two levels.
    const int channel = tables().channel.hasNewChannelOpen(previousLevel, level);
    if (tutorial.isUIOpen(GuideUiId::Meridians) && channel != 0) return RewardTip{RewardTipKind::Channel, channel};
    if (tutorial.isUIOpen(GuideUiId::Formation) && canPlaceAnotherHero(level)) {
        return RewardTip{RewardTipKind::Formation};
    }
    if (tutorial.isUIOpen(GuideUiId::Recruit) && player().hasCanRecruitHero()) return RewardTip{RewardTipKind::Recruit};
    return std::nullopt;
}

bool needsResourcePack() {
    const GameConfiguration& configuration = GameConfiguration::sharedConfig();
    // With a download level of 30, for example, a hero of level 29 needs nothing, and one of level
    // 30 needs the pack until it has been downloaded.
    return player().mainHeroLevel() >= configuration.getDownloadLevel() && !configuration.downloadedLevel30();
}

void connectModel(UiHooks& hooks) {
    hooks.alertEntered = [](Node& button) {
        NewbieManager::sharedManager().registerUI(GuideUiId::AlertConfirm, button);
    };
    // Confirming the alert and leaving it share one handler, so the tutorial moves on either way.
    hooks.alertConfirmed = hooks.alertLeft = [] { NewbieManager::sharedManager().nextStep(GuideUiId::AlertConfirm); };
    hooks.needsResourcePack = needsResourcePack;
    // Any end time but zero counts as pending; the clock is not asked here.
    hooks.isBossReturnPending = [] { return BossManager::sharedManager().dieCdEnd != 0; };
    hooks.levelUpTip = levelUpTip;
    hooks.moduleAnnounced = [](int moduleId) {
        if (GuideUiId(moduleId) == GuideUiId::Friends) player().friendListAutoOpen = true;
    };
}

void connectScenes(UiHooks& hooks) {
    hooks.logOut = [] { CSceneManager::getInstance().logOut(); };
    hooks.openChatWindow = [] { CSceneManager::getInstance().addChatChannel(); };
    hooks.showChatWindow = [](bool visible) { CSceneManager::getInstance().showChatChannel(visible); };
    hooks.detachChatWindow = [] { CSceneManager::getInstance().removeChatChannel(); };
    hooks.windowsMayOpen = [] {
        const CSceneManager& scenes = CSceneManager::getInstance();
        // The scene type alone is not enough: no window may open in the town while a switch is
        // under way.
        return scenes.currentSceneType() == SceneTypeId::Main && !scenes.isSwitching();
    };
}

}  // namespace

// Both connecting functions fill the same hooks object but set different members, so neither
// undoes the other.
void installWindows() {
    installSkin();
    registerDialogs();
    registerPanels();
    connectModel(uiHooks());
    connectScenes(uiHooks());
}

}  // namespace qiv
