/*
 * Lets the player pick a meridian point, read its price and gain, and buy its next level. Each
 * point draws itself from the player's levels and currency, while the dialog keeps which point is
 * selected and fills the description box. selected_ is an index into points_, not a channel id;
 * the id comes from the point's button and leads to the table entry. A purchase is sent to the
 * server and applied to the local player at once, and the notes posted after it make this dialog
 * and other observers redraw.
 */
#include "windows/heroes/CDialog_JingMai.h"

#include "configs/ConfigCenter.h"
#include "configs/GlobalConfig.h"
#include "engine/Action.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerChannel.h"
#include "network/requests/HeroRequests.h"
#include "services/Hints.h"
#include "services/SoundManager.h"
#include "ui/HelpButton.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/Format.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

/// An odd point stands at the right of the picture, so its description goes to the left of it.
constexpr float kOddPointShift = -260;

// The callers test the result for null and then leave the point or the description alone.
const CHANNEL_INFO* channelOf(int channelId) {
    return tables().channel.getChannelInfo(channelId);
}

/// The channel's level; 0 for an id beyond the player's list.
int levelOf(int channelId) {
    // std::ssize is signed, so the comparison with an int id stays a signed one.
    const auto& levels = player().channelLevels;
    return channelId >= 0 && channelId < std::ssize(levels) ? levels[channelId] : 0;
}

// The price of the next level, not of the one reached: at level 4 this asks for the price of level
// 5.
int priceOf(const CHANNEL_INFO& channel, int level) {
    return GlobalConfig::getChannelPrice(level + 1, channel.priceFactor);
}

void pulse(Sprite& glow, std::string_view frame) {
    glow.setPicture(frame);
    glow.setVisible(true);
    // update may call this while an earlier loop still runs. That loop is ended and the scale
    // reset, or two loops would work on one sprite and the new one would start from a size left
    // midway.
    glow.stopAllActions();
    glow.setScale(1);
    using namespace action;
    glow.runAction(forever(sequence({scaleTo(1.5f, 0.1f), scaleTo(0.01f, 1.0f)})));
}

void quench(Sprite& glow) {
    // The endless loop is stopped too, so it does not go on running on a hidden sprite.
    glow.stopAllActions();
    glow.setVisible(false);
}

}  // namespace

// Draws the point as locked, too dear or affordable, and lays the selected look over the last two.
// It reads the player afresh on each call, so it has to run again after a change of level,
// currency or selection.
void JingMai_::update() {
    const CHANNEL_INFO* channel = channelOf(channelId);
    if (!channel) return;
    const int level = levelOf(channelId);
    // With openLevel 20, a main hero of level 19 finds the point locked and one of level 20 finds
    // it open.
    const bool locked = player().mainHeroLevel() < channel->openLevel;
    mFeng->setVisible(locked);
    mUpArrow->setVisible(false);
    if (locked) {
        quench(*mEffect);
        // A locked point keeps the face it cannot be chosen with.
        mSelectedJM->setPicture("jmpoint_btn.png");
    } else if (player().channelCurrency < priceOf(*channel, level)) {
        mSelectedJM->setPicture("jmpoint_btn.png");
        quench(*mEffect);
    } else {
        mSelectedJM->setPicture("jmpoint_btndown.png");
        mUpArrow->setVisible(true);
        pulse(*mEffect, "green_effect.png");
    }
    // Comes last because it replaces the look set above. A selected point turns blue even when the
    // currency is short, but a locked one keeps its locked look although it can be tapped and
    // described.
    if (selected && !locked) {
        mSelectedJM->setPicture("jmpoint_enablebtn.png");
        pulse(*mEffect, "blue_effect.png");
        mUpArrow->setVisible(false);
    }
    // Level 0 shows no number at all.
    mGradeNum->setText(level != 0 ? std::to_string(level) : "");
}

void JingMai_::setSelected(bool isSelected) {
    // The new flag is stored before update reads it, and an unchanged flag costs no redraw and
    // leaves the glow's loop undisturbed.
    if (std::exchange(selected, isSelected) != isSelected) update();
}

Ref<CDialog> CDialog_JingMai::createDialog(int, int) {
    return CDialog_JingMai_Loader::load("UIRES/JingMai.ccbi");
}

