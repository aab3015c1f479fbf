#pragma once

#include <vector>

#include "engine/Sprite.h"
#include "engine/layout/LayoutLoader.h"

namespace qiv {

/// One task in the tracker: whom or what to go to next. A tap walks there.
class CDialog_Task_key final : public Node, public LayoutTarget {
public:
    /// 0, or a task that the player lacks, hides the row.
    void setTaskId(int taskId);
    int taskId() const { return taskId_; }

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;

    Ref<Sprite> mNpcIcon;
    Ref<Sprite> mTaskType;
    Ref<Sprite> mTaskState;
    /// The layout's, for a type without a mark of its own.
    Ref<SpriteFrame> plainTypeMark_;
    int taskId_ = 0;
};

using CDialog_Task_key_Loader = LayoutLoader<CDialog_Task_key>;

/// The three most pressing tasks, at the left edge of the world. Its rows are named "tracked0" to "tracked2".
class TaskTrackPanel final : public Node {
public:
    TaskTrackPanel();

private:
    void onEnter() override;
    void onExit() override;

    void onUpdateTaskList();
    /// Points the tutorial's task arrow at the first row that asks for it, unless a talk has borrowed the arrow.
    void onUpdateNewbie();

    /// From the top down.
    std::vector<Ref<CDialog_Task_key>> rows_;
    /// Holds the arrow while it points at a row, and hides it while a window covers where it reaches.
    Node* arrowHolder_ = nullptr;
    Rect arrowBox_;
};

}  // namespace qiv
