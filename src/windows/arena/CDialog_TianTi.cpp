/*
 * Shows the arena ladder: a staircase of rivals, the player's own standing, the cool-down before
 * the next fight and a ticker of past fights. The data lives in the player's tournament manager;
 * onLoaded and onEnter request it, and the notices observed in onEnter trigger the redraws. Each
 * staircase figure keeps only a slot number and looks up its rival by it, both when drawn and when
 * tapped. A scheduled tick drifts the clouds and also keeps the countdown text current.
 */
#include "windows/arena/CDialog_TianTi.h"

#include <cmath>

#include "configs/ConfigCenter.h"
#include "engine/Director.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTournamentManager.h"
#include "network/GameServerChannel.h"
#include "network/HttpManager.h"
#include "network/requests/ArenaRequests.h"
#include "services/Hints.h"
#include "services/TimeManager.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/HelpButton.h"
#include "util/Format.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr int kMostFights = 100;
constexpr float kTickerMargin = 10;
// Distance added at each call of CloudMove, one entry per cloud; the different steps make the
// clouds drift apart.
constexpr std::array<float, 2> kCloudSteps{1.0f, 1.5f};
constexpr std::string_view kClouds = "clouds";
constexpr const char* kTickerLine = "<font size=20 color=#ff0fff>%s</font>";

CUserTournamentManager& arena() {
    return player().tournament();
}

/// The screen that the window covers.
Size screen() {
    // Adding the origin to the visible size gives the coordinates of the right and top edges: an
    // origin of 20 and a width of 960 put the right edge at 980.
    const Vec2 origin = director().visibleOrigin();
    const Size visible = director().visibleSize();
    return {visible.width + origin.x, visible.height + origin.y};
}

}  // namespace

Ref<CDialog> CDialog_TianTi::createDialog(int, int) {
    return CDialog_TianTi_Loader::load("UIRES/TianTi.ccbi");
}

void CDialog_TianTi::bind(LayoutBinder& layout) {
    layout.member("mHelpTipBtn", mHelpTipBtn);
    layout.member("mRandNode", mRandNode);
    layout.member("mFightCountNode", mFightCountNode);
    layout.member("mTipInfo", mTipInfo);
    layout.member("mWinNum", mWinNum);
    layout.member("mNextWarTime", mNextWarTime);
    layout.member("mNextWarCaption", mNextWarCaption);
    layout.member("mClearCdBtn", mClearCdBtn);
    layout.member("mLeaveBtn", mLeaveBtn);
    layout.member("mScrollView", mScrollView);
    layout.member("mTipNode", mTipNode);
    layout.selector("OnClickLeaveBtnCallBack", [] { CDialogManager::getInstance().closeDialog(DialogTypeId::TianTi); });
    layout.selector("OnClickClearCdBtnCallBack", [this] { OnClickClearCdBtnCallBack(); });
    layout.selector("OnClickViewXianBtnCallBack",
                    [] { CDialogManager::getInstance().toggleDialog(DialogTypeId::TianTiRank); });
    layout.selector("OnClickFlushFightNumCallBack", [this] { OnClickFlushFightNumCallBack(); });
    bindHelpButton(layout, HelpTipId::TianTi);
}

