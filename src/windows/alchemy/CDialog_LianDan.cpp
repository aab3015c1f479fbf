/*
 * Runs the furnace window, for the player's own furnaces or a friend's, and two small panels that
 * go with it. One layout serves both cases: `isSelf` decides which controls show and whether a
 * furnace answers touches. The state lives in the player's alchemy model; the window sends
 * requests, redraws when a change is announced, and moves its countdowns with a one-second timer.
 * A touch on an own empty furnace opens the pill-type panel, which closes itself and passes the
 * furnace's index to the next dialog.
 */
#include "windows/alchemy/CDialog_LianDan.h"

#include <algorithm>

#include "configs/ConfigCenter.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "network/requests/AlchemyRequests.h"
#include "services/Hints.h"
#include "services/TimeManager.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/Countdown.h"
#include "ui/HelpButton.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// The key that ties `schedule` in `onEnter` to `unschedule` in `onExit`; both must use the same
// one.
constexpr std::string_view kTimer = "furnaces";
/// Where the effects stand on a furnace's picture: over its mouth.
constexpr Vec2 kEffectOffset{-6, 10};
/// Furnace levels are looked for below this; every furnace is far below it.
constexpr int kLevelCeiling = 10;

// Holds the player's own furnaces as well as those of the user being viewed, so both cases go
// through it.
CUserAlchemyManager& alchemy() {
    return player().alchemy();
}

// An end time of 0 means finished only while a pill is present; an empty furnace is not done.
bool isDone(const AlchemyTripod& stove) {
    return stove.pillType > AlchemyTripod::kNoPill && stove.pillEnd == 0;
}

/// The lowest level among the open furnaces, or `kLevelCeiling` when none is open.
int lowestOpenLevel() {
    int lowest = kLevelCeiling;
    for (const AlchemyTripod& stove : alchemy().ownStoves) {
        if (stove.level > 0) lowest = std::min(lowest, stove.level);
    }
    return lowest;
}

// In the furnace's own coordinates, as the effect becomes its child: a picture of 100 by 80 has
// its centre at (50, 40), so the effect goes to (44, 50).
Vec2 effectPlace(const Sprite& stove) {
    return stove.contentSize().center() + kEffectOffset;
}

// Creates the animation on first use and afterwards moves the same one, so repeated redraws do not
// pile up effects on a furnace. The caller still has to start it.
BitmapAnimation& effectOn(Sprite& stove, Ref<BitmapAnimation>& effect) {
    if (!effect) effect = BitmapAnimation::create();
    effect->removeFromParent();
    effect->setPosition(effectPlace(stove));
    stove.addChild(effect);
    return *effect;
}

// Takes the effect off the screen but keeps it in its slot, ready for `effectOn` to use again.
void removeEffect(Ref<BitmapAnimation>& effect) {
    if (effect) effect->removeFromParent();
}

}  // namespace

Ref<CDialog> CDialog_LianDan::createDialog(int fromFriends, int) {
    const auto window = CDialog_LianDan_Loader::load("UIRES/LianDan.ccbi");
    // The loader hands back a general window, so the cast finds this class before the flag is set;
    // if it fails, the window is returned without the flag.
    if (auto* furnace = dynamic_cast<CDialog_LianDan*>(window.get())) furnace->returnToFriends_ = fromFriends > 0;
    return window;
}