void CDialog_JingMai::bind(LayoutBinder& layout) {
    layout.member("mJmHero", mJmHero);
    layout.member("mJingMaiName", mJingMaiName);
    layout.member("mLiLianValue", mLiLianValue);
    layout.member("mJingManInfo", mJingManInfo);
    layout.member("mNeedLiLian", mNeedLiLian);
    layout.member("mScrollView", mScrollView);
    layout.member("mLine", mLine);
    layout.member("mDescNode", mDescNode);
    layout.member("mUpgradeBtn", mUpgradeBtn);
    layout.member("mCloseBtn", mCloseBtn);
    for (int index = 0; JingMai_ & point : points_) {
        const auto name = [index](std::string_view pattern) { return LayoutBinder::numbered(pattern, index); };
        layout.member(name("mPointBtn%d"), point.mPointBtn);
        layout.member(name("mSelectedJM%d"), point.mSelectedJM);
        layout.member(name("mEffect%d"), point.mEffect);
        layout.member(name("mUpArrow%d"), point.mUpArrow);
        layout.member(name("mGradeNum%d"), point.mGradeNum);
        layout.member(name("mFeng%d"), point.mFeng);
        layout.member(name("mPointNode%d"), point.mPointNode);
        ++index;
    }
    layout.selector("OnClickCloseBtn", [this] {
        NewbieManager::sharedManager().nextStep(GuideUiId::MeridianClose);
        close();
    });
    layout.selector("OnClickUpGradeCallBack", this, &CDialog_JingMai::upgrade);
    layout.selector("OnClickJingMaiPointCallBack", this, &CDialog_JingMai::onClickPoint);
    bindHelpButton(layout, HelpTipId::JingMai);
}

void CDialog_JingMai::onLoaded() {
    // The tag holds the channel id, so the order of the points need not follow the ids. The ids
    // must be set before onEnter draws the points.
    for (JingMai_& point : points_) point.channelId = point.mPointBtn->tag();
}

void CDialog_JingMai::onEnter() {
    CDialog::onEnter();
    if (const CUserHero* hero = player().getMainHero()) {
        mJmHero->setPicture(formatText("images/hero/jingmaiicon/jm_hero%d.png", hero->heroId));
    }
    // No point is chosen on entering; updateDescription below then clears the flag of any point
    // still marked as selected.
    selected_ = -1;
    // The Ref member keeps mLine alive while it has no parent, so it can move from the layout into
    // the scroll view.
    mLine->removeFromParent(false);
    mLine->setPosition({0, 0});
    mScrollView->clearContent();
    mScrollView->addContent(mLine);
    // As wide as the view and as tall as the picture, so there is nothing to scroll sideways.
    mScrollView->setContainerSize({mScrollView->width(), mLine->height()});
    mScrollView->scrollToTop();
    mDescNode->setVisible(false);
    // This draws the points as well, through updatePoints.
    updateCurrency();
    updateDescription();
    NewbieManager& tutorial = NewbieManager::sharedManager();
    tutorial.registerUI(GuideUiId::MeridianUpgrade, *mUpgradeBtn);
    tutorial.registerUI(GuideUiId::MeridianClose, *mCloseBtn);
    // A higher main hero level can unlock points, so all of them are drawn again.
    observe(note::SELF_MAIN_HERO_LEVELUP, &CDialog_JingMai::updatePoints);
    observe(note::CURRENCY_CHANGE, &CDialog_JingMai::updateCurrency);
}

void CDialog_JingMai::onExit() {
    for (const GuideUiId step : {GuideUiId::MeridianPoint, GuideUiId::MeridianUpgrade, GuideUiId::MeridianClose}) {
        NewbieManager::sharedManager().closeStep(step);
    }
    CDialog::onExit();
}

void CDialog_JingMai::onTouchEnded(const Touch&) {
    // Only the box goes: selected_ and the blue face stay, and a tap on a point brings the box
    // back.
    mDescNode->setVisible(false);
}

void CDialog_JingMai::updatePoints() {
    for (JingMai_& point : points_) point.update();
}

void CDialog_JingMai::updateCurrency() {
    mLiLianValue->setText(formatText("%s %d", I18N::getMoneyName(4), player().channelCurrency));
    updatePoints();
}

