/*
 * Keeps the carts on the escort road, keyed by their owner's code, along with the player's own
 * countdowns and daily counts. Incoming records add or change carts, update() ages and moves them,
 * and updateInScene() gives them sprites and lanes. A cart that arrives is only marked at first:
 * it stays in carts_, and update() posts ESCORTPLAYER_UPDATE each frame until updateInScene() or
 * another removal takes it out.
 */
#include "model/manager/EscortManager.h"

#include "configs/ConfigCenter.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Singleton.h"
#include "model/manager/BossManager.h"
#include "model/user/CUserOwn.h"
#include "protocol/EscortMessages.h"
#include "services/TimeManager.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "util/Saturate.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qiv {
namespace {

constexpr int kMaxRefreshCost = 10;

}  // namespace

EscortManager& EscortManager::sharedManager() {
    return singleton<EscortManager>();
}

void EscortManager::addEscortPlayer(const Protocol_EscortPlayerInfo& record) {
    if (record.userCode == player().userCode) initEscortCD(record.secondsLeft);

    // Creates the entry if the owner is new. A repeated record reuses the entry, and with it the
    // sprite.
    RoadCart& entry = carts_[record.userCode];
    const ESCORT_INFO* kind = tables().escort.getEscortInfo(record.escortType);
    // The lane is carried over so that a cart on show does not change lanes. Fields not named here
    // fall back to their defaults, so the cart is under way again and any glide ends.
    entry.cart = {
        .ownerCode = record.userCode,
        .ownerName = I18N::AnsiToUtf8(record.nickname),
        .ownerLevel = record.level,
        .guardName = I18N::AnsiToUtf8(record.guardName),
        .escortType = record.escortType,
        .timesRobbed = record.robbedCount,
        .secondsLeft = record.secondsLeft,
        .totalSeconds = kind ? multiplyAdd(kind->escortMinutes, kSecondsPerMinute) : 0,
        .lane = entry.cart.lane,
    };
    // A cart without a sprite gets its first one in updateInScene().
    if (entry.sprite) showCart(entry);
}

const EscortCart* EscortManager::findPlayer(std::int64_t ownerCode) const {
    const auto found = carts_.find(ownerCode);
    return found == carts_.end() ? nullptr : &found->second.cart;
}

// Least time left counts as foremost. The pointer is null on an empty road and holds only until
// that cart is removed.
const EscortCart* EscortManager::foremostCart() const {
    const auto foremost =
        std::ranges::min_element(carts_, {}, [](const auto& entry) { return entry.second.cart.secondsLeft; });
    return foremost == carts_.end() ? nullptr : &foremost->second.cart;
}

// Treats an arrived cart as missing, so late reports can no longer move or change it.
EscortCart* EscortManager::findUnderWay(std::int64_t ownerCode) {
    const auto found = carts_.find(ownerCode);
    return found == carts_.end() || found->second.cart.arrived ? nullptr : &found->second.cart;
}

void EscortManager::removeEscortPlayer(std::int64_t ownerCode) {
    // An unknown code gives an empty handle, and nothing happens.
    const auto removed = carts_.extract(ownerCode);
    if (removed && removed.mapped().sprite) removed.mapped().sprite->removeFromParent();
}

void EscortManager::removeAllPlayers() {
    while (!carts_.empty()) removeEscortPlayer(carts_.begin()->first);
}

void EscortManager::updateEscortPlayerCD(std::int64_t ownerCode, int secondsLeft) {
    const bool own = ownerCode == player().userCode;
    if (own) initEscortCD(secondsLeft);
    EscortCart* cart = findUnderWay(ownerCode);
    if (!cart) return;
    cart->quickMoveTo(secondsLeft);
    // quickMoveTo(0) marks the cart as arrived at once, and update() skips arrived carts, so the
    // player's own arrival has to be announced here.
    if (own && cart->arrived) onOwnCartArrived();
}

void EscortManager::updateEscortPlayerRob(std::int64_t ownerCode, int timesRobbed) {
    if (EscortCart* cart = findUnderWay(ownerCode)) cart->timesRobbed = timesRobbed;
}

void EscortManager::updateInScene(Node& layer, const SpriteFactory& makeSprite) {
    // Removal waits until the loop is done, because erasing an entry would invalidate the iterator
    // that stands on it.
    std::vector<std::int64_t> arrived;
    bool placedAny = false;
    for (auto& [ownerCode, entry] : carts_) {
        if (entry.cart.arrived) {
            arrived.push_back(ownerCode);
        } else if (!entry.sprite || !entry.sprite->parent()) {
            // Also reached when a sprite has lost its parent: the cart then gets a new sprite but
            // keeps its lane.
            addPlayerToScene(entry, layer, makeSprite);
            placedAny = true;
        }
    }
    for (const std::int64_t ownerCode : arrived) removeEscortPlayer(ownerCode);
    if (placedAny) sortPlayer();
}

void EscortManager::addPlayerToScene(RoadCart& entry, Node& layer, const SpriteFactory& makeSprite) {
    // The lane must be set before showCart(), which places the sprite by it.
    if (!entry.cart.lane) entry.cart.lane = emptiestLane();
    entry.sprite = makeSprite();
    showCart(entry);
    layer.addChild(entry.sprite);
}

void EscortManager::showCart(const RoadCart& entry) const {
    entry.sprite->show(entry.cart);
    placeCart(entry);
}

void EscortManager::placeCart(const RoadCart& entry) const {
    if (!entry.sprite || entry.cart.arrived) return;
    entry.sprite->setPosition(entry.cart.position({director().visibleOrigin(), director().visibleSize()}));
    // While low carts are hidden, type 1 is invisible and type 2 still shows.
    entry.sprite->setVisible(!lowCartsHidden || entry.cart.escortType > EscortCart::kLowKind);
}