void CDialog_LianDan::bind(LayoutBinder& layout) {
    layout.member("mTodayEvent", mTodayEvent);
    layout.member("mCountDown", mCountDown);
    layout.member("mFireCount", mFireCount);
    layout.member("mUpGrade", mUpGrade);
    layout.member("mBuyFire", mBuyFire);
    layout.member("mOpenBtn", mOpenBtn);
    layout.member("mFriendName", mFriendName);
    // The names in the layout carry the furnace's index from 0, such as "mNode0" and "stove0", so
    // the order of `stoves_` is the order in the layout.
    for (int index = 0; Stove & stove : stoves_) {
        layout.member(formatText("mNode%d", index), stove.holder);
        layout.member(formatText("stove%d", index), stove.sprite);
        layout.member(formatText("mCdTime%d", index), stove.cdTime);
        layout.member(formatText("mRemainingTime%d", index), stove.remainingTime);
        layout.member(formatText("mAddChaiBtn%d", index), stove.addWood);
        layout.member(formatText("mTouDanBtn%d", index), stove.steal);
        ++index;
    }
    layout.selector("OnClickCloseBtn", [this] {
        if (returnToFriends_) CDialogManager::getInstance().openDialog(DialogTypeId::Friend);
        close();
    });
    layout.selector("OnClickUpGradeBtnCallBack", this, &CDialog_LianDan::offerUpgrade);
    layout.selector("OnClickBuyFireBtnCallBack", this, &CDialog_LianDan::offerFire);
    layout.selector("OnClickOpenBtnCallBack", this, &CDialog_LianDan::offerOpening);
    // The button's tag tells which furnace was meant. The request carries the index stored in the
    // model, and nothing is sent when there is no such furnace.
    layout.selector("OnClickAddChaiBtnCallBack", [](Button& sender) {
        if (const AlchemyTripod* stove = alchemy().viewedStove(sender.tag())) {
            CMessageHandlerCollection::CG_ALCHEMY_ADD_WOOD_Generator(gameChannel(), alchemy().viewedUserCode,
                                                                     stove->index);
        }
    });
    layout.selector("OnClickTouDanBtnCallBack", [](Button& sender) {
        if (const AlchemyTripod* stove = alchemy().viewedStove(sender.tag())) {
            CMessageHandlerCollection::CG_ALCHEMY_STEAL_Generator(gameChannel(), alchemy().viewedUserCode,
                                                                  stove->index);
        }
    });
    bindHelpButton(layout, HelpTipId::LianDan);
}

void CDialog_LianDan::onEnter() {
    CDialog::onEnter();
    mOpenBtn->setVisible(false);
    mFriendName->setVisible(false);
    // Hides whatever the layout shows by default until there is data for it. The casts give the
    // list a single pointer type.
    for (Stove& stove : stoves_) {
        for (Node* node : {static_cast<Node*>(stove.sprite.get()), static_cast<Node*>(stove.remainingTime.get()),
                           static_cast<Node*>(stove.cdTime.get()), static_cast<Node*>(stove.addWood.get()),
                           static_cast<Node*>(stove.steal.get())}) {
            node->setVisible(false);
        }
        // -1 marks a furnace as not drawn yet, so that `drawStove` takes its first level as given
        // and plays no upgrade effect.
        stove.drawnLevel = -1;
    }
    // Shows what the model already holds, without waiting for the server. `onVIPChange` comes
    // second, so for own furnaces its decision about the upgrade key stands until the next change.
    onUpdateAlchemyState();
    onVIPChange();
    observe(note::ALCHEMY_STATE_CHANGE, &CDialog_LianDan::onUpdateAlchemyState);
    observe(note::ALCHEMY_STOVE_STATE_CHANGE, &CDialog_LianDan::onUpdateStoveState);
    observe(note::VIP_CHANGE, &CDialog_LianDan::onVIPChange);
    // Sent after the observers are in place, so that the changes the answer brings are not missed.
    CMessageHandlerCollection::CG_ALCHEMY_STATE_Generator(gameChannel(), alchemy().viewedUserCode);
    schedule(kTimer, 1.0f, [this](float interval) { onUpdateTime(interval); });
}

void CDialog_LianDan::onExit() {
    unschedule(kTimer);
    NewbieManager& tutorial = NewbieManager::sharedManager();
    // These tutorial steps point at parts of this window and its dialogs, so they are closed along
    // with it.
    for (const GuideUiId step :
         {GuideUiId::AlchemyStove, GuideUiId::AlchemyClose, GuideUiId::AlchemyExpPill, GuideUiId::AlchemyBrew}) {
        tutorial.closeStep(step);
    }
    CDialog::onExit();
}

