/*
 * Draws the parts that floor cards share: the monster's picture, the stars, the locked look and
 * the mark of a followed task or item. Derived cards call the protected helpers once the layout is
 * bound. What is followed lives in the player's data, where 0 means nothing; endFloorTracking()
 * clears it for all cards.
 */
#include "windows/instances/FloorCell.h"

#include "configs/ConfigCenter.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserItemManager.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTaskManager.h"
#include "ui/CDialogManager.h"
#include "util/Format.h"

namespace qiv {
namespace {

constexpr Vec2 kMarkPlace{50, 140};
constexpr Color kLockedTint{51, 51, 51};

/// Empty when nothing that is followed leads to that floor.
std::string_view trackingMark(int instanceId, int floor) {
    // A followed task takes precedence: even if it leads elsewhere, the item is not looked at.
    if (const int taskId = player().tasks().trackedTaskId; taskId > 0) {
        const TASK_INFO* task = tables().task.getTask(taskId);
        const bool here = task && task->targetInstanceId == instanceId && task->targetFloor == floor;
        return here ? "task_track_instance.png" : "";
    }
    const int itemId = player().items().trackedItemId;
    const ITEM_INFO* item = itemId > 0 ? tables().item.getItem(itemId) : nullptr;
    // The instance an item drops in depends on the player's group, so the same item can mark
    // different cards for different players.
    const bool here = item && item->getInstanceId(player().group) == instanceId && item->dropFloor == floor;
    return here ? "item_track_instance.png" : "";
}

}  // namespace

void FloorCell::bind(LayoutBinder& layout) {
    layout.member("mBgHua", mBgHua);
    layout.member("mFuBenName", mFuBenName);
    layout.members("mStar%d", mStar);
    layout.member("mEntryBtn", mEntryBtn);
    layout.member("mSelectEntryBtn", mSelectEntryBtn);
    mSelectEntryBtn->setVisible(false);
}

void FloorCell::markIfTracked(int instanceId, int floor) {
    const std::string_view frame = trackingMark(instanceId, floor);
    if (frame.empty()) return;
    // The sheet has to be loaded before a sprite can be made from one of its frames by name.
    frameCache().addSheet("UIRES/ccbResources/dialog_task.plist");
    Sprite* mark = add<Sprite>(frame);
    mark->setName("trackingMark");
    mark->setPosition(kMarkPlace);
}

bool FloorCell::showMonster(int leaderId) {
    frameCache().addSheet("UIRES/ccbResources/dialog_guai.plist");
    const Ref<SpriteFrame> frame = frameCache().find(formatText("%d.png", leaderId));
    if (frame) mBgHua->setFrame(frame);
    return frame != nullptr;
}

void FloorCell::showStars(int stars) {
    const auto& [left, middle, right] = mStar;
    // One star uses the middle, two the outer pair, three all of them, and 0 hides the lot.
    middle->setVisible(stars == 1 || stars == 3);
    left->setVisible(stars == 2 || stars == 3);
    right->setVisible(left->isVisible());
    if (stars != 2) return;
    // The pair closes the gap of the hidden middle star: with width 30, stars at 20 and 80 move to
    // 35 and 65, still centred on 50.
    left->setPositionX(left->position().x + left->width() / 2);
    right->setPositionX(right->position().x - right->width() / 2);
}

void FloorCell::showLocked() {
    mEntryBtn->setPicture("fuben_enterbtnnamal.png");
    mBgHua->setColor(kLockedTint);
    mFuBenName->setVisible(false);
    showStars(0);
}

bool FloorCell::mayEnter() {
    // The download check runs first; while it holds entry back, the auto-fight check is not made,
    // so its message cannot come on top.
    return !CDialogManager::getInstance().checkDownload() && !player().instances().checkAutoFightStateLimit();
}

void endFloorTracking() {
    player().tasks().trackedTaskId = 0;
    player().items().trackedItemId = 0;
}

}  // namespace qiv