// Builds the parts that last as long as the window; the values in them are filled in by the
// onUpdate methods.
void CDialog_TianTi::onLoaded() {
    const Size size = screen();
    mScrollView->clearContent();

    frameCache().addSheet("UIRES/ccbResources/logon.plist");
    for (std::size_t i = 0; i < clouds_.size(); ++i) {
        clouds_[i] = add<Sprite>();
        // The cast is needed because %d expects an int, not a size_t.
        clouds_[i]->setPicture(formatText("dl_cloud%d.png", static_cast<int>(i)));
        clouds_[i]->setAnchor({0, i == 0 ? 0.0f : 0.5f});
        // Both start one full width left of the screen and drift in: the first along the bottom
        // edge, the second at 30 percent of the height.
        clouds_[i]->setPosition({-clouds_[i]->width(), i == 0 ? 0.0f : size.height * 0.3f});
    }

    rank_ = mRandNode->add<AtlasLabel>("", "images/fonts/tianti_number.plist");
    rank_->setAnchor({0.5f, 0.5f});
    rank_->setPosition(mRandNode->contentSize().center());
    fightsLeft_ = mFightCountNode->add<AtlasLabel>("", "images/fonts/tianti_number.plist");
    fightsLeft_->setAnchor({0.5f, 0.5f});
    fightsLeft_->setPosition(mFightCountNode->contentSize().center());

    // A staircase rising to the right: the best-ranked stands at the top.
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        figures_[i] = CDialog_TianTiItem_Loader::load("UIRES/TianTiItem.ccbi");
        // A figure that fails to load leaves its step empty, so later loops must test for null.
        if (!figures_[i]) continue;
        const auto step = static_cast<float>(i);
        // On a screen of 1000 by 500, figure 0 stands at (100, 0) and figure 2 at (400, 92).
        figures_[i]->setPosition({size.width * 0.1f + size.width * 0.15f * step, size.height * 0.092f * step});
        addChild(figures_[i]);
    }

    const Size leave = mLeaveBtn->contentSize();
    mLeaveBtn->setPosition({size.width - leave.width / 2 - leave.height / 2, size.height - leave.height});
    mHelpTipBtn->setPosition({mHelpTipBtn->position().x, size.height - leave.height});

    // Sent from here, not from onEnter; until the reply arrives, onEnter draws what the manager
    // already holds.
    CMessageHandlerCollection::CG_TOURNAMENT_INFO_Generator(gameChannel());
}

void CDialog_TianTi::onEnter() {
    CDialog::onEnter();
    // Shows the stored data first, since the notices observed below only announce later changes.
    onUpdateUserlist();
    onUpdateSelfinfo();
    onUpdateFightTime();
    OnUpdateTipInfoList();
    observe(note::TOURNAMENT_SELF_CHANGE, &CDialog_TianTi::onUpdateSelfinfo);
    observe(note::TOURNAMENT_USERLIST_CHANGE, &CDialog_TianTi::onUpdateUserlist);
    observe(note::TOURNAMENT_FIGHTTIME_CHANGE, &CDialog_TianTi::onUpdateFightTime);
    observe(note::TOURNAMENT_HISTORY_CHANGE, &CDialog_TianTi::OnUpdateTipInfoList);
    // The elapsed time is ignored, so the drift is measured per call and not per second.
    schedule(kClouds, 0, [this](float) { CloudMove(); });
    HttpManager::sharedManager().requestArenaHistory();
}

void CDialog_TianTi::onUpdateSelfinfo() {
    // The cool-down may have come with the same reply, and its own notice may never follow.
    onUpdateFightTime();
    rank_->setText(formatText("%d", arena().ownRank));
    fightsLeft_->setText(formatText("%d", arena().fightsLeft));
    mWinNum->setText(formatText("%d", arena().winCount));
}

void CDialog_TianTi::onUpdateUserlist() {
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        // Filled in reverse, because rankOrder starts with the best and the top step is the last
        // figure. With five figures, figure 0 takes entry 4 and figure 4 takes entry 0.
        if (figures_[i]) figures_[i]->setUserInfo(arena().rankOrder[figures_.size() - 1 - i]);
    }
}

void CDialog_TianTi::onUpdateFightTime() {
    // An end time of 0 stands for no cool-down. Only visibility and caption are set here; the
    // remaining time itself is written by CloudMove.
    const bool waiting = arena().fightCdEnd > 0;
    mNextWarTime->setVisible(waiting);
    // With no wait to clear the button would only offer a price for nothing.
    mClearCdBtn->setVisible(waiting);
    mNextWarCaption->setText(tr(waiting ? "TIANTI_NEXT_FIGHT" : "TIANTI_FIGHT_READY"));
}

