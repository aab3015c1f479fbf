/*
 * Holds the player's own state: currencies, heroes, the heroes of a player being viewed, and the
 * feature managers inside `Features`. Incoming values are stored here, and the methods derive
 * counts and totals from them and post notes for the windows. While `fight().running` is set,
 * fight-level hints and level-ups are put aside in `fightHints` and `delayedLevelUps`;
 * `processDelaySelfLevelup` releases the level-ups once the fight is over. `clear` resets the
 * record, the managers and the `CUser` part in turn.
 */
#include "model/user/CUserOwn.h"

#include <algorithm>
#include <cstdlib>

#include "configs/ConfigCenter.h"
#include "engine/Settings.h"
#include "model/actors/ScenePlayer.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserActivitiesManager.h"
#include "model/user/CUserAlchemyManager.h"
#include "model/user/CUserFight.h"
#include "model/user/CUserFriendManager.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserSocial.h"
#include "model/user/CUserSpiritManager.h"
#include "model/user/CUserTaskManager.h"
#include "model/user/CUserTournamentManager.h"
#include "network/requests/SceneRequests.h"
#include "protocol/UserMessages.h"
#include "services/Hints.h"
#include "services/SoundManager.h"
#include "services/TimeManager.h"
#include "ui/DialogTypeId.h"
#include "util/LookUp.h"
#include "util/Notes.h"
#include "util/Saturate.h"

namespace qiv {
namespace {

/// By `MoneyType`.
constexpr std::array kCurrencies{&PlayerRecord::energy, &PlayerRecord::copper, &PlayerRecord::spiritStones,
                                 &PlayerRecord::prestige, &PlayerRecord::channelCurrency};

CUserHero& findOrAdd(std::map<int, CUserHero>& heroes, int id) {
    // A known hero is returned untouched. `init` runs for a new entry only, so asking again keeps
    // what was filled in.
    const auto [entry, isNew] = heroes.try_emplace(id);
    if (isNew) entry->second.init(id);
    return entry->second;
}

}  // namespace

/// Kept out of the header, which nearly every window includes.
struct CUserOwn::Features {
    CUserInstance instances;
    CUserFight fight;
    CUserItemManager items;
    CUserTaskManager tasks;
    CUserSpiritManager spirits;
    CUserAlchemyManager alchemy;
    CUserTournamentManager tournament;
    CUserActivitiesManager activities;
    CUserFriendManager friends;
    CUserSocial social;
    // Declared last and so destroyed first: its observer is gone before the managers above are.
    Scope scope;