// Sets the controls for an own or a friend's view first and then narrows them down. The order
// matters: `updateFireCount` and the test on the levels may hide again what the loop has just
// shown.
void CDialog_LianDan::onUpdateAlchemyState() {
    const bool own = alchemy().isSelf();
    for (Node* node : {static_cast<Node*>(mUpGrade.get()), static_cast<Node*>(mBuyFire.get()),
                       static_cast<Node*>(mFireCount.get()), static_cast<Node*>(mCountDown.get())}) {
        node->setVisible(own);
    }
    mFriendName->setVisible(!own);
    if (own) {
        const auto& stoves = alchemy().ownStoves;
        const int levels = tables().alchemy.getMaxStoveLevel();
        // No upgrade is offered while a furnace is still closed, or once all have reached the
        // highest level in the tables.
        if (std::ranges::any_of(stoves, [](const AlchemyTripod& stove) { return stove.level <= 0; }) ||
            std::ranges::all_of(stoves, [levels](const AlchemyTripod& stove) { return stove.level >= levels; })) {
            mUpGrade->setVisible(false);
        }
        updateFireCount();
    } else {
        mFriendName->setText(alchemy().viewedUserName);
        updateVisitButtons();
    }
    updateRemainCount();
}

void CDialog_LianDan::onVIPChange() {
    if (!alchemy().isSelf()) return;
    // The VIP level caps the furnaces. With a cap of 3, levels 3 and 2 leave room for an upgrade,
    // while 3 and 3 do not. With no furnace open, `lowestOpenLevel` gives 10, which hides the key
    // under any lower cap.
    const int maxLevel = tables().vip.getCurrentVIP(player().vipLevel).tripodMaxLevel;
    constexpr int kFirstUpgradableLevel = 2;
    mUpGrade->setVisible(maxLevel >= kFirstUpgradableLevel && lowestOpenLevel() < maxLevel);
}

void CDialog_LianDan::updateFireCount() {
    mFireCount->setText(formatText("%s%d", tr("ALCHEMY_PANEL_FIRECOUNT"), alchemy().fireCount));
    // With the fire at its maximum there is no refill to count down to.
    mCountDown->setVisible(alchemy().fireCount < tables().alchemy.settings().maxFire);
}

// Fills one translated text with both numbers, steals first, so every translation has to take them
// in that order.
void CDialog_LianDan::updateRemainCount() {
    mTodayEvent->setText(tr("ALCHEMY_PANEL_STEAL_ADD_COUNT", alchemy().stealsLeft, alchemy().addWoodLeft));
}

void CDialog_LianDan::updateVisitButtons() {
    for (int index = 0; index < kStoves; ++index) {
        const AlchemyTripod& stove = alchemy().viewedStoves[index];
        stoves_[index].addWood->setVisible(stove.canAddFire());
        stoves_[index].steal->setVisible(stove.canSteal());
        // One label serves both waiting times; `onUpdateTime` decides which of the two it shows.
        stoves_[index].cdTime->setVisible(stove.canAddFireCD() || stove.canStealCD());
    }
}

// The payload is the index of the furnace that changed. Only that one is redrawn, but the key for
// opening a furnace is placed anew each time, since the change may have opened the one it stood
// on.
void CDialog_LianDan::onUpdateStoveState(const Payload& payload) {
    const int index = payload.integer();
    if (index < 0 || index >= kStoves) return;
    mOpenBtn->setVisible(false);
    if (alchemy().isSelf()) {
        const auto& stoves = alchemy().ownStoves;
        const auto closed = std::ranges::find_if(stoves, [](const AlchemyTripod& stove) { return stove.level == 0; });
        if (closed != stoves.end()) {
            // Kept for `offerOpening`, which looks up the price by this index.
            openIndex_ = static_cast<int>(closed - stoves.begin());
            // There is a single key for all furnaces; it leaves its old holder before it joins
            // that of the first closed one.
            mOpenBtn->removeFromParent();
            Node& holder = *stoves_[openIndex_].holder;
            holder.addChild(mOpenBtn);
            mOpenBtn->setPosition(holder.contentSize().center());
            mOpenBtn->setVisible(true);
        }
    } else {
        updateVisitButtons();
        updateRemainCount();
    }
    drawStove(index);
}