void CDialog_TianTi::CloudMove() {
    const float right = screen().width;
    for (std::size_t i = 0; i < clouds_.size(); ++i) {
        Sprite& cloud = *clouds_[i];
        float x = cloud.position().x;
        // A cloud whose next step would pass the right edge starts again beyond the left one. With
        // an edge at 980, a width of 200 and a step of 1, a cloud at 980 moves to -199.
        if (x + kCloudSteps[i] > right) x = -cloud.width();
        cloud.setPosition({x + kCloudSteps[i], cloud.position().y});
    }
    if (arena().fightCdEnd > 0) {
        const TimeManager& clock = TimeManager::sharedManager();
        mNextWarTime->setText(TimeManager::getTimeLeftStr(clock.getTimeLeft(arena().fightCdEnd)));
    }
}

// Rebuilds the whole ticker from the history. The used height, the scroll content and the list of
// lines must be reset together, as addTipInfoPanel places each line by what the earlier ones left.
void CDialog_TianTi::OnUpdateTipInfoList() {
    used_ = kTickerMargin;
    mScrollView->clearContent();
    lines_.clear();
    for (const TournamentHistory& entry : arena().history)
        addTipInfoPanel(formatText(kTickerLine, entry.getRichText()));
}

// Appends one line as the newest. used_ holds the margin plus the heights of all lines kept, and
// positions are measured upwards from the bottom.
void CDialog_TianTi::addTipInfoPanel(const std::string& text) {
    const Size tip = mTipNode->contentSize();
    // The text wraps within the ticker less a margin on both sides: a width of 300 leaves 280.
    auto line = HtmlParser::createParserHtml(text, static_cast<int>(tip.width - 2 * kTickerMargin));
    const float height = std::ceil(line->getHtmlParserHeight());
    if (lines_.size() == kTickerLines) {
        // Full: the oldest goes, the rest climb by the new line's height and it takes the bottom.
        used_ += height - std::ceil(lines_.front()->getHtmlParserHeight());
        lines_.front()->removeFromParent();
        lines_.pop_front();
        for (const Ref<HtmlParser>& older : lines_) older->setPosition(older->position() + Vec2(0, height));
        line->setPosition({kTickerMargin, height});
        lines_.push_back(line);
        mScrollView->addContent(line);
    } else {
        // Listed before it is placed, so that the restacking loop below includes it.
        lines_.push_back(line);
        mScrollView->addContent(line);
        // With a ticker 100 high and lines of 30, used_ starts at 10: the first line goes to 90
        // and the second to 60. The third would need exactly 100, which is no longer less than the
        // height, so the lines are restacked from the bottom at 30, 60 and 90.
        if (tip.height > used_ + height) {
            // Lines fill the ticker from the top down while there is room; each runs down from its origin.
            line->setPosition({kTickerMargin, tip.height - used_});
        } else {
            // Then they stand on the bottom, the newest lowest.
            float top = 0;
            // Runs from newest to oldest, adding up heights, so that each line's origin lies at
            // its own top edge.
            for (auto older = lines_.rbegin(); older != lines_.rend(); ++older) {
                top += std::ceil((*older)->getHtmlParserHeight());
                (*older)->setPosition({kTickerMargin, top});
            }
        }
        used_ += height;
    }
    // The container is never lower than the ticker, so a short history still has the full height
    // to hang from.
    mScrollView->setContainerSize({mScrollView->containerSize().width, std::max(tip.height, used_)});
    // Offset 0 shows the bottom of the content, where the newest line stands.
    if (used_ >= tip.height) mScrollView->setContentOffset({0, 0});
}

void CDialog_TianTi::OnClickClearCdBtnCallBack() {
    const int seconds = TimeManager::sharedManager().getTimeLeft(arena().fightCdEnd);
    // Nothing is left to clear, so no question is asked.
    if (seconds <= 0) return;
    // The price is worked out from the seconds left when the question opens and is not updated
    // while it stays open.
    confirmThen(*this, tr("TOURNAMENT_CLEARCD_NOW", TournamentConfig::getFightCDCost(seconds)), [] {
        // A wait that ran out while the question was open leaves nothing to pay for.
        if (TimeManager::sharedManager().getTimeLeft(arena().fightCdEnd) <= 0) return;
        CMessageHandlerCollection::CG_TOURNAMENT_CLEAR_CD_Generator(gameChannel());
    });
}

