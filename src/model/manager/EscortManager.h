#pragma once

#include "engine/Node.h"
#include "engine/Scope.h"
#include "model/manager/EscortCart.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qiv {

struct Protocol_EscortPlayerInfo;

/// The figure of a cart. The escort scene supplies it, and the manager places and moves it.
class CartSprite : public Node {
public:
    /// Takes on the cart's kind and name.
    virtual void show(const EscortCart& cart) = 0;
    /// Whether a point in the parent's space lies on the figure.
    virtual bool covers(Vec2 point) const = 0;
};

/// The escort road: the player's counts and every cart under way, moved by the server clock.
class EscortManager {
public:
    static constexpr int kLaneCount = 6;
    using SpriteFactory = std::function<Ref<CartSprite>()>;

    static EscortManager& sharedManager();

    int escortsLeft = 0;
    int guardsLeft = 0;
    int robberiesLeft = 0;
    int escortSecondsLeft = 0;  ///< Until the player's own cart arrives; 0 without one.
    int robCooldown = 0;        ///< Seconds until the player may rob again.
    int refreshCount = 0;
    int escortType = 0;  ///< The kind of the player's next cart.
    int addedPower = 0;
    std::string guardName;  ///< Empty without a guard.
    std::map<std::string, int> guardCandidates;
    std::int64_t selectedCartCode = 0;  ///< The owner of the cart last touched.
    bool lowCartsHidden = false;

    void addEscortPlayer(const Protocol_EscortPlayerInfo& record);
    const EscortCart* findPlayer(std::int64_t ownerCode) const;
    /// The cart nearest its journey's end, arrived or not; null on an empty road.
    const EscortCart* foremostCart() const;
    void removeEscortPlayer(std::int64_t ownerCode);
    void removeAllPlayers();
    void updateEscortPlayerCD(std::int64_t ownerCode, int secondsLeft);
    void updateEscortPlayerRob(std::int64_t ownerCode, int timesRobbed);

    /// Gives each new cart a lane and a figure in `layer`, and drops the carts that have arrived.
    void updateInScene(Node& layer, const SpriteFactory& makeSprite);
    /// The owner of the foremost cart under a point of the layer; 0 for none.
    std::int64_t hitTest(Vec2 point) const;
    void hideLowEscort(bool hide) { lowCartsHidden = hide; }
    void toggleLowEscort();

    void initEscortCD(int seconds);
    void initRobCD(int seconds);
    /// From now on the carts and both countdowns advance every frame.
    void startUpdate();

    void setHelperName(std::string name) { guardName = std::move(name); }
    void clearHelperName() { guardName.clear(); }
    void addHelperList(const std::string& name, int value) { guardCandidates[name] = value; }
    void clearHelperList() { guardCandidates.clear(); }

    int getRefreshCost() const;
    /// The price of one step, or of as many as finish the escort.
    int getSpeedupPrice(bool wholeWay) const;
    void clearDieCD() const;

    /// Tells the panel and the navigation spark that the daily counts have changed.
    void announceCounts() const;
    void dayReset();
    void clear();

private:
    struct RoadCart {
        EscortCart cart;
        Ref<CartSprite> sprite;  ///< Null until the scene shows the cart.
    };

    void update();
    void addPlayerToScene(RoadCart& entry, Node& layer, const SpriteFactory& makeSprite);
    void showCart(const RoadCart& entry) const;
    void placeCart(const RoadCart& entry) const;
    std::vector<const RoadCart*> shownCartsFrontFirst() const;
    int emptiestLane() const;
    void sortPlayer();
    EscortCart* findUnderWay(std::int64_t ownerCode);
    void onOwnCartArrived();

    std::map<std::int64_t, RoadCart> carts_;
    std::int64_t lastTick_ = 0;
    Scope scope_;
};

}  // namespace qiv
