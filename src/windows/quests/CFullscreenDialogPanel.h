#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "configs/QuestTables.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/CPanel.h"

namespace qiv {

/// A task's story, typed out line by line over the darkened world. The player speaks from the left, NPCs from the
/// right. The last line accepts the task or hands it in.
class CFullscreenDialogPanel final : public CPanel {
public:
    static Ref<CPanel> createPanel();

    /// A task that the player lacks changes nothing.
    void setTaskId(int taskId);

    /// Completes the line that is being typed, or else goes on to the next.
    bool onTouchBegan(const Touch& touch) override;

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onExit() override;

    void nextTalk();
    void showSpeaker(int speakerId);
    void updatePosition(bool playerSpeaks);
    void updateMessageShow();
    void showWholeLine();
    void acceptTask();
    void finishTask(int flag);

    Ref<Node> mNode;
    Ref<Sprite> mBg;
    Ref<Sprite> mNPCImage;
    Ref<Label> mTitle;
    Ref<Label> mMessage;
    Ref<Label> mTip;

    // Where the layout puts them, which is for the player's lines.
    Vec2 portraitPlace_;
    Vec2 titlePlace_;
    Vec2 messagePlace_;

    int taskId_ = 0;
    std::span<const TASK_TALK> talks_;
    std::size_t talkIndex_ = 0;
    std::string line_;
    int typed_ = 0;
};

using CFullscreenDialogPanel_Loader = LayoutLoader<CFullscreenDialogPanel>;

}  // namespace qiv