// Brings one furnace's picture, effects and label into line with the model. It may run any number
// of times: the effects are reused, and the upgrade effect plays only when the level differs from
// the one drawn last.
void CDialog_LianDan::drawStove(int index) {
    const AlchemyTripod& model = alchemy().shownStoves()[index];
    Stove& stove = stoves_[index];
    if (model.level <= 0) {
        stove.sprite->setVisible(false);
        // Remembering the 0 makes a later opening count as a change of level, so it gets the
        // upgrade effect too.
        stove.drawnLevel = model.level;
        return;
    }
    stove.sprite->setVisible(true);
    // Pictures count from 0 and levels from 1: level 1 uses "ld_stove0.png". A level above the
    // tables' maximum uses the last picture.
    stove.sprite->setPicture(
        formatText("ld_stove%d.png", std::min(model.level, tables().alchemy.getMaxStoveLevel()) - 1));
    if (stove.drawnLevel == -1) stove.drawnLevel = model.level;
    if (stove.drawnLevel != model.level) {
        showUpgradeAni(*stove.sprite);
        stove.drawnLevel = model.level;
    }
    if (model.pillType == AlchemyTripod::kNoPill) {
        removeEffect(stove.progress);
        removeEffect(stove.finish);
        stove.remainingTime->setVisible(false);
        return;
    }
    const std::string progress = formatText("alchemy_progress_%d_ani", model.pillType);
    // The progress effect goes on under a finished pill; the finish effect is added on top of it.
    effectOn(*stove.sprite, stove.progress).playEffect(progress, true);
    if (isDone(model)) {
        effectOn(*stove.sprite, stove.finish).playEffect(formatText("alchemy_finish_%d_ani", model.pillType), true);
        stove.remainingTime->setVisible(false);
    } else {
        removeEffect(stove.finish);
        stove.remainingTime->setVisible(true);
        // The time takes the place of "%s". Setting the label here spares it from standing stale
        // until the next tick of the timer.
        showTimeLeft(*stove.remainingTime, model.pillEnd, "%s" + tr("ALCHEMY_TRIPOD_DRUG_CD"));
    }
}

// All furnaces share one slot: an upgrade on a second furnace while the first still plays moves
// the animation there.
void CDialog_LianDan::showUpgradeAni(Sprite& stove) {
    BitmapAnimation& effect = effectOn(stove, upgradeEffect_);
    effect.setCallback([this](Node& played) {
        played.removeFromParent();
        // With the slot empty, `effectOn` creates a new animation for the next upgrade.
        upgradeEffect_ = nullptr;
    });
    effect.playEffect("alchemy_upgrade_ani", false);
}

// Rewrites label texts only and leaves showing and hiding to the other methods. An end time of 0
// means there is nothing to count down.
void CDialog_LianDan::onUpdateTime(float) {
    const bool own = alchemy().isSelf();
    if (own && alchemy().fireRefillEnd > 0) {
        showTimeLeft(*mCountDown, alchemy().fireRefillEnd, tr("ALCHEMY_PANEL_FIRECD") + "%s");
    }
    for (int index = 0; index < kStoves; ++index) {
        const AlchemyTripod& model = alchemy().shownStoves()[index];
        Stove& stove = stoves_[index];
        if (model.pillEnd > 0) {
            showTimeLeft(*stove.remainingTime, model.pillEnd, "%s" + tr("ALCHEMY_TRIPOD_DRUG_CD"));
        }
        if (own) continue;
        // The wait for adding wood takes precedence when both apply, as they share the label.
        if (model.canAddFireCD()) {
            showTimeLeft(*stove.cdTime, model.firewoodCdEnd, "%s" + tr("ALCHEMY_TRIPOD_ADDCHAI_CD"));
        } else if (model.canStealCD()) {
            showTimeLeft(*stove.cdTime, model.protectEnd, "%s" + tr("ALCHEMY_TRIPOD_STEALDAN_CD"));
        }
    }
}

