#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "protocol/Types.h"

namespace qiv {

class ScenePlayer;
class Texture;

/// Someone on the map: a player, a monster or a world boss. The setters keep the figure in step with the record.
class CUser {
public:
    CUser();
    virtual ~CUser();
    CUser(const CUser&) = delete;
    CUser& operator=(const CUser&) = delete;

    /// Makes the figure.
    virtual void init();
    /// Clears the record and lets go of the figure.
    virtual void destroy();
    virtual void clear();

    void setUserCode(std::int64_t code);
    void setHeroId(int id);
    void setMonseterId(int id);
    /// These two take the GB18030 text of a message.
    void setNickName(std::string_view wireName);
    void setGuildname(std::string_view wireName);
    void setNickName_UTF8(std::string name);
    void setGuildname_UTF8(std::string name);
    void setPlayerPosition(const CPoint& position);

    /// Neither a boss nor a monster.
    bool isPlayer() const { return !isBoss && !isMonster; }

    std::string getIconName() const;
    std::string getMainIconName() const;
    Ref<Texture> getIcon() const;
    Ref<Texture> getMainIcon() const;

    /// Has left the map; the next `CUserManager::updateInScene` deletes the record.
    bool pendingDelete = false;
    bool isBoss = false;
    bool isMonster = false;
    std::int64_t userCode = 0;
    std::string rawNickName;  ///< As the server spells it, in GB18030.
    std::string nickName;
    int vipLevel = 0;  ///< Known of the player only.
    int heroId = 0;
    int level = 0;
    std::string rawGuildName;
    std::string guildName;
    int group = 0;  ///< The faction; 0 for none.
    Ref<ScenePlayer> scenePlayer;
};

}  // namespace qiv
