/*
 * Turns phone shakes into a lottery draw and plays it as a chain of timed steps. Accelerometer
 * readings are counted until the tube swings, the end of the swing sends the request, and the
 * answer grows the stick and opens the reward panel after a delay. drawing_ is set when the swing
 * starts and holds off further shakes and tube changes until ChouQianInit clears it, while
 * drawReply_ tells the window's own answer from other news. Beside this, a one-second timer shows
 * the countdown to the next online award.
 */
#include "windows/rewards/CDialog_ChouQian.h"

#include <cmath>

#include "engine/Action.h"
#include "engine/Log.h"
#include "model/user/CUserActivitiesManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/ActivityRequests.h"
#include "services/SoundManager.h"
#include "ui/CPanelManager.h"
#include "ui/Countdown.h"
#include "ui/HelpButton.h"
#include "util/Format.h"
#include "util/Notes.h"

namespace qiv {
namespace {

using namespace action;

constexpr float kSwayDistance = 40;
constexpr float kSwayHalfSeconds = 0.2f;
constexpr int kSways = 5;
constexpr float kStickGrowSeconds = 1.5f;
constexpr float kGlowTurnSeconds = 1.5f;
constexpr float kStickStartScale = 0.1f;
constexpr int kTopLevel = CDialog_ChouQian::kTubes;

CUserActivitiesManager& activities() {
    return player().activities();
}

/// The tube of a level from the server, kept to the three there are.
int tubeIndexOf(int level) {
    // Levels count from 1 and tubes from 0: level 3 gives index 2, while 0 gives 0 and 7 gives 2,
    // so the result can index mQianTong.
    return std::clamp(level, 1, kTopLevel) - 1;
}

}  // namespace

bool CDialog_ChouQian::checkShaking(const Acceleration& previous, const Acceleration& sample, float threshold) {
    const auto moved = [threshold](double before, double now) {
        return static_cast<float>(std::abs(before - now)) > threshold;
    };
    const bool x = moved(previous.x, sample.x), y = moved(previous.y, sample.y), z = moved(previous.z, sample.z);
    // One axis alone does not count. With a threshold of 0.2, a change of (0.5, 0, 0) is no shake,
    // but (0.3, 0.25, 0) is.
    return (x && (y || z)) || (y && z);
}

void CDialog_ChouQian::bind(LayoutBinder& layout) {
    layout.member("mChouQianNumStr", mChouQianNumStr);
    layout.member("mTimeStr", mTimeStr);
    layout.member("mUpgradeBtn", mUpgradeBtn);
    layout.member("mGuang0", mGuang0);
    layout.member("mGuang1", mGuang1);
    layout.member("mQian", mQian);
    layout.member("mHelpTipBtn", mHelpTipBtn);
    layout.members("mQianTong%d", mQianTong);
    layout.selector("OnClickCloseBtn", [this] { close(); });
    layout.selector("OnClickUpgradeBtnCallBack",
                    [] { CMessageHandlerCollection::CG_REQUEST_UPGRADE_DRAW_Generator(gameChannel()); });
    bindHelpButton(layout, HelpTipId::ChouQian);
}

void CDialog_ChouQian::onLoaded() {
    mTimeStr->setText("");
    mChouQianNumStr->setText("0");
    ChouQianInit();
}

void CDialog_ChouQian::onEnter() {
    CDialog::onEnter();
    // Forgets the last reading, so that the first sample after entering has nothing to be compared
    // with and cannot count as a shake.
    hasPrevious_ = false;
    setAccelerometerEnabled(true);
    startTimer();
    ChouQianUpdate();
    observe(note::ONLINE_AWARD_UPDATE, [this] {
        // A new countdown needs the timer again, even once it had stopped with nothing left to wait for.
        startTimer();
        ChouQianUpdate();
    });
    observe(note::FINISH_DRAWLOTS, &CDialog_ChouQian::onDrawn);
    observe(note::CHOUQIANREWARD_CHANGE, &CDialog_ChouQian::ChouQianInit);
    // A refused draw brings no stick: the tube is ready for the next try, at the level that it reached meanwhile.
    observe(note::DRAWLOTS_REFUSED, [this] {
        if (drawReply_.settle()) ChouQianInit();
    });
}

void CDialog_ChouQian::startTimer() {
    // The check keeps a single timer running, since this is called on entry and again on each
    // award update.
    if (!isScheduled("time")) schedule("time", 1.0f, [this](float) { onUpdateTime(); });
}

void CDialog_ChouQian::onAcceleration(const Acceleration& sample) {
    logDebug("{:f},{:f},{:f},", sample.x, sample.y, sample.z);
    if (hasPrevious_ && checkShaking(previous_, sample, kShakeThreshold) && !drawing_) {
        SoundManager::sharedManager().playEffect(Sound::DrawShake);
        // The count is kept across still readings, so the five shakes need not follow each other
        // directly. Draws left are not looked at until the swing ends.
        if (++shakeCount_ >= kShakesToSwing) {
            shakeCount_ = 0;
            drawing_ = true;
            SwayQianTong();
        }
    }
    // Stored even while a draw runs, so that the next comparison is between neighbouring readings.
    previous_ = sample;
    hasPrevious_ = true;
}

void CDialog_ChouQian::SwayQianTong() {
    Sprite& tube = *mQianTong[static_cast<std::size_t>(tubeIndex_)];
    tubeHome_ = tube.position();
    const Vec2 home = tubeHome_, swing{kSwayDistance, 0};
    // The targets are absolute, so the swings do not drift from home. Five swings of 0.4 seconds
    // take 2.0 seconds; the second action waits that long, then spends 0.2 seconds going home,
    // which makes 2.2 in all.
    tube.runAction(
        repeat(sequence({moveTo(kSwayHalfSeconds, home + swing), moveTo(kSwayHalfSeconds, home - swing)}), kSways));
    tube.runAction(sequence({delay(kSwayHalfSeconds * 2 * kSways), moveTo(kSwayHalfSeconds, home),
                             call([this] { SwayQianTongEndCallBack(); })}));
}

void CDialog_ChouQian::SwayQianTongEndCallBack() {
    if (activities().drawsLeft > 0) {
        CMessageHandlerCollection::CG_REQUEST_DRAWLOTS_Generator(gameChannel());
        drawReply_.begin();
    } else {
        // With no draw left nothing is sent, and the window is made ready for shaking again.
        ChouQianInit();
    }
}

// Only the draw that this window asked for, and still waits for, brings the stick and the reward panel. Any other (one
// given up, or asked for by a window that has since closed) is news of the counts alone.
void CDialog_ChouQian::onDrawn() {
    if (!drawReply_.settle()) return ChouQianUpdate();
    SwayQianTongUpdate();
}

void CDialog_ChouQian::SwayQianTongUpdate() {
    mGuang0->setVisible(true);
    mGuang1->setVisible(true);
    mQian->setVisible(true);
    mQian->setPicture(formatText("qian%d.png", tubeIndex_ >= 0 && tubeIndex_ < kTubes ? tubeIndex_ : 0));
    for (Sprite* sprite : {mGuang0.get(), mGuang1.get(), mQian.get()}) {
        // Ends the growth or rotation of an earlier draw before the new one starts from a tenth of
        // full size.
        sprite->stopAllActions();
        sprite->setScale(kStickStartScale);
        sprite->runAction(scaleTo(kStickGrowSeconds, 1.0f));
    }
    mGuang0->runAction(forever(rotateBy(kGlowTurnSeconds, 360)));
    mGuang1->runAction(forever(rotateBy(kGlowTurnSeconds, -360)));
    // Runs on the window, so stopping the sprites' actions does not cancel it. At 1.8 seconds it
    // comes 0.3 seconds after the stick has reached full size.
    runAction(sequence({delay(kStickSeconds), call([this] { ChouQianRewardCallBack(); })}));
}

void CDialog_ChouQian::ChouQianRewardCallBack() {
    mGuang0->stopAllActions();
    mGuang1->stopAllActions();
    CPanelManager::getInstance().openChouQianRewardPanel(activities().lastDrawId);
}

void CDialog_ChouQian::ChouQianUpdate() {
    mChouQianNumStr->setText(formatText("%d", activities().drawsLeft));
    onUpdateTime();
    QianTongInit(activities().tubeLevel);
}

void CDialog_ChouQian::ChouQianInit() {
    // Must be cleared before QianTongInit, which returns at once while a draw runs.
    drawing_ = false;
    drawReply_.cancel();
    mGuang0->setVisible(false);
    mGuang1->setVisible(false);
    mQian->setVisible(false);
    QianTongInit(activities().tubeLevel);
}

void CDialog_ChouQian::QianTongInit(int level) {
    // A level that changes during a draw waits here, so the stick's picture still matches the tube
    // that swung.
    if (drawing_) return;
    tubeIndex_ = tubeIndexOf(level);
    for (int i = 0; i < kTubes; ++i) {
        mQianTong[static_cast<std::size_t>(i)]->setPicture(
            formatText(i == tubeIndex_ ? "qiantong%d.png" : "qiantonghui%d.png", i));
    }
    const bool finest = tubeIndex_ == kTopLevel - 1;
    mUpgradeBtn->setVisible(!finest);
    if (!finest) {
        // The upgrade button moves sideways to the current tube and keeps its height. The last
        // tube has no upgrade, so there it is hidden.
        const float x = mQianTong[static_cast<std::size_t>(tubeIndex_)]->position().x;
        mUpgradeBtn->setPosition({x, mUpgradeBtn->position().y});
    }
}

void CDialog_ChouQian::onUpdateTime() {
    const CUserActivitiesManager& state = activities();
    // An end time above 0 is a running countdown. Without one, the server is asked on each tick
    // until nothing is pending, and then the timer stops.
    if (state.onlineAwardEndTime > 0) return showTimeLeft(*mTimeStr, state.onlineAwardEndTime);
    CMessageHandlerCollection::CG_ACTIVITY_GET_ONLINE_REWARD_Generator(gameChannel());
    mTimeStr->setText("");
    if (state.onlineAwardPending == 0) unschedule("time");
}

}  // namespace qiv