bool CDialog_LianDan::onTouchBegan(const Touch& touch) {
    if (!CDialog::onTouchBegan(touch)) return false;
    for (int index = 0; index < kStoves; ++index) {
        const Sprite& sprite = *stoves_[index].sprite;
        if (!sprite.isVisible() || !sprite.parent()) continue;
        // The bounding box is in the parent's coordinates, so the touch is converted to those and
        // not to the sprite's own.
        if (!sprite.boundingBox().contains(sprite.parent()->convertToNode(touch.location))) continue;
        onClickStove(index);
        return true;
    }
    // A touch beside the furnaces is claimed as well, once the base class has accepted it.
    return true;
}

// What a touch does depends on the furnace: an empty one opens the choice of pill, a finished one
// is harvested at once, and one still brewing offers to finish now for a price.
void CDialog_LianDan::onClickStove(int index) {
    if (!alchemy().isSelf()) return;  // a friend's furnace only answers its buttons
    const AlchemyTripod& stove = alchemy().ownStoves[index];
    if (stove.pillType == AlchemyTripod::kNoPill) {
        NewbieManager::sharedManager().nextStep(GuideUiId::AlchemyStove);
        return CPanelManager::getInstance().openLianDanType_Panel(index);
    }
    if (isDone(stove)) return (void)CMessageHandlerCollection::CG_ALCHEMY_REAP_Generator(gameChannel(), index);
    // The price follows from the time left at the moment of the touch, not at the moment of the
    // answer.
    const int left = TimeManager::sharedManager().getTimeLeft(stove.pillEnd);
    confirmThen(*this, tr("ALCHEMY_DIRECT_FINISH", tables().alchemy.getDrugCDCost(left)),
                [index] { CMessageHandlerCollection::CG_ALCHEMY_FLUSH_Generator(gameChannel(), index); });
}

// Sends the same request as `offerUpgrade`. It names no furnace; `openIndex_` only serves to find
// the price shown.
void CDialog_LianDan::offerOpening() {
    confirmThen(*this, tr("ALCHEMY_ACTIVE", tables().alchemy.getOpenStovePrice(openIndex_)),
                [] { CMessageHandlerCollection::CG_ALCHEMY_STOVE_UPGRADE_Generator(gameChannel()); });
}

// Quotes the price for the lowest level among the open furnaces: with levels 3, 2 and 0, that of
// level 2. When none is open, no furnace matches the ceiling value and nothing is asked.
void CDialog_LianDan::offerUpgrade() {
    const int lowest = lowestOpenLevel();
    const auto& stoves = alchemy().ownStoves;
    const bool offered =
        std::ranges::any_of(stoves, [lowest](const AlchemyTripod& stove) { return stove.level == lowest; });
    const STOVE_INFO* row = tables().alchemy.getStoveInfo(lowest);
    // The row is missing when the tables know no such level; the test must precede the use of its
    // price.
    if (!offered || !row) return;
    confirmThen(*this, tr("ALCHEMY_UPGRADE", row->upgradePrice),
                [] { CMessageHandlerCollection::CG_ALCHEMY_STOVE_UPGRADE_Generator(gameChannel()); });
}

// Checks the VIP limit on purchases before the store of fire, so a player who has reached both
// sees the first hint.
void CDialog_LianDan::offerFire() {
    if (alchemy().fireBought >= tables().vip.getCurrentVIP(player().vipLevel).buyFireCount) {
        return showHint("ALCHEMY_PANEL_BUY_FIREMAX");
    }
    if (alchemy().fireCount >= tables().alchemy.settings().maxFire) return showHint("ALCHEMY_PANEL_FIREMAX");
    // The price depends on how many have been bought already.
    confirmThen(*this, tr("ALCHEMY_BUY_FIRE", tables().alchemy.getBuyFirePrice(alchemy().fireBought)),
                [] { CMessageHandlerCollection::CG_ALCHEMY_FIRE_BUY_Generator(gameChannel()); });
}

