/*
 * Runs the card game as a small state machine and shows the login rewards beside it. A tap in Idle
 * sends the request and moves to Requested; the answer turns all the cards, and FaceUp follows
 * once the animation has ended. The next tap turns them back through TurningBack to Idle. Taps in
 * Requested and TurningBack are ignored, so no animation is started over a running one. The
 * resting places read in onEnter are what the cards return to.
 */
#include "windows/rewards/CDialog_DailyLogin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "configs/ConfigCenter.h"
#include "engine/Action.h"
#include "model/user/CUserActivitiesManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/ActivityRequests.h"
#include "services/TimeManager.h"
#include "util/I18N.h"
#include "util/Notes.h"
#include "util/Saturate.h"
#include "windows/common/DailyWindows.h"

namespace qiv {
namespace {

using namespace action;

/// A turn of a card about its upright axis, seen from the front: its width follows the cosine of the angle.
Ref<Action> turn(float seconds, float fromDegrees, float byDegrees) {
    // The width is the absolute cosine, so it never turns negative and mirrors the picture. From 0
    // by 90 degrees it shrinks from 1 to 0, with about 0.71 at half time; from 90 by 90 it grows
    // from 0 back to 1. The height is left as it is.
    return tween(seconds, [fromDegrees, byDegrees](Node& node, float u) {
        const float radians = (fromDegrees + byDegrees * u) * std::numbers::pi_v<float> / 180;
        node.setScale(std::abs(std::cos(radians)), node.scaleY());
    });
}

void glow(Sprite& sprite, Vec2 at, float grownScale, float turnSeconds, float direction) {
    // Clears the growth and the endless rotation of an earlier card before both start again. A
    // direction of 1 or -1 sets which way the sprite turns.
    sprite.stopAllActions();
    sprite.setVisible(true);
    sprite.setPosition(at);
    sprite.setScale(0.05f);
    sprite.runAction(scaleTo(1.2f, grownScale));
    sprite.runAction(forever(rotateBy(turnSeconds, 360 * direction)));
}

constexpr float kGrownScale = 2.2f;
constexpr Vec2 kGrownShift{0, -80};
constexpr float kFrameMargin = 5;

/// How much the chosen card grows and how far it moves: as far as its frame lets it, so that it neither spills out of
/// the window nor slides under the panel beside the cards. The card's anchor is its middle.
std::pair<float, Vec2> grownPlace(const Node& card) {
    const Node* frame = card.parent();
    if (!frame) return {kGrownScale, kGrownShift};
    const Size room{frame->width() - 2 * kFrameMargin, frame->height() - 2 * kFrameMargin};
    // The scale is settled first, because the clamps below need the grown card to fit between the
    // margins. A card of 100 by 150 in a frame of 300 by 400 has room for 2.9 and 2.6, so it keeps
    // 2.2.
    const float scale = std::min({kGrownScale, room.width / card.width(), room.height / card.height()});
    const float halfWidth = card.width() * scale / 2, halfHeight = card.height() * scale / 2;
    const Vec2 wanted = card.position() + kGrownShift;
    // In that example the half width is 110, so x must lie between 115 and 185: a card at 60 is
    // moved to 115. The half height is 165, so a wanted y of 120 becomes 170.
    const Vec2 kept{std::clamp(wanted.x, kFrameMargin + halfWidth, frame->width() - kFrameMargin - halfWidth),
                    std::clamp(wanted.y, kFrameMargin + halfHeight, frame->height() - kFrameMargin - halfHeight)};
    // Given as an offset from the present position, since the caller moves the card with moveBy.
    return {scale, kept - card.position()};
}

}  // namespace

std::string CDialog_DailyLogin::waitText(int flipsUsed, std::int64_t nextCardTime) {
    // A time below 1 means that no wait is running: "0" is shown while flips remain, and the
    // finished text once all ten are used.
    if (nextCardTime < 1) return flipsUsed < kDailyFlips ? "0" : tr("DAILYLOGIN_TIME_FINISH");
    return TimeManager::getTimeLeftStr(TimeManager::sharedManager().getTimeLeft(nextCardTime));
}

void CDialog_DailyLogin::bind(LayoutBinder& layout) {
    layout.member("mFanPaiNumStr", mFanPaiNumStr);
    layout.member("mTimeStr", mTimeStr);
    layout.member("mDayNumStr", mDayNumStr);
    layout.member("mCardTip", mCardTip);
    layout.member("mGuang0", mGuang0);
    layout.member("mGuang1", mGuang1);
    layout.members("mPaiBgNode%d", mPaiBgNode);
    layout.members("mbg%d", mbg);
    layout.members("mPaiZi%d", mPaiZi);
    layout.members("mPaiZiNode%d", mPaiZiNode);
    layout.members("mIcon%d", mIcon);
    layout.members("mNameStr%d", mNameStr);
    layout.members("mCountStr%d", mCountStr);
    layout.members("mItem%d", mItem);
    layout.members("mName%d", mName);
    layout.members("mCount%d", mCount);
    layout.members("mLingQu%d", mLingQu);
    layout.members("mLingQuBtn%d", mLingQuBtn);
    layout.selector("OnClickCloseBtn", [this] {
        close();
        openNextDailyWindow();
    });
    layout.selector("OnClickPaiZiBtnCallBack", [this](Button& sender) { OnClickPaiZiBtnCallBack(sender); });
    layout.selector("OnClickLingQuBtnCallBack", [](Button& sender) {
        const int tag = sender.tag();
        // The tag is an index into kStreakDays, so others are dropped. Tags 0, 1 and 2 ask for the
        // rewards of 2, 4 and 7 days.
        if (tag < 0 || tag >= kCards) return;
        CMessageHandlerCollection::CG_REQUEST_EACHDAY_REWARD_Generator(gameChannel(), kStreakDays[tag]);
    });
}

void CDialog_DailyLogin::onLoaded() {
    mGuang0->setVisible(false);
    mGuang1->setVisible(false);
}

void CDialog_DailyLogin::onEnter() {
    CDialog::onEnter();
    for (const Ref<Sprite>& face : mPaiZi) face->setVisible(false);
    // Read before a card can grow or move, as HePai_Update puts the cards back here. The height of
    // the first card serves for all three.
    cardHomeY_ = mPaiBgNode[0]->position().y;
    for (int i = 0; i < kCards; ++i) cardHomeX_[i] = mPaiBgNode[i]->position().x;
    // Shows what is already stored, then asks for the current state; EACHDAY_CHANGE runs the same
    // method again.
    ContinuousLanding_Update();
    CMessageHandlerCollection::CG_REQUEST_EACHDAY_STATE_Generator(gameChannel());
    observe(note::EACHDAY_CHANGE, &CDialog_DailyLogin::ContinuousLanding_Update);
    observe(note::FINISH_LUCK_CARD, &CDialog_DailyLogin::FanPai_Update);
    // A refused card leaves nothing to wait for: the cards answer again.
    observe(note::EACHDAY_CARD_REFUSED, [this] {
        // The state is reset only if a request was still waiting, so a late refusal does not
        // disturb cards that are face up.
        if (cardReply_.settle()) state_ = CardState::Idle;
    });
    schedule("time", 1, [this](float) { onUpdateTime(); });
}

void CDialog_DailyLogin::onUpdateTime() {
    const CUserActivitiesManager& state = player().activities();
    mTimeStr->setText(waitText(state.cardFlipsUsed, state.nextCardTime));
}

void CDialog_DailyLogin::ContinuousLanding_Update() {
    const CUserActivitiesManager& state = player().activities();
    mFanPaiNumStr->setText(formatText("%d", saturatedDifference(kDailyFlips, state.cardFlipsUsed)));
    onUpdateTime();
    mDayNumStr->setText(formatText("%d", state.loginDays));
    for (int i = 0; i < kCards; ++i) {
        // Only the first reward of a milestone is shown. Without a login row, a reward or an item
        // row, the slot keeps what it showed before, but its button is still updated below.
        const LOGIN_INFO* login = tables().login.getLoginInfo(kStreakDays[i]);
        if (login && !login->rewards.empty()) {
            if (const ITEM_INFO* info = tables().item.getItem(login->rewards.front().id)) {
                mItem[i]->setVisible(true);
                mItem[i]->setPicture(info->getIconName());
                mName[i]->setText(info->name);
                mCount[i]->setText(formatText("X%d", login->rewards.front().count));
            }
        }
        isGetReward(i);
    }
}

// State 1 gives the button its active picture and state 2 shows mLingQu; any other value shows
// neither. The result is true for everything but 1, and ContinuousLanding_Update does not use it.
bool CDialog_DailyLogin::isGetReward(int milestone) {
    const int state = player().activities().loginRewardState[milestone];
    mLingQu[milestone]->setVisible(state == 2);
    mLingQuBtn[milestone]->setPicture(state == 1 ? "activeget_btn.png" : "activeget_btnnomal.png");
    return state != 1;
}

void CDialog_DailyLogin::OnClickPaiZiBtnCallBack(Button& sender) {
    const CUserActivitiesManager& activities = player().activities();
    switch (state_) {
        case CardState::Idle:
            // A tap counts only when no wait is running and fewer than ten flips are used: the
            // tenth is allowed with 9 used, and with 10 used nothing is sent.
            if (activities.nextCardTime >= 1 || activities.cardFlipsUsed > kDailyFlips - 1) return;
            // Set before the request goes out and kept until the cards have finished turning, so a
            // second tap can neither ask again nor change chosen_.
            state_ = CardState::Requested;
            chosen_ = std::clamp(sender.tag(), 0, kCards - 1);
            CMessageHandlerCollection::CG_REQUEST_EACHDAY_CARD_Generator(gameChannel(), chosen_);
            cardReply_.begin();
            return;
        case CardState::FaceUp:
            // Any card will do here, not just the chosen one: all three turn back together.
            state_ = CardState::TurningBack;
            HePai_Update();
            return;
        case CardState::Requested:
        case CardState::TurningBack:
            return;
    }
}

// Only the card that the window still waits for turns. The answer to one given up has stored the rewards all the same;
// the counts follow with the day's state.
void CDialog_DailyLogin::FanPai_Update() {
    if (!cardReply_.settle() || state_ != CardState::Requested) return;
    FanPaiEffect(chosen_);
    const auto& rewards = player().activities().cardRewards;
    // The answer holds a reward for each card, so the two that were not chosen also show what lay
    // behind them.
    for (int i = 0; i < kCards; ++i) {
        // An item without a row leaves the card blank rather than showing what an earlier turn put there.
        const ITEM_INFO* info = tables().item.getItem(rewards[i].itemId);
        mIcon[i]->setVisible(info != nullptr);
        if (info) mIcon[i]->setPicture(info->getIconName());
        mNameStr[i]->setText(info ? info->name : "");
        mCountStr[i]->setText(info ? formatText("X%d", rewards[i].count) : "");
        mPaiZi[i]->setVisible(false);
        mbg[i]->setVisible(true);
        // The chosen card turns first and slowly, the others after it.
        const bool chosen = i == chosen_;
        // The chosen back turns from 0 to 0.3 seconds and its face from 0.3 to 0.6. The others
        // follow with the back from 0.55 to 0.7 and the face from 0.75 to 0.9.
        const float wait = chosen ? 0 : 0.55f, half = chosen ? 0.3f : 0.15f, faceWait = chosen ? 0.3f : 0.75f;
        Sprite& back = *mbg[i];
        Sprite& face = *mPaiZi[i];
        back.setScale(1);
        back.runAction(sequence({delay(wait), turn(half, 0, 90), hide()}));
        // Starts with no width, matching the 90 degrees at which its turn begins, so the face does
        // not flash at full width when shown.
        face.setScale(0, 1);
        face.runAction(sequence({delay(faceWait), show(), turn(half, 90, 90)}));
    }
}

void CDialog_DailyLogin::FanPaiEffect(int card) {
    Node& chosen = *mPaiBgNode[card];
    const Vec2 at = chosen.position();
    glow(*mGuang0, at, 0.8f, 1.2f, 1);
    glow(*mGuang1, at, 0.8f, 1.2f, -1);
    const auto [scale, shift] = grownPlace(chosen);
    // In front of the cards beside it, which it covers as it grows.
    chosen.setZOrder(chosen.zOrder());
    chosen.runAction(scaleTo(1.0f, scale));
    chosen.runAction(moveBy(1.2f, shift));
    // 1.5 seconds outlast the growth, the move and the turns, the longest of which takes 1.2, so
    // stopping the actions ends just the glow's rotation. Only then may a tap turn the cards back.
    runAction(sequence({delay(1.5f), call([this, card] {
                            mGuang0->stopAllActions();
                            mGuang1->stopAllActions();
                            mPaiBgNode[card]->stopAllActions();
                            state_ = CardState::FaceUp;
                            // The others are face up too, so the win is said in words as well.
                            const auto& won = player().activities().cardRewards[static_cast<std::size_t>(card)];
                            if (const ITEM_INFO* info = tables().item.getItem(won.itemId))
                                mCardTip->setText(tr("DAILYLOGIN_WON", info->name, won.count));
                        })}));
}

void CDialog_DailyLogin::HePai_Update() {
    mCardTip->setText(tr("DAILYLOGIN_CARD_TIP"));
    mGuang0->setVisible(false);
    mGuang1->setVisible(false);
    for (int i = 0; i < kCards; ++i) {
        Node& card = *mPaiBgNode[i];
        // The grown card returns to its size and place at once, without an animation; only the
        // turn itself is animated.
        card.stopAllActions();
        card.setScale(1);
        card.setPosition({cardHomeX_[i], cardHomeY_});
        Sprite& face = *mPaiZi[i];
        Sprite& back = *mbg[i];
        face.runAction(sequence({turn(0.3f, 0, -90), hide()}));
        back.setScale(0, 1);
        back.runAction(sequence({delay(0.3f), show(), turn(0.3f, -90, -90), call([this, i] {
                                     // All three cards take 0.6 seconds, so the end of the last
                                     // one stands for all and the state is set once.
                                     if (i == kCards - 1) state_ = CardState::Idle;
                                 })}));
    }
}

}  // namespace qiv
