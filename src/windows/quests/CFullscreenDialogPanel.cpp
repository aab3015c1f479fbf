/*
 * Plays a task's talk one line at a time: setTaskId() picks the lines and starts the first, a
 * scheduled callback types it out, and a touch either completes the line or goes on to the next.
 * Whether the typewriter is still scheduled is what tells a half-typed line from a finished one.
 * Stepping past the last line sends the accept or finish request and closes the panel.
 */
#include "windows/quests/CFullscreenDialogPanel.h"

#include "configs/ConfigCenter.h"
#include "engine/Director.h"
#include "model/actors/NewbieArraw.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/TaskRequests.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "windows/quests/TaskDisplay.h"

namespace qiv {
namespace {

constexpr std::string_view kTypewriter = "typewriter";
constexpr float kSecondsPerCharacter = 0.1f;
constexpr float kNpcTextX = 100;
constexpr int kPlayer = 0;

}  // namespace

Ref<CPanel> CFullscreenDialogPanel::createPanel() {
    return CFullscreenDialogPanel_Loader::load("UIRES/Dialog_Panel.ccbi");
}

void CFullscreenDialogPanel::bind(LayoutBinder& layout) {
    layout.member("mNode", mNode);
    layout.member("mBg", mBg);
    layout.member("mNPCImage", mNPCImage);
    layout.member("mTitle", mTitle);
    layout.member("mMessage", mMessage);
    layout.member("mTip", mTip);
}

void CFullscreenDialogPanel::onLoaded() {
    mTip->setText(tr("TASK_FULLSCRREN_TIP"));
    // Saved before updatePosition() first moves the nodes. Each change of speaker is worked out
    // from these places, so reading them later would pick up positions that are already mirrored.
    portraitPlace_ = mNPCImage->position();
    titlePlace_ = mTitle->position();
    messagePlace_ = mMessage->position();
}

void CFullscreenDialogPanel::onExit() {
    unschedule(kTypewriter);
    // Tells the task tracker to aim the shared arrow again, since setTaskId() hid it for the
    // length of the talk.
    post(note::BACK_TASKTRACE);
    CPanel::onExit();
}

void CFullscreenDialogPanel::setTaskId(int taskId) {
    const CUserTask* task = ownTask(taskId);
    if (!task) return;
    taskId_ = taskId;
    // talks_ only views the lines, which belong to the task's table data and must outlive the
    // talk. An accepted task is taken to be ready to hand in; CNPCDialogPanel keeps tasks that are
    // under way in its own talk.
    talks_ = task->accepted ? task->info()->finishTalks : task->info()->acceptTalks;
    talkIndex_ = 0;
    NewbieManager::sharedManager().getTaskArraw().hide();
    nextTalk();
}

bool CFullscreenDialogPanel::onTouchBegan(const Touch&) {
    if (isScheduled(kTypewriter)) {
        showWholeLine();
    } else {
        ++talkIndex_;
        nextTalk();
    }
    return true;
}

void CFullscreenDialogPanel::nextTalk() {
    const CUserTask* task = ownTask(taskId_);
    // The panel swallows every touch, so with nothing left to say it must not stay.
    if (!task) return close();
    // Also true on the first call when the task has no lines, in which case the request goes out
    // at once without any talk.
    if (talkIndex_ >= talks_.size()) return task->accepted ? finishTask(0) : acceptTask();

    const TASK_TALK& talk = talks_[talkIndex_];
    showSpeaker(talk.speakerId);
    updatePosition(talk.speakerId == kPlayer);
    line_ = talk.getTalkContent(player().nickName);
    typed_ = 0;
    mMessage->setText("");
    schedule(kTypewriter, kSecondsPerCharacter, [this] { updateMessageShow(); });
}

void CFullscreenDialogPanel::showSpeaker(int speakerId) {
    const CUserHero* hero = player().getMainHero();
    // Without a main hero, the player's id falls through to the NPC lookup, and from there to an
    // empty portrait and title if the table has no such row.
    if (speakerId == kPlayer && hero) {
        mNPCImage->setPicture(hero->getTalkIconName());
        mTitle->setText(player().nickName);
    } else if (const NPC_INFO* npc = tables().npc.getNPCInfo(speakerId)) {
        mNPCImage->setPicture(talkPortrait(*npc));
        mTitle->setText(npc->name);
    } else {
        mNPCImage->setFrame(nullptr);
        mTitle->setText("");
    }
}

void CFullscreenDialogPanel::updatePosition(bool playerSpeaks) {
    mBg->setFlipX(!playerSpeaks);
    mNPCImage->setFlipX(playerSpeaks);
    if (playerSpeaks) {
        mNode->place(anchor::bottomLeft, {});
        mNPCImage->place(anchor::bottomLeft, portraitPlace_);
    } else {
        mNode->place(anchor::bottomRight, {director().visibleSize().width, 0});
        // Mirrors the saved place within the node: with a width of 600 and a saved x of 40, the
        // portrait's right edge lands at 560.
        mNPCImage->place(anchor::bottomRight, {mNode->width() - portraitPlace_.x, portraitPlace_.y});
    }
    mTitle->setPositionX(playerSpeaks ? titlePlace_.x : kNpcTextX);
    mMessage->setPositionX(playerSpeaks ? messagePlace_.x : kNpcTextX);
}

void CFullscreenDialogPanel::updateMessageShow() {
    // typed_ counts characters, not bytes, so a multi-byte character is never cut in half. A line
    // of five characters shows one to four of them on the first four ticks; the fifth tick shows
    // the whole line and stops the timer.
    if (++typed_ >= I18N::getUtf8Length(line_)) return showWholeLine();
    mMessage->setText(StringUtil::subUTF8(line_, 0, typed_));
}

void CFullscreenDialogPanel::showWholeLine() {
    unschedule(kTypewriter);
    mMessage->setText(line_);
}

void CFullscreenDialogPanel::acceptTask() {
    CMessageHandlerCollection::CG_TASK_ACCEPT_Generator(gameChannel(), taskId_);
    close();
}

void CFullscreenDialogPanel::finishTask(int flag) {
    CMessageHandlerCollection::CG_TASK_FINISH_Generator(gameChannel(), taskId_, flag);
    close();
}

}  // namespace qiv