void CDialog_TianTi::OnClickFlushFightNumCallBack() {
    // At 100 remaining fights or more, the purchase is refused here and no request is sent.
    if (arena().fightsLeft >= kMostFights) return showHint("ERROR_TOURNAMENT_BUY_FIGHT1");
    CMessageHandlerCollection::CG_TOURNAMENT_BUY_FIGHT_NUM_Generator(gameChannel());
}

void CDialog_TianTiItem::bind(LayoutBinder& layout) {
    layout.member("mHeroName", mHeroName);
    layout.member("mHeroLevel", mHeroLevel);
    layout.member("mHeroRanking", mHeroRanking);
    layout.member("mHeroReward", mHeroReward);
    layout.member("mItemBtn", mItemBtn);
    layout.member("mHeroImage", mHeroImage);
    layout.selector("OnClickItemBtnCallBack", [this] { OnClickItemBtnCallBack(); });
}

void CDialog_TianTiItem::onLoaded() {
    // Made once and reused for whichever rival the slot shows later; it stands at the middle of
    // the image's bottom edge.
    figure_ = mHeroImage->add<BitmapAnimation_New>();
    figure_->setPosition({mHeroImage->width() / 2, 0});
}

// Empties the step for a slot without a rival. The animation is stopped as well as hidden, and
// setUserInfo makes the figure visible again.
void CDialog_TianTiItem::clear() {
    for (Label* label : {mHeroName.get(), mHeroLevel.get(), mHeroRanking.get(), mHeroReward.get()}) label->setText("");
    figure_->stopAllActions();
    figure_->setVisible(false);
}

// Takes an index into the manager's opponents, not a rank. The index is kept because a tap on the
// figure looks the rival up again.
void CDialog_TianTiItem::setUserInfo(int slotIndex) {
    slot_ = slotIndex;
    // An index outside the array becomes kNoSlot, which blanks the figure and makes
    // OnClickItemBtnCallBack ignore taps.
    if (slotIndex < 0 || slotIndex >= CUserTournamentManager::kOpponentCount) {
        slot_ = CUserTournamentManager::kNoSlot;
        return clear();
    }
    CUserOwn& own = player();
    const TournamentOpponent& rival = own.tournament().opponents[static_cast<std::size_t>(slotIndex)];
    // The player can appear among the rivals. Hero, level and name then come from the player's own
    // data, while rank and reward still follow the entry in the list.
    const bool self = rival.userCode == own.userCode;
    const HERO_INFO* hero = tables().hero.getHeroInfo(self ? own.heroId : rival.heroId);
    if (!hero) return;
    mHeroLevel->setText(formatText("Lv%d", self ? own.level : rival.level));
    mHeroRanking->setText(formatText("%d", rival.rank));
    mHeroReward->setText(tr("TOURNAMENT_REWARD", tables().tournament.getRankAward(rival.rank)));
    mHeroName->setText(self ? own.nickName : rival.name);
    figure_->setVisible(true);
    // For model 12 this gives the path "images/hero/fight/12_f" and the animation
    // "12_fight_stand_f".
    figure_->playAnimation(formatText("images/hero/fight/%d_f", hero->modelId),
                           formatText("%d_%s_f", hero->modelId, "fight_stand"), false, true);
}

void CDialog_TianTiItem::OnClickItemBtnCallBack() const {
    // Must come before the lookup, as kNoSlot is no valid index into the opponents.
    if (slot_ == CUserTournamentManager::kNoSlot) return;
    const TournamentOpponent& rival = player().tournament().opponents[static_cast<std::size_t>(slot_)];
    if (rival.userCode == player().userCode) return showHint("ERROR_TOURNAMENT_FIGHTSELF");
    CPanelManager& panels = CPanelManager::getInstance();
    // Closes a property panel that may still be open for another rival before opening this one
    // beside the tapped button.
    panels.close(PanelSlot::FriendProperty);
    panels.openFriendPropertyPanel(rival.userCode, rival.name, FriendPropertyMode::ArenaOpponent,
                                   mItemBtn->worldPosition(), 0);
}

}  // namespace qiv
