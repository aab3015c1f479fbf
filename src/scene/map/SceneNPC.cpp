/*
 * Puts an NPC on the map with its name and task mark overhead, and sends the hero to it when it is
 * tapped. createNPC loads the figure, onLoaded prepares the name and the mark, and setNPCId then
 * measures the figure and fills them in. Both hang on one overhead node, so keepNameClearOf lifts
 * them together. A change in the player's tasks swaps the mark.
 */
#include "scene/map/SceneNPC.h"

#include <algorithm>

#include "configs/ConfigCenter.h"
#include "engine/Log.h"
#include "model/actors/ScenePlayer.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTaskManager.h"
#include "scene/map/Markers.h"
#include "scene/map/ScrollBGLayer.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr Color kNameColor{0, 252, 255};
constexpr float kNameRise = -10;
constexpr float kMarkRise = 10;
constexpr float kHitRise = 10;
constexpr float kClearance = 4;
/// Enough for the names of every player who can stand there at once.
constexpr int kMostLifts = 12;

/// The size of the smallest rectangle around the children that take up any room.
Size extentOfChildren(const Node& node) {
    std::vector<float> xs;
    std::vector<float> ys;
    for (const auto& child : node.children()) {
        const Rect box = child->boundingBox();
        // An empty child would still stretch the rectangle to wherever it stands.
        if (box.size.empty()) continue;
        xs.insert(xs.end(), {box.minX(), box.maxX()});
        ys.insert(ys.end(), {box.minY(), box.maxY()});
    }
    const auto span = [](const auto& edges) { return std::ranges::max(edges) - std::ranges::min(edges); };
    // Children from x 10 to 60 and from 40 to 100 give a width of 90. The check for none comes
    // first, as max and min need at least one value.
    return xs.empty() ? Size() : Size(span(xs), span(ys));
}

/// Empty when the player has no business with the NPC.
std::string_view taskMarkOf(int npcId) {
    const CUserTaskManager& tasks = player().tasks();
    // A task already accepted goes before one that could be, so an NPC with both shows the mark of
    // the accepted one.
    if (tasks.getNpcAcceptedTaskState(npcId)) {
        return tasks.getNpcAcceptedFinishTaskState(npcId) ? "task_wenhao.png" : "task_huiwenhao.png";
    }
    return tasks.getNpcAcceptableTaskState(npcId) ? "task_tanhao.png" : "";
}

}  // namespace

Ref<SceneNPC> SceneNPC::createNPC(int npcId) {
    const NPC_INFO* info = tables().npc.getNPCInfo(npcId);
    // The result is null for an unknown id, and also when the layout fails to load, so callers
    // have to check it.
    if (!softAssert(info, "NPC id wrong!")) return nullptr;
    const auto npc = SceneNPC_Loader::load(fmt::format("images/npc/big/{}.ccbi", info->picture));
    if (softAssert(npc, "NPC file wrong!")) npc->setNPCId(npcId);
    return npc;
}

void SceneNPC::onLoaded() {
    name_ = makeMapLabel("", kNameColor);
    addChild(overhead_);
    overhead_->addChild(name_);
    taskMark_->setAnchor(anchor::bottom);
    setTouchPriority(ScrollBGLayer::kFixturePriority);
    setTouchEnabled(true);
}

void SceneNPC::setNPCId(int npcId) {
    if (std::exchange(npcId_, npcId) == npcId) return;
    const NPC_INFO* info = tables().npc.getNPCInfo(npcId);
    if (!softAssert(info, "NPC id wrong!")) return;
    // Measured before anything is placed overhead, because overhead() builds on this height.
    setContentSize(extentOfChildren(*this));
    setAnchor(anchor::bottom);
    mroot->addName(fmt::format("npc{}", npcId));
    name_->setPosition(overhead(kNameRise));
    name_->setText(info->name);
    onUpdateTaskState();
}

void SceneNPC::setOldPosition(Vec2 point) {
    // Needs the width that setNPCId measures, so it comes after that. A point at x 300 and a width
    // of 80 give 260.
    setPosition({point.x - width() / 2, point.y});
}

Vec2 SceneNPC::overhead(float rise) const {
    // Above the middle of the figure, counted from the top: at a height of 150 the name sits at
    // 140 and the mark at 160.
    return {mroot->position().x + mroot->width() / 2, height() + rise};
}

void SceneNPC::onEnter() {
    Node::onEnter();
    observe(note::TASK_STATE_CHANGE, &SceneNPC::onUpdateTaskState);
}

void SceneNPC::onUpdateTaskState() {
    // Taken off first, so that no mark stays behind when the player's business here is over.
    taskMark_->removeFromParent();
    const std::string_view mark = taskMarkOf(npcId_);
    if (mark.empty()) return;
    frameCache().addSheet("UIRES/ccbResources/dialog_task.plist");
    taskMark_->setPicture(mark);
    // Set before the bobbing starts, whose moves are relative to where the mark stands.
    taskMark_->setPosition(overhead(kMarkRise));
    taskMark_->runAction(bobbing());
    overhead_->addChild(taskMark_);
}

void SceneNPC::keepNameClearOf(const std::vector<Rect>& others) {
    // Worked out from the resting place each time, so the name comes down again once the way is
    // clear. The other boxes must not include this name's own, or it would climb over itself.
    Rect box = restingNameBox();
    if (box.size.empty()) return;
    const float lifted = overhead_->position().y;
    float lift = 0;
    // A name that is lifted over one may come to lie on another, higher up.
    for (int round = 0; round < kMostLifts; ++round) {
        const auto covering = std::ranges::find_if(others, [&box](const Rect& other) {
            const Rect common = box.intersection(other);
            // Boxes that only touch have no common area and count as clear.
            return common.size.width > 0 && common.size.height > 0;
        });
        if (covering == others.end()) break;
        // With the name's lower edge at 100 and the other's upper edge at 115, the rise is 115 + 4
        // - 100 = 19. It is positive for any overlap, so the name moves only upwards.
        const float rise = covering->maxY() + kClearance - box.minY();
        box.origin.y += rise;
        lift += rise;
    }
    if (lift != lifted) overhead_->setPositionY(lift);
}

Rect SceneNPC::restingNameBox() const {
    if (name_->text().empty() || !isShown()) return {};
    Rect box = name_->worldBox();
    // Takes the present lift out again, so that one lift is not added to the next.
    box.origin.y -= overhead_->position().y;
    return box;
}

bool SceneNPC::onTouchBegan(const Touch& touch) {
    if (!parent() || !player().scenePlayer) return false;
    const Vec2 middle = boundingBox().center();
    const Size figure = mroot->contentSize();
    // With the middle at (200, 100) and a figure of 60 by 120, the area spans x 200 to 260 and y
    // 50 to 180.
    const Rect area(middle.x, middle.y - figure.height / 2 + kHitRise, figure.width, figure.height + kHitRise);
    if (!area.contains(parent()->convertToNode(touch.location))) return false;

    // Set before the run begins, so that the target is known however soon the hero arrives.
    player().targetNpc = npcId_;
    player().scenePlayer->runToPlace(position() + Vec2(figure.width / 2, 0));
    return true;
}

}  // namespace qiv
