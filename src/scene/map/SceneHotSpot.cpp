#include "scene/map/SceneHotSpot.h"

#include "configs/ConfigCenter.h"
#include "engine/Log.h"
#include "model/actors/ScenePlayer.h"
#include "model/manager/TeamInstanceManager.h"
#include "model/user/CUserOwn.h"
#include "scene/map/ScrollBGLayer.h"

namespace qiv {

SceneHotSpot::SceneHotSpot() {
    setAnchor(anchor::bottom);
    setTouchPriority(ScrollBGLayer::kFixturePriority);
    setTouchEnabled(true);
}

void SceneHotSpot::setSpotId(int spotId) {
    if (std::exchange(spotId_, spotId) == spotId) return;
    softAssert(tables().hotspot.getSpotInfo(spotId), "hotspot id wrong!");
    setName(fmt::format("hotspot{}", spotId));
    playAnimation();
}

void SceneHotSpot::onEnter() {
    BitmapAnimation::onEnter();
    playAnimation();
}

void SceneHotSpot::playAnimation() {
    if (const HOTSPOT_INFO* spot = tables().hotspot.getSpotInfo(spotId_)) playEffect(spot->effect, true);
}

bool SceneHotSpot::onTouchBegan(const Touch& touch) {
    const HOTSPOT_INFO* spot = tables().hotspot.getSpotInfo(spotId_);
    if (!spot || !player().scenePlayer || !hitTest(touch.location)) return false;

    // A refused door takes the tap, which would otherwise walk the hero to the door or open a bystander's menu, and
    // leaves any walk under way to end where it was going.
    const TEAMINSTANCE_INFO* floor = tables().teamInstance.getInstanceByBuildingTransport(spotId_);
    if (floor && !TeamInstanceManager::sharedManager().gotoInstanceCheck(floor->instanceId, floor->floor)) return true;
    player().targetHotspot = spotId_;
    player().scenePlayer->runToPlace(spot->position);
    return true;
}

}  // namespace qiv