void CDialog_JingMai::updateDescription() {
    NewbieManager& tutorial = NewbieManager::sharedManager();
    for (int index = 0; JingMai_ & point : points_) {
        // Run over all points, this leaves at most one selected, and none when selected_ is -1.
        point.setSelected(index == selected_);
        // The step names one point by its index, and only that point's button is offered to the
        // tutorial.
        if (tutorial.isCurrentStep(GuideUiId::MeridianPoint, index)) {
            tutorial.registerUI(GuideUiId::MeridianPoint, *point.mPointBtn);
        }
        ++index;
    }
    const CHANNEL_INFO* channel = selected_ >= 0 ? channelOf(points_[selected_].channelId) : nullptr;
    mDescNode->setVisible(channel != nullptr);
    if (!channel) return;
    const int level = levelOf(channel->id);
    mNeedLiLian->setText(tr("CHANNELS_INFO_UPMONEY") + std::to_string(priceOf(*channel, level)));
    mJingMaiName->setText(channel->name);
    // The channel id also names the attribute it raises. A gain of 5 at level 3 reads as +15.
    mJingManInfo->setText(formatText("[%s]+%d", BaseAttribs::getAttribName(channel->id), channel->attribGain * level));
}

void CDialog_JingMai::onClickPoint(Button& sender) {
    const auto found = std::ranges::find(points_, sender.tag(), &JingMai_::channelId);
    if (found == points_.end()) return;
    selected_ = static_cast<int>(found - points_.begin());
    const Vec2 at = found->mPointNode->position();
    // An odd point at x 400 puts the box at x 140, an even one at x 400.
    mDescNode->setPosition(selected_ % 2 == 0 ? at : at + Vec2(kOddPointShift, 0));
    updateDescription();
    NewbieManager& tutorial = NewbieManager::sharedManager();
    // Checked with the index, so a tap on a different point selects it but leaves the tutorial
    // waiting.
    if (tutorial.isCurrentStep(GuideUiId::MeridianPoint, selected_)) tutorial.nextStep(GuideUiId::MeridianPoint);
}

void CDialog_JingMai::upgrade() {
    if (selected_ < 0) return;
    JingMai_& point = points_[selected_];
    const CHANNEL_INFO* channel = channelOf(point.channelId);
    // levelOf answers 0 for an id past the end of the list, but the increment below would write
    // there, so the size is tested first.
    if (!channel || point.channelId >= std::ssize(player().channelLevels)) return;
    const int heroLevel = player().mainHeroLevel();
    const int level = levelOf(channel->id);
    const int price = priceOf(*channel, level);
    // The three checks run before anything is sent or changed, and the first that fails picks the
    // hint.
    if (!tables().channel.isOpen(channel->id, heroLevel)) return showHint("ERROR_CHANNELS_LOCKED");
    // A meridian can rise up to the main hero's level: with a hero of level 10, going from 9 to 10
    // is allowed and from 10 to 11 is refused.
    if (level >= heroLevel) return showHint("ERROR_CHANNELS_LIMIT");
    if (player().channelCurrency < price) return showHint("ERROR_CHANNELS_MONEY");

    CMessageHandlerCollection::CG_HERO_CHANNEL_UPGRADE_Generator(gameChannel(), channel->id);
    // No answer comes but the currency's; the price goes at once too, so that a quick second tap sees what is left.
    ++player().channelLevels[channel->id];
    player().channelCurrency -= price;
    // Needed here because the point is already selected, so setSelected in updateDescription would
    // not redraw it. It follows both changes above, which it reads.
    point.update();
    NewbieManager::sharedManager().nextStep(GuideUiId::MeridianUpgrade);
    updateDescription();
    // The smaller amount may put other points out of reach, so the observers redraw all of them.
    post(note::CURRENCY_CHANGE);
    playEffectOnce(*point.mGradeNum, "spirit_active_ani", point.mGradeNum->contentSize().center());
    SoundManager::sharedManager().playEffect(Sound::ChannelUpgrade);
    // The attributes are raised before the note goes out, so that its observers read the new
    // values.
    player().increaseHerosAttri(channel->id, channel->attribGain);
    post(note::SELF_HERO_LIST_CHANGE);
}

}  // namespace qiv
