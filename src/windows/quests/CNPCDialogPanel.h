#pragma once

#include <array>
#include <cstddef>

#include "engine/controls/Button.h"
#include "ui/CPanel.h"

namespace qiv {

/// The talk with an NPC: its greeting and tasks, then the chosen task's lines with the player's replies.
class CNPCDialogPanel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();

    /// An NPC that the table lacks changes nothing.
    void setNPCId(int npcId);

private:
    static constexpr std::size_t kSlots = 3;

    /// What a button stands for. A reply has the kind of its talk line.
    enum class EntryKind { Task = 0, Reply = 3 };
    struct Entry {
        int id = 0;
        EntryKind kind = EntryKind::Task;
    };

    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    void showEntry(std::size_t slot, std::string_view title, Entry entry);
    void hideEntries();
    bool holdsArrow() const;

    void onClickNPCTask(Button& sender);
    void chooseTask(int taskId);
    /// Shows the next line with its reply, or ends the talk.
    void nextTalk();
    void acceptTask();
    void finishTask(int flag);
    void startTask();

    Ref<Label> mNPCMessage;
    Ref<Sprite> mNPCImage;
    Ref<Label> mNPCName;
    std::array<Ref<Button>, kSlots> mNPCTask;
    /// Says why the choices are missing, where they would be.
    Ref<Label> mFarewell;

    std::array<Entry, kSlots> entries_;
    int taskId_ = 0;
    std::size_t talkIndex_ = 0;
};

using CNPCDialogPanel_Loader = LayoutLoader<CNPCDialogPanel>;

}  // namespace qiv
