#pragma once

#include <cstdint>
#include <map>

#include "engine/Geometry.h"
#include "model/user/CUserOwn.h"

namespace qiv {

class Node;
struct Protocol_SceneNPCInfo;
struct Protocol_ScenePlayerInfo;

/// The root of the model: the player, and everyone else on the player's map. A code that names nobody is ignored.
class CUserManager {
public:
    static CUserManager& getInstance();
    CUserManager();

    CUserOwn& own() { return own_; }
    /// By code. The player is never among them.
    const std::map<std::int64_t, CUser>& users() const { return users_; }
    CUser* findUser(std::int64_t code);

    // Each adds the user or brings a known one up to date.
    /// While the player is in a team, the map shows its members only.
    void addUser(const Protocol_ScenePlayerInfo& info);
    CUser& addBoss(const Protocol_SceneNPCInfo& info);
    CUser& addMonster(int monsterId);

    void playerMove(std::int64_t code, int speed, const CPoint& target);
    void updatePlayerState(std::int64_t code, ScenePlayerState state, bool levelUp);

    /// Marks the user, whose figure stays until the next `updateInScene`.
    bool prepareDeleteUser(std::int64_t code);
    bool deleteUser(std::int64_t code);
    void removeMonsters();
    void deleteAllUsers();

    /// Puts the figures of newcomers on the map, and deletes those who have left.
    void updateInScene(Node& mapLayer);
    /// Shows or hides the other players; bosses and monsters stay.
    void updateVisibleInScene(bool visible);
    /// Who stands at a point of the map: a boss before anyone, else the one highest on the screen. 0 for nobody.
    std::int64_t hitTest(Vec2 point) const;
    CUser* getHitUser() { return hitUserCode != 0 ? findUser(hitUserCode) : nullptr; }

    void clear();

    /// The user whom the player menu was last opened for.
    std::int64_t hitUserCode = 0;

private:
    CUser& enter(std::int64_t code);

    CUserOwn own_;
    std::map<std::int64_t, CUser> users_;
};

}  // namespace qiv
