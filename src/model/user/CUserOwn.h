#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/user/CUser.h"
#include "model/user/CUserHero.h"

namespace qiv {

class CUserActivitiesManager;
class CUserAlchemyManager;
class CUserFight;
class CUserFriendManager;
class CUserInstance;
class CUserItemManager;
class CUserSocial;
class CUserSpiritManager;
class CUserTaskManager;
class CUserTournamentManager;
enum class DialogTypeId;
struct Protocol_UserBasicInfo;

/// The player's plain values. A logout resets the record as a whole, so none of them can reach the next account.
struct PlayerRecord {
    static constexpr int kChannelCount = 20;

    /// The windows that are still to open by themselves today, in their order.
    std::deque<DialogTypeId> autoOpenIds;
    /// The friends window is to open its list of suggestions once.
    bool friendListAutoOpen = false;

    // What waits for the end of a fight, so as not to give its outcome away.
    std::vector<std::string> fightHints;
    std::vector<std::pair<int, int>> delayedLevelUps;  ///< The levels before and after.
    bool showTipAfterFight = false;                    ///< The last fight was lost.
    bool bossFight = false;                            ///< It was fought against a world boss.

    int energy = 0;
    int copper = 0;
    int spiritStones = 0;
    int prestige = 0;
    int channelCurrency = 0;
    int extraEnergy = 0;  ///< Usable on top of `energy`.
    /// Empty until the first currency message.
    std::optional<int> previousExtraEnergy;
    int vipPoints = 0;
    int copperBoughtToday = 0;
    int energyBoughtToday = 0;

    std::map<int, CUserHero> heroes;
    int recruitedHeroCount = 0;
    int selectedHeroId = 0;  ///< The one that the hero windows show.
    int totalFightLevel = 0;
    std::array<std::uint8_t, kChannelCount> channelLevels{};
    std::array<int, CUserHero::kBaseAttribCount> practiceResult{};
    /// The item whose equip request is under way.
    std::int64_t equippingItemCode = 0;

    // Another player who is being looked at.
    std::map<int, CUserHero> viewedHeroes;
    std::int64_t viewedUserCode = 0;
    std::string viewedUserName;
    std::string viewedGuildName;
    std::string viewedPartnerName;

    bool seated = false;
    std::int64_t sitStartTime = 0;  ///< Server time.
    int mapId = 0;
    // Where the current walk leads; 0 for none.
    int targetNpc = 0;
    int targetHotspot = 0;
    int targetMap = 0;
    std::int64_t attackedMonster = 0;
};

/// The player: everything that the client knows of its own account.
class CUserOwn final : public CUser, public PlayerRecord {
public:
    /// As many as the hero windows have room for.
    static constexpr std::size_t kMaxListedHeroes = 10;

    CUserOwn();
    ~CUserOwn() override;

    void init() override;
    void clear() override;

    void setUserBasicInfo(const Protocol_UserBasicInfo& info);

    CUserInstance& instances();
    CUserFight& fight();
    CUserItemManager& items();
    CUserTaskManager& tasks();
    CUserSpiritManager& spirits();
    CUserAlchemyManager& alchemy();
    CUserTournamentManager& tournament();
    CUserActivitiesManager& activities();
    CUserFriendManager& friends();
    CUserSocial& social();

    /// 0 for a number that names no currency.
    int money(MoneyType type) const;
    void setMoney(MoneyType type, int amount);
    /// Within today's limit for the player's VIP level.
    bool canBuyCopper() const;
    bool canBuyEnergy() const;

    // Null when there is no such hero.
    CUserHero* getMainHero();
    CUserHero* getHero(int id);
    CUserHero* getOtherHero(int id);
    CUserHero* getSelectedHero() { return getHero(selectedHeroId); }
    /// The hero of that id, made when there is none.
    CUserHero& addHero(int id);
    CUserHero& addOtherHero(int id);
    void clearHeros();
    void clearOtherHeros();
    /// Forgets the heroes of the player last looked at, with what they wear.
    void clearViewedPlayer();

    /// The ids of the recruited heroes: the main hero, the placed ones by falling position, then the rest.
    std::vector<int> getSortedHeroList() const;
    bool hasCanRecruitHero() const;
    void updateHeroCount();
    /// Sums up the formation, and tells the player of a change.
    void recaculateTotalFightLevel();
    int getOtherTotalFightLevel() const;
    /// Raises an attribute of every recruited hero.
    void increaseHerosAttri(int attribute, int delta);
    bool hasCanUpgradeChannel();

    /// 0 before the main hero has arrived.
    int mainHeroLevel();
    int getCurExp();
    std::int64_t getMaxExp() const;
    /// Announces a level-up, or holds it back while a fight is shown.
    void dispatchLevelup(int from, int to);
    /// Announces those held back, once no fight is shown.
    void processDelaySelfLevelup();

    void startSitDown();
    void stopSitDown();

    // These two outlast a logout.
    std::string account;
    bool hideOthers = false;

private:
    struct Features;

    void queueDailyWindows();

    std::unique_ptr<Features> features_;
};

/// Short for `CUserManager::getInstance().own()`.
CUserOwn& player();

}  // namespace qiv
