/*
 * Runs a talk with an NPC over three buttons: setNPCId() fills them with the NPC's tasks, and
 * choosing one starts that task's lines. entries_ records what each shown button stands for, so
 * one click handler can serve both tasks and replies. taskId_ and talkIndex_ keep the place in the
 * talk between clicks, while the task itself is looked up afresh at each step. Once the lines run
 * out, the task's state decides whether it is accepted, handed in or started, and the panel
 * closes.
 */
#include "windows/quests/CNPCDialogPanel.h"

#include "configs/ConfigCenter.h"
#include "model/actors/NewbieArraw.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/TaskRequests.h"
#include "services/Hints.h"
#include "services/SoundManager.h"
#include "ui/CDialogManager.h"
#include "util/Notes.h"
#include "windows/quests/TaskDisplay.h"

namespace qiv {
namespace {

bool isUnderWay(const CUserTask& task) {
    return task.accepted && !task.isCanFinish();
}

// Three states, three sets of lines: not yet accepted, under way, and ready to hand in. The second
// test can rely on an accepted task being ready, because those under way have already returned.
std::vector<TASK_TALK> talksOf(const CUserTask& task) {
    if (isUnderWay(task)) return task.info()->getAcceptedTalkString();
    return task.accepted ? task.info()->finishTalks : task.info()->acceptTalks;
}

void pointAt(Button& button) {
    NewbieArraw& arrow = NewbieManager::sharedManager().getTaskArraw();
    arrow.setString(tr("NEWBIE_TASK_NPCDIALOG"));
    arrow.setDir(ArrowDirection::Left);
    // The arrow's tip goes half a button's width to the left of the button's position: x 200 and
    // width 120 give 140.
    arrow.show(button.parent(), &button, button.position() - Vec2(button.width() / 2, 0));
}

}  // namespace

Ref<CPanel> CNPCDialogPanel::createPanel() {
    return CNPCDialogPanel_Loader::load("UIRES/NPCDialog_Panel.ccbi");
}

void CNPCDialogPanel::bind(LayoutBinder& layout) {
    layout.member("mNPCMessage", mNPCMessage);
    layout.member("mNPCImage", mNPCImage);
    layout.member("mNPCName", mNPCName);
    layout.members("mNPCTask%d", mNPCTask);
    layout.member("mFarewell", mFarewell);
    layout.selector("onClickNPCTask", this, &CNPCDialogPanel::onClickNPCTask);
    layout.selector("OnClickCloseBtn", [this] { close(); });
}

void CNPCDialogPanel::onEnter() {
    CPanel::onEnter();
    SoundManager::sharedManager().playEffect(Sound::NpcTalk);
}

void CNPCDialogPanel::onExit() {
    // Hidden before the note goes out, because the tracker leaves the arrow alone while another
    // parent holds it.
    NewbieManager::sharedManager().getTaskArraw().hide();
    post(note::BACK_TASKTRACE);
    CPanel::onExit();
}

void CNPCDialogPanel::setNPCId(int npcId) {
    const NPC_INFO* npc = tables().npc.getNPCInfo(npcId);
    if (!npc) return;
    mNPCImage->setPicture(talkPortrait(*npc));
    mNPCName->setText(npc->name);
    mNPCMessage->setText(npc->greeting);

    hideEntries();
    // Gives up an arrow left from an earlier filling, so that the loop below can hand it to the
    // first task that asks for it.
    if (holdsArrow()) NewbieManager::sharedManager().getTaskArraw().hide();
    const std::vector<int> ids = player().tasks().getTaskListByNpc(npcId);
    // Tasks beyond the third get no button: five ids fill slots 0 to 2.
    for (std::size_t slot = 0; slot < std::min(ids.size(), kSlots); ++slot) {
        const CUserTask& task = *ownTask(ids[slot]);
        const std::string state = task.isCanFinish() ? task.richTaskState() : "";
        showEntry(slot, task.info()->name + state, {task.taskId, EntryKind::Task});
        if (task.info()->guideArrow && !isUnderWay(task) && !holdsArrow()) pointAt(*mNPCTask[slot]);
    }
}

void CNPCDialogPanel::showEntry(std::size_t slot, std::string_view title, Entry entry) {
    entries_[slot] = entry;
    mNPCTask[slot]->setTitle(title);
    mNPCTask[slot]->setVisible(true);
    mFarewell->setVisible(false);
}

void CNPCDialogPanel::hideEntries() {
    entries_ = {};
    for (const Ref<Button>& button : mNPCTask) button->setVisible(false);
    mFarewell->setVisible(true);
}

bool CNPCDialogPanel::holdsArrow() const {
    // Compares parents rather than buttons, so it relies on the task buttons sharing one parent in
    // the layout.
    return NewbieManager::sharedManager().getTaskArraw().parent() == mNPCTask.front()->parent();
}

void CNPCDialogPanel::onClickNPCTask(Button& sender) {
    // The last digit of the tag is the slot, so tag 12 means slot 2. Digits from 3 up are turned
    // away, and so is a negative remainder, which becomes a huge unsigned number.
    const auto slot = static_cast<std::size_t>(sender.tag() % 10);
    if (slot >= kSlots) return;
    // This must be a copy. chooseTask() can reach nextTalk(), which turns slot 0 into a reply;
    // through a reference, the second test below would then see that reply and skip ahead in the
    // talk.
    const Entry entry = entries_[slot];
    if (entry.kind == EntryKind::Task) chooseTask(entry.id);
    if (entry.kind == EntryKind::Reply) nextTalk();
}

void CNPCDialogPanel::chooseTask(int taskId) {
    taskId_ = taskId;
    talkIndex_ = 0;
    const CUserTask* task = ownTask(taskId);
    if (!task) return;
    const CUserHero* hero = player().getMainHero();
    // A player without a main hero is turned away just like one whose level is too low.
    if (!hero || hero->level < task->info()->level) return showHint("TASK_ACCEPT_LEVEL_LIMIT", task->info()->level);
    // The full-screen talk has lines only for accepting and handing in, so a task under way stays
    // in this panel even if it is marked for the full talk.
    if (!task->info()->fullTalk || isUnderWay(*task)) return nextTalk();
    close();
    player().tasks().showFullTalk(taskId);
}

void CNPCDialogPanel::nextTalk() {
    const CUserTask* task = ownTask(taskId_);
    if (!task) return;
    const std::vector<TASK_TALK> talks = talksOf(*task);
    if (talkIndex_ >= talks.size()) {
        if (!task->accepted) return acceptTask();
        return task->isCanFinish() ? finishTask(0) : startTask();
    }

    mNPCMessage->setText(talks[talkIndex_++].getTalkContent(player().nickName));
    hideEntries();
    // Lines are used in pairs, the NPC's and then the player's reply. Four lines take two rounds,
    // and the third call finds index 4 and ends the talk. With three lines the last has no reply,
    // so a plain continue button stands in.
    if (talkIndex_ < talks.size()) {
        const TASK_TALK& reply = talks[talkIndex_++];
        showEntry(0, reply.getTalkContent(player().nickName), {reply.speakerId, EntryKind{reply.kind}});
    } else {
        showEntry(0, tr("TASK_TALK_CONTINUE"), {0, EntryKind::Reply});
    }
    // The button that the arrow pointed at may just have been hidden.
    if (holdsArrow()) pointAt(*mNPCTask.front());
}

void CNPCDialogPanel::acceptTask() {
    CMessageHandlerCollection::CG_TASK_ACCEPT_Generator(gameChannel(), taskId_);
    close();
}

void CNPCDialogPanel::finishTask(int flag) {
    CMessageHandlerCollection::CG_TASK_FINISH_Generator(gameChannel(), taskId_, flag);
    close();
}

void CNPCDialogPanel::startTask() {
    // A recruiting task takes the player straight to the recruit window; for other targets, the
    // talk simply ends.
    if (tables().task.getTask(taskId_)->targetKind == TaskTarget::Recruit) {
        CDialogManager::getInstance().openDialog(DialogTypeId::Recruit, 0, 0);
    }
    close();
}

}  // namespace qiv