Ref<CPanel> CLianDanType_Panel::createPanel() {
    return CLianDanType_Panel_Loader::load("UIRES/LianDanType_Panel.ccbi");
}

void CLianDanType_Panel::bind(LayoutBinder& layout) {
    layout.member("mExpIcon", mExpIcon);
    layout.member("mCoinIcon", mCoinIcon);
    layout.member("mExpBtn", mExpBtn);
    layout.member("mCoinBtn", mCoinBtn);
    layout.selector("OnClickExpBtnCallBack", [this] {
        // Copied first, so that nothing is read from the panel after it has been closed.
        const int stove = stove_;
        close();
        CDialogManager::getInstance().openDialog(DialogTypeId::LianDanItem, stove, AlchemyTripod::kExpPill);
    });
    layout.selector("OnClickCoinBtnCallBack", this, &CLianDanType_Panel::chooseCoinPill);
}

void CLianDanType_Panel::chooseCoinPill() {
    if (alchemy().fireCount == 0) return showHint("ALCHEMY_FIRELESS");
    const int limit = NewbieManager::sharedManager().getUILevelLimit(GuideUiId::AlchemyCopperPill);
    const CUserHero* main = player().getMainHero();
    // A limit of 0 or less means none, and without a main hero the level is not checked.
    if (limit > 0 && main && main->level < limit) return showHint("ALCHEMY_COPPERDRUG_LEVELLIMIT", limit);
    const int stove = stove_;
    // Closes only after every check has passed; a refusal leaves the panel open for another
    // choice.
    close();
    CDialogManager::getInstance().openDialog(DialogTypeId::LianDanItem, stove, AlchemyTripod::kCoinPill);
}

Ref<CPanel> CLianDanInfo_Panel::createPanel() {
    return CLianDanInfo_Panel_Loader::load("UIRES/LianDanInfo_Panel.ccbi");
}

void CLianDanInfo_Panel::bind(LayoutBinder& layout) {
    layout.member("mItenName", mItenName);
    layout.member("mSuoshu", mSuoshu);
    layout.member("mShuohuo", mShuohuo);
    layout.member("mBeiTou", mBeiTou);
    layout.member("mSunShi", mSunShi);
    layout.member("mGetHuaFei", mGetHuaFei);
    layout.member("mOwnButtons", mOwnButtons);
    layout.member("mVisitButtons", mVisitButtons);
    for (const std::string_view selector :
         {"OnClickShouHuoBtnCallBack", "OnClickAddWoodBtnCallBack", "OnClickTouDanBtnCallBack"}) {
        layout.selector(selector, [this] { close(); });
    }
}

void CLianDanInfo_Panel::setLianDanInfo(int /*stove*/, bool visiting) {
    constexpr int kExample = 10000;
    mSuoshu->setText(formatText("%s%d", tr("LIANDAN_INFO_SUOSHU"), kExample));
    mShuohuo->setText(formatText("%s%d", tr("LIANDAN_INFO_SHOUHUO"), kExample));
    mBeiTou->setText(formatText("%s%d", tr("LIANDAN_INFO_BEITOU"), kExample));
    mSunShi->setText(formatText("%s%d", tr("LIANDAN_INFO_SHUNSHI"), kExample));
    mGetHuaFei->setText(formatText("%s%d%s", tr("LIANDAN_INFO_HUAFEI"), kExample, tr("LIANDAN_INFO_ZHIJIESHOUHUO")));
    // Exactly one of the two groups of buttons shows, depending on whose furnace it is.
    mOwnButtons->setVisible(!visiting);
    mVisitButtons->setVisible(visiting);
}

}  // namespace qiv
