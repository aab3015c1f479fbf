/*
 * Leads the player through features as level and tasks unlock them. Controls register under an id
 * and drop out when they leave the scene, while their entry remembers whether the feature is open.
 * A level-up or a task change picks the table rows whose conditions are met; unlock then opens the
 * feature, announces it and starts the row's steps. The guide arrow points at the first remaining
 * step, and nextStep moves on. While that step's control is absent, the task arrow shows instead.
 */
#include "model/manager/NewbieManager.h"

#include "configs/ConfigCenter.h"
#include "engine/Director.h"
#include "engine/Singleton.h"
#include "model/actors/NewbieArraw.h"
#include "model/user/CUserOwn.h"
#include "ui/CPanelManager.h"
#include "ui/WindowLayer.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/LookUp.h"
#include "util/Notes.h"
#include "util/StringUtil.h"

namespace qiv {
namespace {

/// The "NAVMENU_SHOW" code that shows the menu without sliding.
constexpr int kShowMenuAtOnce = 11;
constexpr std::string_view kFollowTimer = "follow";

// Null for an id that the table does not list; such a control has no conditions.
const NEWBIE_INFO* rowOf(GuideUiId id) {
    return tables().newbie.getNewbieByActiveUID(static_cast<int>(id));
}

/// A button of the navigation menu can only be seen while the menu is out.
void bringIntoView(GuideUiType type) {
    if (type == GuideUiType::NavigationMenu) post(note::NAVMENU_SHOW, kShowMenuAtOnce);
}

void showActiveAnimation(Node& button) {
    BitmapAnimation* glow = button.add<BitmapAnimation>();
    glow->setScale(0.8f);
    glow->setPosition(button.contentSize().center());
    glow->setCallback([](Node& finished) { finished.removeFromParent(); });
    glow->playEffect("spirit_active_ani", false);
}

/// Where an arrow is neither clipped by its target's list nor covered by the rest of its window.
Node& arrowLayerFor(const Node& target) {
    for (Node* ancestor = target.parent(); ancestor; ancestor = ancestor->parent()) {
        if (dynamic_cast<WindowLayer*>(ancestor)) return *ancestor;
    }
    // Without a window above it the target's own parent serves, so the target must have one;
    // placedNode sees to that.
    return *target.parent();
}

/// Windows slide and lists scroll, so the arrow follows its target, and is seen only while that is.
void pointAt(NewbieArraw& arrow, const Ref<Node>& target, Vec2 side) {
    // Gives the tip in the layer's space. The bounding box is in the parent's space, so it goes
    // through world space unless the layer is that parent.
    const auto tipIn = [target, side](const Node& layer) {
        const Rect box = target->boundingBox();
        const Vec2 tip = box.origin + box.size.at(side);
        const Node* parent = target->parent();
        return parent && parent != &layer ? layer.convertToNode(parent->convertToWorld(tip)) : tip;
    };
    Node& layer = arrowLayerFor(*target);
    // An arrow that showed only its ring never had a parent, whose leaving would have ended this.
    arrow.unschedule(kFollowTimer);
    arrow.setVisible(true);
    arrow.show(&layer, target, tipIn(layer));
    // An arrow beside its target moves along with their common parent and needs no timer.
    if (&layer == target->parent()) return;
    arrow.schedule(kFollowTimer, 0, [&arrow, &layer, target, tipIn, tip = tipIn(layer)]() mutable {
        arrow.setVisible(target->isShown() && !target->isClippedAt(target->worldBox().center()));
        // The exchange stores the new tip and compares the old one, so the arrow is moved only
        // when the tip has changed.
        if (const Vec2 now = tipIn(layer); std::exchange(tip, now) != now) arrow.setOldPosition(now);
    });
}

}  // namespace

NewbieManager& NewbieManager::sharedManager() {
    return singleton<NewbieManager>();
}

NewbieManager::NewbieManager() = default;
NewbieManager::~NewbieManager() = default;

bool NewbieManager::registerUI(GuideUiId id, Node& node, GuideUiType type) {
    if (id == GuideUiId::None) return true;
    UI_DATA& entry = registry_[id];
    entry.type = type;
    // Only ever turns on: a feature once opened stays open when its control registers again.
    entry.active |= uiIsActive(id);
    if (!entry.node || *entry.node != &node) {
        // The shared pointer marks this registration. If another node has taken the id by the time
        // this one exits, the old mark has expired and the newer registration is left alone.
        entry.node = std::make_shared<Node*>(&node);
        node.atExit([this, id, registration = std::weak_ptr(entry.node)] {
            if (!registration.expired()) unregisterUI(id);
        });
    }
    // For the current step, the answer is whether the arrow could be placed.
    return isCurrentStep(id) ? showUIArraw() : uiIsActive(id);
}

void NewbieManager::unregisterUI(GuideUiId id) {
    // Only the node goes; the type and the open state stay for the next registration.
    if (UI_DATA* entry = lookUp(registry_, id)) entry->node = nullptr;
    if (isCurrentStep(id)) getTaskArraw().setVisible(true);
}

// Null unless the control is registered and has a parent, so callers may use the parent unchecked.
Node* NewbieManager::placedNode(GuideUiId id) const {
    const UI_DATA* entry = lookUp(registry_, id);
    Node* node = entry && entry->node ? *entry->node : nullptr;
    return node && node->parent() ? node : nullptr;
}

// Reads the recorded state, and an id that was never registered counts as open. uiIsActive works
// the conditions out from the table instead.
bool NewbieManager::isUIOpen(GuideUiId id) const {
    const UI_DATA* entry = lookUp(registry_, id);
    return !entry || entry->active;
}

bool NewbieManager::uiIsActive(GuideUiId id) const {
    const NEWBIE_INFO* row = rowOf(id);
    if (!row) return true;
    if (player().level < row->level) return false;
    const int* state = lookUp(taskStates_, row->taskId);
    // A row without a task depends on the level alone: at row level 10, a player of level 9 is
    // refused and one of level 10 passes. A task that has no recorded state fails the test.
    return row->taskId <= 0 || (state && *state >= row->taskState);
}

int NewbieManager::getUILevelLimit(GuideUiId id) const {
    const NEWBIE_INFO* row = rowOf(id);
    return row ? row->level : 0;
}

void NewbieManager::onLevelUp(int level) {
    for (const NEWBIE_INFO& row : tables().newbie.getNewbieByLevel(level)) {
        const int* state = lookUp(taskStates_, row.taskId);
        if (row.taskId <= 0 || (state && *state == row.taskState)) unlock(row);
    }
}

bool NewbieManager::onTaskState(int taskId, TutorialTaskState state) {
    // Recorded first and whatever follows, because uiIsActive and onLevelUp judge by the stored
    // states.
    setTaskState(taskId, state);
    const NEWBIE_INFO* row = tables().newbie.getNewbieByTask(taskId);
    const bool earned = row && row->taskState == static_cast<int>(state) && player().level >= row->level;
    if (!CPanelManager::getInstance().isOpen(PanelSlot::OpenModuleTip)) return earned && unlock(*row);

    // Another feature is being announced, so this one opens quietly.
    if (UI_DATA* entry = earned ? lookUp(registry_, GuideUiId{row->uiId}) : nullptr) activate(*entry);
    return true;
}

void NewbieManager::onSelfHeroData() {
    for (const NEWBIE_INFO& row : tables().newbie.rows()) {
        // Opens features without any announcement. The index creates missing entries, so a feature
        // is marked open even before its control registers.
        if (row.uiId > 0 && uiIsActive(GuideUiId{row.uiId})) registry_[GuideUiId{row.uiId}].active = true;
    }
    post(note::NEWBIE_UID_CHANGE);
}

void NewbieManager::activate(UI_DATA& entry) {
    entry.active = true;
    post(note::NEWBIE_UID_CHANGE, entry.type);
    // The new button may have pushed the bubble's aside.
    placeBubble();
}

// Answers whether a dialog or a guide follows. A row whose control is not registered skips the
// announcement and goes straight to its steps.
bool NewbieManager::unlock(const NEWBIE_INFO& row) {
    UI_DATA* entry = lookUp(registry_, GuideUiId{row.uiId});
    if (entry) {
        activate(*entry);
        bringIntoView(entry->type);
        if (row.showModuleTip) {
            showActiveIconTips(row, entry->type);
        } else {
            onCloseActiveIconTips(row, entry->type);
        }
    } else if (!row.steps.empty()) {
        beginGuide(row);
    }
    if (row.bubbleUiId > 0) showBubble(GuideUiId{row.bubbleUiId}, row.bubbleText);
    return (entry && row.showModuleTip) || !row.steps.empty();
}

void NewbieManager::showActiveIconTips(const NEWBIE_INFO& row, GuideUiType type) {
    getTaskArraw().setVisible(false);
    // The callback keeps a reference to the row, which must therefore outlive the dialog.
    CPanelManager::getInstance().openModuleDialog(row.uiId, static_cast<int>(type),
                                                  [this, &row, type] { onCloseActiveIconTips(row, type); });
}

// Reached when the dialog closes, or directly from unlock for a row without one.
void NewbieManager::onCloseActiveIconTips(const NEWBIE_INFO& row, GuideUiType type) {
    bringIntoView(type);
    Node* button = placedNode(GuideUiId{row.uiId});
    if (button && type != GuideUiType::Window) showActiveAnimation(*button);
    if (row.steps.empty()) return getTaskArraw().setVisible(false);
    beginGuide(row);
}

void NewbieManager::beginGuide(const NEWBIE_INFO& row) {
    // A view of the row's steps, not a copy; it replaces any guide still under way.
    steps_ = row.steps;
    showUIArraw();
}

// Needs at least one remaining step. If the control is not placed yet, the guide waits, and
// registerUI calls this again when it appears.
bool NewbieManager::showUIArraw() {
    const NewbieGuideStep& step = steps_.front();
    const GuideUiId id{step.uiId};
    const Ref<Node> target = placedNode(id);
    getTaskArraw().setVisible(!target);
    if (!target) return false;
    // A placed node proves that the entry exists, so the lookup cannot throw.
    bringIntoView(registry_.at(id).type);

    const ArrowDirection direction{step.direction};
    if (!guideArrow_) guideArrow_ = make<NewbieArraw>();
    guideArrow_->setString(step.text);
    guideArrow_->setDir(direction);
    pointAt(*guideArrow_, target, direction == ArrowDirection::Right ? anchor::right : anchor::left);
    return true;
}

bool NewbieManager::isCurrentStep(GuideUiId id) const {
    return !steps_.empty() && GuideUiId{steps_.front().uiId} == id;
}

bool NewbieManager::isCurrentStep(GuideUiId id, int parameter) const {
    return isCurrentStep(id) && StringUtil::toInt(steps_.front().parameter) == parameter;
}

void NewbieManager::nextStep(GuideUiId id) {
    // Reports from controls other than the current one are ignored, so a step cannot be skipped.
    if (!isCurrentStep(id)) return;
    if (steps_.size() == 1) return closeStep(id);
    hideArraw();
    steps_ = steps_.subspan(1);
    showUIArraw();
}

// Ends the whole guide, dropping any steps that remain.
void NewbieManager::closeStep(GuideUiId id) {
    if (!isCurrentStep(id)) return;
    hideArraw();
    steps_ = {};
    getTaskArraw().setVisible(true);
}

void NewbieManager::hideArraw() {
    if (guideArrow_) guideArrow_->hide();
}

void NewbieManager::showBubble(GuideUiId id, std::string_view text) {
    const Node* target = placedNode(id);
    // Without a placed target, a bubble already showing keeps its owner and text.
    if (!target) return;
    if (!bubble_) bubble_ = make<NewbieTooltip>();
    bubbleOwner_ = id;
    bubble_->setString(text);
    placeBubble();
}

void NewbieManager::placeBubble() {
    const Node* target = placedNode(bubbleOwner_);
    if (!bubble_ || !target) return;
    // Under a key at the top of the screen, it leaves room for the key's caption.
    constexpr float kCaptionHeight = 10;
    const Rect box = target->boundingBox();
    // The fit is tested in world space, but the position below is in the parent's. With a screen
    // 640 high and a bubble of 60, a key centred at 600 would need 660, so the bubble goes below;
    // if the key's lower edge is at 580, it points at 570.
    const bool fitsAbove = target->worldBox().center().y + bubble_->height() <= director().visibleSize().height;
    bubble_->setDir(fitsAbove ? NewbieTooltip::Direction::Above : NewbieTooltip::Direction::Below);
    bubble_->show(*target->parent(), fitsAbove ? box.center() : Vec2(box.center().x, box.minY() - kCaptionHeight));
}

void NewbieManager::closeBubble(GuideUiId id) {
    // Only the bubble's present owner can close it.
    if (!bubble_ || bubbleOwner_ != id) return;
    bubble_->hide();
    bubble_ = nullptr;
}

NewbieArraw& NewbieManager::getTaskArraw() {
    if (!taskArrow_) taskArrow_ = make<NewbieArraw>();
    return *taskArrow_;
}

void NewbieManager::clear() {
    hideArraw();
    // Tested directly, as getTaskArraw would create an arrow just to hide it.
    if (taskArrow_) taskArrow_->hide();
    closeBubble(bubbleOwner_);
    taskArrow_ = guideArrow_ = nullptr;
    steps_ = {};
    taskStates_.clear();
    // This also expires the registrations, so nodes that exit later change nothing here.
    registry_.clear();
}

}  // namespace qiv