// Picks at random among the lanes with the fewest carts: loads of 2, 1 and 1 leave the choice
// between lanes 1 and 2. Some lane always has the least load, so the list is never empty.
int EscortManager::emptiestLane() const {
    std::array<int, kLaneCount> load{};
    for (const auto& [ownerCode, entry] : carts_) {
        if (entry.cart.lane) ++load[*entry.cart.lane];
    }
    const int least = std::ranges::min(load);
    std::vector<int> lanes;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (load[lane] == least) lanes.push_back(lane);
    }
    return lanes[randomInt(0, static_cast<int>(lanes.size()) - 1)];
}

std::vector<const EscortManager::RoadCart*> EscortManager::shownCartsFrontFirst() const {
    std::vector<const RoadCart*> shown;
    for (const auto& [ownerCode, entry] : carts_) {
        if (!entry.cart.arrived && entry.sprite && entry.sprite->parent()) shown.push_back(&entry);
    }
    // A smaller y counts as nearer the front. The sort is stable, so carts at the same height keep
    // the order of carts_, and drawing and hit testing rank them alike.
    std::ranges::stable_sort(shown, {}, [](const RoadCart* entry) { return entry->sprite->position().y; });
    return shown;
}

void EscortManager::sortPlayer() {
    const auto shown = shownCartsFrontFirst();
    // Counts down so that the front cart gets the highest number: three carts get 2, 1 and 0.
    int order = static_cast<int>(shown.size());
    for (const RoadCart* entry : shown) entry->sprite->setArrivalOrder(--order);
}

// The frontmost visible cart under the point wins, and 0 means that none was hit.
std::int64_t EscortManager::hitTest(Vec2 point) const {
    for (const RoadCart* entry : shownCartsFrontFirst()) {
        if (entry->sprite->isVisible() && entry->sprite->covers(point)) return entry->cart.ownerCode;
    }
    return 0;
}

void EscortManager::toggleLowEscort() {
    lowCartsHidden = !lowCartsHidden;
    for (const auto& [ownerCode, entry] : carts_) placeCart(entry);
}

void EscortManager::initEscortCD(int seconds) {
    escortSecondsLeft = std::max(seconds, 0);
}

void EscortManager::initRobCD(int seconds) {
    robCooldown = std::max(seconds, 0);
}

void EscortManager::startUpdate() {
    // Set before the first update(), which would otherwise count all the time since the old value
    // as elapsed.
    lastTick_ = TimeManager::sharedManager().getGameTime();
    scope_.schedule("road", 0, [this] { update(); });
}

void EscortManager::update() {
    const Seconds now = TimeManager::sharedManager().getGameTime();
    // A clock that runs backwards gives 0, so no cart moves back.
    const int elapsed = saturate(std::max<Seconds>(now - lastTick_, 0));
    // Adds what was counted instead of jumping to now, so time cut off by saturate() is left for
    // later frames.
    lastTick_ += elapsed;

    bool awaitingRemoval = false;
    bool ownArrived = false;
    for (auto& [ownerCode, entry] : carts_) {
        if (entry.cart.arrived) {
            // Only carts that had arrived before this frame count here, so one that arrives below
            // is announced in the next frame.
            awaitingRemoval = true;
            continue;
        }
        entry.cart.onTick(elapsed);
        placeCart(entry);
        ownArrived |= entry.cart.arrived && ownerCode == player().userCode;
    }
    // Observers may remove carts, so they hear nothing until the loop is over.
    if (ownArrived) onOwnCartArrived();
    if (awaitingRemoval) post(note::ESCORTPLAYER_UPDATE);

    // The countdowns run apart from the carts, and the init methods stop them at 0.
    initEscortCD(escortSecondsLeft - elapsed);
    initRobCD(robCooldown - elapsed);
}

void EscortManager::onOwnCartArrived() {
    escortSecondsLeft = 0;
    announceCounts();
}

void EscortManager::announceCounts() const {
    post(note::ESCORTINFO_UPDATE);
    post(note::ESCORT_SPARK_CHANGE);
}

int EscortManager::getRefreshCost() const {
    // At a price of 3, a refreshCount of 2 costs 9, while 3 would cost 12 and is capped at 10.
    return std::min(multiplyAdd(refreshCount + 1LL, tables().escort.settings().changePrice), kMaxRefreshCost);
}

int EscortManager::getSpeedupPrice(bool wholeWay) const {
    const auto& table = tables().escort.settings();
    // The check on speedUpMinutes also guards the division below.
    if (!wholeWay || table.speedUpMinutes <= 0) return table.speedUpPrice;
    // With 1500 seconds left and steps of 10 minutes, 25 / 10 + 1 = 3 steps are charged.
    return multiplyAdd(escortSecondsLeft / kSecondsPerMinute / table.speedUpMinutes + 1, table.speedUpPrice);
}

void EscortManager::clearDieCD() const {
    BossManager::sharedManager().clearDieCD();
}

void EscortManager::dayReset() {
    const auto& table = tables().escort.settings();
    escortsLeft = table.dailyEscorts;
    guardsLeft = table.dailyGuards;
    robberiesLeft = table.dailyRobberies;
    refreshCount = 0;
    // Comes last so that listeners read the new counts.
    announceCounts();
}

// Puts the fields back to their defaults, view settings such as lowCartsHidden included.
void EscortManager::clear() {
    *this = {};
}

}  // namespace qiv