    // Leaves `scope` alone: its observer is installed in `init`, which `clear` does not repeat,
    // and is still needed afterwards.
    void clear() {
        instances.clear();
        fight.clear();
        items.clear();
        tasks.clear();
        spirits.clear();
        alchemy.clear();
        tournament.clear();
        activities.clear();
        friends.clear();
        social.clear();
    }
};

// clang-format off
CUserInstance& CUserOwn::instances() { return features_->instances; }
CUserFight& CUserOwn::fight() { return features_->fight; }
CUserItemManager& CUserOwn::items() { return features_->items; }
CUserTaskManager& CUserOwn::tasks() { return features_->tasks; }
CUserSpiritManager& CUserOwn::spirits() { return features_->spirits; }
CUserAlchemyManager& CUserOwn::alchemy() { return features_->alchemy; }
CUserTournamentManager& CUserOwn::tournament() { return features_->tournament; }
CUserActivitiesManager& CUserOwn::activities() { return features_->activities; }
CUserFriendManager& CUserOwn::friends() { return features_->friends; }
CUserSocial& CUserOwn::social() { return features_->social; }
// clang-format on

CUserOwn::CUserOwn() : features_(std::make_unique<Features>()) {}
// Defaulted here, where `Features` is a complete type, as a `unique_ptr` needs to delete it.
CUserOwn::~CUserOwn() = default;

void CUserOwn::init() {
    // Has to come first, as the next line already uses `scenePlayer`.
    CUser::init();
    scenePlayer->isSelf = true;
    hideOthers = userDefaults().getBool("HIDE_OTHERS");
    features_->scope.observe(note::ITEM_EQUIP_REQUESTED,
                             [this](const Payload& code) { equippingItemCode = code.integer<std::int64_t>(); });
}

void CUserOwn::clear() {
    static_cast<PlayerRecord&>(*this) = {};
    features_->clear();
    CUser::clear();
}

void CUserOwn::setUserBasicInfo(const Protocol_UserBasicInfo& info) {
    // Must precede `queueDailyWindows`, which builds its settings key from `userCode`.
    setUserCode(info.userCode);
    setNickName(info.nickname);
    channelLevels = info.channelLevels;
    copperBoughtToday = info.copperBoughtToday;
    energyBoughtToday = info.energyBoughtToday;
    queueDailyWindows();
}

void CUserOwn::queueDailyWindows() {
    // One key for each user, such as 1001_AUTO_OPEN for code 1001, so that accounts on the same
    // device do not use up each other's day.
    const std::string key = formatText("%lld_AUTO_OPEN", userCode);
    const Seconds now = TimeManager::sharedManager().getGameTime();
    if (TimeManager::isSameDay(userDefaults().getInt(key), now)) return;
    autoOpenIds = {DialogTypeId::DailyLogin, DialogTypeId::SignIn, DialogTypeId::Notice};
    // The day is used up when the windows are queued, not when they open. The flush makes that
    // outlast a restart.
    userDefaults().setInt(key, saturate(now));
    userDefaults().flush();
}

int CUserOwn::money(MoneyType type) const {
    const auto index = static_cast<std::size_t>(type);
    // A negative type would turn into a huge index and fail the same check, so a type outside the
    // table yields 0 here and is ignored by `setMoney`.
    return index < kCurrencies.size() ? this->*kCurrencies[index] : 0;
}

void CUserOwn::setMoney(MoneyType type, int amount) {
    if (const auto index = static_cast<std::size_t>(type); index < kCurrencies.size()) {
        this->*kCurrencies[index] = amount;
    }
}

bool CUserOwn::canBuyCopper() const {
    return copperBoughtToday < tables().vip.getCurrentVIP(vipLevel).buyCopperCount;
}

bool CUserOwn::canBuyEnergy() const {
    return energyBoughtToday < tables().vip.getCurrentVIP(vipLevel).buyEnergyCount;
}

CUserHero* CUserOwn::getMainHero() {
    for (auto& [id, hero] : heroes) {
        if (hero.isMain) return &hero;
    }
    return nullptr;
}

CUserHero* CUserOwn::getHero(int id) {
    return lookUp(heroes, id);
}

CUserHero* CUserOwn::getOtherHero(int id) {
    return lookUp(viewedHeroes, id);
}

CUserHero& CUserOwn::addHero(int id) {
    return findOrAdd(heroes, id);
}

CUserHero& CUserOwn::addOtherHero(int id) {
    return findOrAdd(viewedHeroes, id);
}

void CUserOwn::clearHeros() {
    heroes.clear();
    // Has to be kept in step with `heroes` by hand; unlike `updateHeroCount`, this posts no note.
    recruitedHeroCount = 0;
}

void CUserOwn::clearOtherHeros() {
    viewedHeroes.clear();
    viewedGuildName.clear();
    viewedPartnerName.clear();
}

void CUserOwn::clearViewedPlayer() {
    clearOtherHeros();
    items().clearOtherItems();
    spirits().clearOtherSpirits();
}

std::vector<int> CUserOwn::getSortedHeroList() const {
    std::vector<int> ids;
    for (const auto& [id, hero] : heroes) {
        if (hero.isRecruited()) ids.push_back(id);
    }
    // Sorts in falling order, the main hero first and then by the higher position: with others at
    // 1 and 3 and the main hero at 2, the positions run 2, 3, 1. Equal keys stay in rising order
    // of id.
    std::ranges::stable_sort(ids, std::greater(), [this](int id) {
        const CUserHero& hero = heroes.at(id);
        return std::pair(hero.isMain, hero.position);
    });
    // The minimum lets `resize` cut the list but not pad it with zero ids.
    ids.resize(std::min(ids.size(), kMaxListedHeroes));
    return ids;
}

bool CUserOwn::hasCanRecruitHero() const {
    return std::ranges::any_of(
        heroes, [](const auto& entry) { return entry.second.recruitState == RecruitState::Recruitable; });
}

void CUserOwn::updateHeroCount() {
    recruitedHeroCount =
        static_cast<int>(std::ranges::count_if(heroes, [](const auto& entry) { return entry.second.isRecruited(); }));
    post(note::RECRUIT_COUNT_CHANGE);
}

void CUserOwn::recaculateTotalFightLevel() {
    const int total = formationFightLevel(heroes, &CUserHero::fightLevel);
    const std::int64_t change = std::int64_t{total} - totalFightLevel;
    if (change == 0) return;
    // The first count after a login is no gain: the total only starts from nothing then.
    if (totalFightLevel != 0) {
        std::string hint =
            formatText(change > 0 ? "%s : +%d " : "%s : -%d ", tr("TOTAL_FIGHT_LEVEL"), std::abs(change));
        // A level won in a fight arrives before the fight is shown, and must not give its outcome away.
        if (fight().running) {
            fightHints.push_back(std::move(hint));
        } else {
            TextHintManager::sharedManager().pushText(std::move(hint));
        }
    }
    // Stored before the note goes out, so that observers read the new total.
    totalFightLevel = total;
    post(note::TOTAL_FIGHTLEVEL_CHANGE);
}

int CUserOwn::getOtherTotalFightLevel() const {
    return formationFightLevel(viewedHeroes, &CUserHero::fightLevel);
}

void CUserOwn::increaseHerosAttri(int attribute, int delta) {
    if (attribute < 0 || attribute >= kAttribCount) return;
    for (auto& [id, hero] : heroes) {
        // Summed in 64 bits before it is narrowed, since 2147483600 + 100 would overflow an `int`.
        if (hero.isRecruited()) hero.attribs[attribute] = saturate(std::int64_t{hero.attribs[attribute]} + delta);
    }
    recaculateTotalFightLevel();
}

bool CUserOwn::hasCanUpgradeChannel() {
    const int heroLevel = mainHeroLevel();
    for (int id = 0; id < kChannelCount; ++id) {
        const CHANNEL_INFO* row = tables().channel.getChannelInfo(id);
        // A channel may not pass the main hero's level. At hero level 30, a channel at 30 is
        // skipped, and one at 29 is checked against the price of level 30. Without a main hero the
        // level is 0, which leaves no channel to raise.
        if (!row || !tables().channel.isOpen(id, heroLevel) || channelLevels[id] >= heroLevel) continue;
        if (channelCurrency >= GlobalConfig::getChannelPrice(channelLevels[id] + 1, row->priceFactor)) return true;
    }
    return false;
}

int CUserOwn::mainHeroLevel() {
    const CUserHero* hero = getMainHero();
    return hero ? hero->level : 0;
}

int CUserOwn::getCurExp() {
    const CUserHero* hero = getHero(heroId);
    return hero ? hero->exp : 0;
}

std::int64_t CUserOwn::getMaxExp() const {
    return tables().levelExp.getLevelExp(level);
}

void CUserOwn::dispatchLevelup(int from, int to) {
    if (fight().running) {
        delayedLevelUps.emplace_back(from, to);
        return;
    }
    SoundManager::sharedManager().playEffect(Sound::LevelUp);
    post(note::SELF_MAIN_HERO_LEVELUP, from);
    post(note::CHANNEL_SPARK_CHANGE);
    post(note::TASK_STATE_CHANGE);
    // Runs once for each level gained: going from 4 to 6 reports 5 and 6.
    for (int reached = from + 1; reached <= to; ++reached) NewbieManager::sharedManager().onLevelUp(reached);
}

void CUserOwn::processDelaySelfLevelup() {
    if (fight().running) return;
    // The list is emptied before the loop, because `dispatchLevelup` appends to it again if a
    // fight has started meanwhile, and appending to the list being walked could invalidate the
    // iteration.
    for (const auto& [from, to] : std::exchange(delayedLevelUps, {})) dispatchLevelup(from, to);
}

void CUserOwn::startSitDown() {
    // The `seated` flag makes the two rest requests alternate; a second start in a row sends
    // nothing.
    if (seated || !NewbieManager::sharedManager().isUIOpen(GuideUiId::SitDown)) return;
    seated = true;
    sitStartTime = TimeManager::sharedManager().getGameTime();
    if (scenePlayer) scenePlayer->sitdown();
    CMessageHandlerCollection::CG_SCENE_PLAYER_REST_Generator(gameChannel(), true);
}

void CUserOwn::stopSitDown() {
    // Unlike the start, this does not ask whether the guide has opened the feature, so a seated
    // player can get up regardless.
    if (!seated) return;
    seated = false;
    sitStartTime = 0;
    if (scenePlayer) scenePlayer->stopSitdown();
    CMessageHandlerCollection::CG_SCENE_PLAYER_REST_Generator(gameChannel(), false);
}

}  // namespace qiv
