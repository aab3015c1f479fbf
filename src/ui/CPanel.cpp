/*
 * Keeps a panel's frame on the screen, plays a sound as the panel enters and leaves the scene, and
 * sends closing through CPanelManager.
 */
#include "ui/CPanel.h"

#include <algorithm>

#include "engine/Director.h"
#include "services/SoundManager.h"
#include "ui/CPanelManager.h"

namespace qiv {

void CPanel::setPanelLocation(Vec2 point) {
    location_ = point;
    if (!frame()) return;
    // With a frame 200 high, a point at y 150 is raised to 200, so the bottom edge rests at 0.
    frame()->place(anchor::topLeft, {std::min(point.x, director().visibleSize().width - frame()->width()),
                                     std::max(point.y, frame()->height())});
}

void CPanel::close() {
    CPanelManager::getInstance().close(*this);
}

void CPanel::onEnter() {
    WindowLayer::onEnter();
    SoundManager::sharedManager().playEffect(Sound::DialogOpen);
}

void CPanel::onExit() {
    SoundManager::sharedManager().playEffect(Sound::DialogClose);
    WindowLayer::onExit();
}

bool CPopupPanel::onTouchBegan(const Touch& touch) {
    if (!isInFrame(touch)) close();
    return true;
}

}  // namespace qiv
