/*
 * Keeps the map of each living boss and the end of the player's wait after a defeat. A timer looks
 * at that end once a second while a wait runs. State is changed before the note about it is
 * posted, so whoever listens reads the new values. Fighting and travelling check the limits first,
 * and then send a request or hand over to the player's figure.
 */
#include "model/manager/BossManager.h"

#include "configs/ConfigCenter.h"
#include "engine/Singleton.h"
#include "model/Countdown.h"
#include "model/actors/ScenePlayer.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserOwn.h"
#include "network/requests/BattleRequests.h"
#include "network/requests/SceneRequests.h"
#include "services/Hints.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr std::string_view kRecoveryTimer = "recovery";

}  // namespace

BossManager& BossManager::sharedManager() {
    return singleton<BossManager>();
}

int BossManager::getBossMapId(int bossId) const {
    const auto found = aliveBosses.find(bossId);
    return found == aliveBosses.end() ? 0 : found->second;
}

void BossManager::updateBossState(int bossId, int mapId) {
    // Erasing an unknown boss does nothing, and a boss already listed gets the new map.
    if (mapId == kGone) {
        aliveBosses.erase(bossId);
    } else {
        aliveBosses[bossId] = mapId;
    }
    post(note::BOSS_UPDATE);
    post(note::BOSS_SPARK_CHANGE);
}

void BossManager::initDieCD(int seconds) {
    dieCdEnd = countdownEnd(seconds);
    // With 0 or fewer seconds the wait is dropped at once, and `BOSS_CD_REMOVE` is not posted.
    if (dieCdEnd == 0) return scope_.unschedule(kRecoveryTimer);
    scope_.schedule(kRecoveryTimer, 1, [this] { onUpdateTime(); });
}

void BossManager::onUpdateTime() {
    // Has already zeroed `dieCdEnd` when it answers true, so the timer can go and the note is
    // posted once for each wait.
    if (!expireCountdown(dieCdEnd)) return;
    scope_.unschedule(kRecoveryTimer);
    post(note::BOSS_CD_REMOVE);
}

void BossManager::clearDieCD() const {
    CMessageHandlerCollection::CG_BATTLE_BOSS_CLEAR_CD_Generator(gameChannel());
}

void BossManager::fightBoss(std::int64_t npcCode) const {
    if (player().instances().checkAutoFightStateLimit()) return;

    const int levelLimit = NewbieManager::sharedManager().getUILevelLimit(GuideUiId::Boss);
    if (player().mainHeroLevel() < levelLimit) return showHint("BOSS_LEVEL_LIMIT", levelLimit);
    // Looks at the stored end and not at the clock, so a wait that is over still counts until the
    // timer's next tick.
    if (dieCdEnd != 0) {
        showHint("BOSS_DIE_CD");
        return CPanelManager::getInstance().openBoss_ReturnCD();
    }
    CMessageHandlerCollection::CG_SCENE_PLAYER_CLICK_NPC_Generator(gameChannel(), npcCode);
}

void BossManager::findPathToBoss(int bossId) const {
    if (!hasBoss()) return showHint("ERROR_BOSS_NOHAVE_BOSS");
    if (CDialogManager::getInstance().checkDownload() || player().instances().checkAutoFightStateLimit()) return;
    if (!aliveBosses.contains(bossId)) return showHint("ERROR_BOSS_NOHAVE_BOSS");

    const int mapId = getBossMapId(bossId);
    const MAP_INFO* map = tables().map.getMapInfo(mapId);
    if (!map) return;
    if (player().level < map->levelLimit || !player().scenePlayer) return showHint("ERROR_BOSS_MAP_LIMIT");
    if (mapId == player().mapId) return showHint("ERROR_BOSS_MAP_ALREADY");
    player().scenePlayer->findPathToMap(mapId);
}

void BossManager::clear() {
    *this = {};
}

}  // namespace qiv
