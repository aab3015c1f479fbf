/*
 * Holds the player's own model and a map of everyone else in the scene, keyed by code. Arrivals go
 * through `enter`, and later changes find their user by code. A departure can merely set
 * `pendingDelete`; `updateInScene` then attaches new figures to the map layer and deletes the
 * marked users. `deleteUser`, `deleteAllUsers` and `clear` take users out at once. Bosses and
 * monsters share the map with players and are told apart by flags.
 */
#include "model/user/CUserManager.h"

#include "configs/ConfigCenter.h"
#include "engine/Director.h"
#include "engine/Singleton.h"
#include "model/actors/ScenePlayer.h"
#include "model/manager/BossManager.h"
#include "model/manager/TeamManager.h"
#include "protocol/SceneMessages.h"
#include "util/LookUp.h"
#include "util/Notes.h"
#include "util/UnitExchange.h"

namespace qiv {

CUserOwn& player() {
    return CUserManager::getInstance().own();
}

CUserManager& CUserManager::getInstance() {
    return singleton<CUserManager>();
}

CUserManager::CUserManager() {
    // `init` must not call `player()`, which would ask for the instance that is still being built
    // here.
    own_.init();
}

CUser* CUserManager::findUser(std::int64_t code) {
    return lookUp(users_, code);
}

CUser& CUserManager::enter(std::int64_t code) {
    CUser& user = users_[code];
    user.init();
    user.setUserCode(code);
    // Keeps a user who left and came back before `updateInScene` had deleted the old entry.
    user.pendingDelete = false;
    return user;
}

void CUserManager::addUser(const Protocol_ScenePlayerInfo& info) {
    const TeamManager& teams = TeamManager::sharedManager();
    const bool isTeamMate = teams.isMyTeamMember(info.userCode);
    // A `myTeamId` of 0 means no team, and then everyone but the player is let in.
    if (info.userCode == own_.userCode || (teams.myTeamId != 0 && !isTeamMate)) return;

    CUser& user = enter(info.userCode);
    user.level = info.level;
    user.group = info.group;
    user.setHeroId(info.heroId);
    user.setNickName(info.nickname);
    user.setGuildname(info.guildName);
    user.setPlayerPosition(info.position);
    user.scenePlayer->halt();
    user.scenePlayer->speed = static_cast<float>(info.speed);
    user.scenePlayer->updateState(info.state);
    if (isTeamMate) teams.updateMyTeamMemberInfo();
}

CUser& CUserManager::addBoss(const Protocol_SceneNPCInfo& info) {
    CUser& boss = enter(info.npcCode);
    boss.setPlayerPosition(info.position);
    boss.isBoss = true;
    if (const BOSS_INFO* row = tables().boss.getBossInfo(UnitExchange::getNPCId(info.npcCode))) {
        boss.setNickName_UTF8(row->name);
        boss.setHeroId(row->heroId);
    }
    return boss;
}

CUser& CUserManager::addMonster(int monsterId) {
    // The monster's id serves as its code, so adding the same monster again refreshes the one
    // entry.
    CUser& monster = enter(monsterId);
    monster.isBoss = false;
    monster.isMonster = true;
    if (const HERO_INFO* row = tables().hero.getHeroInfo(monsterId)) monster.setNickName_UTF8(row->name);
    monster.setMonseterId(monsterId);
    return monster;
}

void CUserManager::playerMove(std::int64_t code, int speed, const CPoint& target) {
    const CUser* user = findUser(code);
    if (!user) return;
    user->scenePlayer->speed = static_cast<float>(speed);
    user->scenePlayer->runToPlace(director().convertToGL({target.x, target.y}));
}

void CUserManager::updatePlayerState(std::int64_t code, ScenePlayerState state, bool levelUp) {
    const CUser* user = findUser(code);
    if (!user) return;
    user->scenePlayer->updateState(state);
    if (levelUp) user->scenePlayer->onLevelup();
}

bool CUserManager::prepareDeleteUser(std::int64_t code) {
    CUser* user = findUser(code);
    if (!user) return false;
    user->pendingDelete = true;
    if (user->isBoss) BossManager::sharedManager().updateBossState(UnitExchange::getNPCId(code), BossManager::kGone);
    return true;
}

bool CUserManager::deleteUser(std::int64_t code) {
    auto entry = users_.extract(code);
    // The entry has already left the map, so `users_` does not list the user while `destroy` runs;
    // the extracted node keeps the user alive until the return.
    if (entry) entry.mapped().destroy();
    return !entry.empty();
}

void CUserManager::removeMonsters() {
    // Or-ing keeps the mark of players and bosses who were already leaving.
    for (auto& [code, user] : users_) user.pendingDelete |= user.isMonster;
    post(note::SCENEPLAYER_CHANGED);
}

void CUserManager::deleteAllUsers() {
    for (auto& [code, user] : std::exchange(users_, {})) user.destroy();
    post(note::SCENEPLAYER_CHANGED);
}

void CUserManager::updateInScene(Node& mapLayer) {
    std::vector<std::int64_t> departed;
    for (auto& [code, user] : users_) {
        if (user.pendingDelete) {
            departed.push_back(code);
        } else if (user.scenePlayer->parent() != &mapLayer) {
            mapLayer.addChild(user.scenePlayer);
            if (user.isPlayer()) user.scenePlayer->setVisible(!own_.hideOthers);
        }
    }
    // Deleting inside the loop above would invalidate its iterator, so the codes are gathered
    // first.
    for (const std::int64_t code : departed) deleteUser(code);
}

void CUserManager::updateVisibleInScene(bool visible) {
    for (auto& [code, user] : users_) {
        // `own_.hideOthers` stays as it is, and `updateInScene` goes by that for players who
        // arrive later.
        if (user.isPlayer()) user.scenePlayer->setVisible(visible);
    }
}

std::int64_t CUserManager::hitTest(Vec2 point) const {
    const CUser* highest = nullptr;
    for (const auto& [code, user] : users_) {
        const ScenePlayer& figure = *user.scenePlayer;
        if (!figure.isVisible() || !figure.hitTest(point)) continue;
        if (user.isBoss) return code;
        // Strictly higher, so at equal heights the one with the lower code stays chosen.
        if (!highest || figure.position().y > highest->scenePlayer->position().y) highest = &user;
    }
    return highest ? highest->userCode : 0;
}

void CUserManager::clear() {
    own_.clear();
    for (auto& [code, user] : std::exchange(users_, {})) user.destroy();
    hitUserCode = 0;
}

}  // namespace qiv
