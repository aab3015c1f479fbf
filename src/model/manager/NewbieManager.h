#pragma once

#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "configs/ClientTables.h"
#include "engine/Ref.h"
#include "model/manager/GuideUiId.h"
#include "protocol/Types.h"

namespace qiv {

class NewbieArraw;
class NewbieTooltip;
class Node;

/// How far the player is with a task, as the tutorial counts it. The server may name later states.
/// The tutorial: decides which features are unlocked, and leads a new player through them.
class NewbieManager {
public:
    static NewbieManager& sharedManager();
    NewbieManager();
    ~NewbieManager();

    /// Lets the tutorial point at `node` until that leaves the scene, so its owner calls this in `onEnter`.
    /// Answers whether the arrow was shown when the guide is waiting for this id, and else `uiIsActive`.
    bool registerUI(GuideUiId id, Node& node, GuideUiType type = GuideUiType::Window);
    /// Only needed to end a registration early.
    void unregisterUI(GuideUiId id);

    /// The gate of a feature. One that was never registered is open.
    bool isUIOpen(GuideUiId id) const;
    /// Whether the player meets what the table asks for the id.
    bool uiIsActive(GuideUiId id) const;
    /// 0 when the table asks for no level.
    int getUILevelLimit(GuideUiId id) const;

    void onLevelUp(int level);
    /// True when the tutorial has taken over, and the caller is to leave the next step to it.
    bool onTaskState(int taskId, TutorialTaskState state);
    void setTaskState(int taskId, TutorialTaskState state) { taskStates_[taskId] = static_cast<int>(state); }
    /// Opens, without any show, all that the player has already earned.
    void onSelfHeroData();

    /// Null while no guide runs.
    const NewbieGuideStep* currentStep() const { return steps_.empty() ? nullptr : &steps_.front(); }
    bool isCurrentStep(GuideUiId id) const;
    /// The same, where the step also names which item, hero or point it means.
    bool isCurrentStep(GuideUiId id, int parameter) const;
    // Both do nothing unless the current step is for `id`.
    void nextStep(GuideUiId id);
    /// Gives up the rest of the guide.
    void closeStep(GuideUiId id);
    void hideArraw();

    void showBubble(GuideUiId id, std::string_view text);
    /// Only if the bubble belongs to `id`.
    void closeBubble(GuideUiId id);

    /// The arrow that the quest tracker and the NPC talk share. It is hidden while a guide points at something,
    /// and leads on whenever the player has left the guide's way.
    NewbieArraw& getTaskArraw();

    void clear();

private:
    struct UI_DATA {
        GuideUiType type = GuideUiType::Window;
        bool active = false;
        /// The node watches this, to end on leaving the scene its own registration and not a later one.
        std::shared_ptr<Node*> node;
    };

    /// The node registered under `id`, if it has a parent to put an arrow in.
    Node* placedNode(GuideUiId id) const;
    /// Answers whether a notice was opened or a guide begun.
    bool unlock(const NEWBIE_INFO& row);
    void activate(UI_DATA& entry);
    void showActiveIconTips(const NEWBIE_INFO& row, GuideUiType type);
    void onCloseActiveIconTips(const NEWBIE_INFO& row, GuideUiType type);
    void beginGuide(const NEWBIE_INFO& row);
    bool showUIArraw();
    void placeBubble();

    std::map<GuideUiId, UI_DATA> registry_;
    std::map<int, int> taskStates_;
    /// What is left of the running guide, which the table owns.
    std::span<const NewbieGuideStep> steps_;
    Ref<NewbieArraw> taskArrow_;
    Ref<NewbieArraw> guideArrow_;
    Ref<NewbieTooltip> bubble_;
    GuideUiId bubbleOwner_ = GuideUiId::None;
};

}  // namespace qiv
