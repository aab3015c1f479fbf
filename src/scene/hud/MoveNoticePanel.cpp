/*
 * Moves queued notices one at a time from right to left over a band that grows for the first and
 * shrinks after the last. The notice on show stays at the front of the queue until it has run out.
 * The move timer keeps ticking while the band is hidden but does nothing then, and a second timer
 * queues a numbered tip every minute.
 */
#include "scene/hud/MoveNoticePanel.h"

#include <utility>

#include "util/I18N.h"

namespace qiv {
namespace {

/// Wide enough never to break a line.
constexpr int kLineWidth = 50000;
constexpr int kFontSize = 30;
constexpr Vec2 kTextPlace{50, 32};
/// How far past its own width a notice moves before the next begins.
constexpr float kRunOut = 150;
constexpr float kStep = 3;
constexpr float kStepSeconds = 0.02f;

constexpr float kSmallestBand = 0.1f;
constexpr float kBandSeconds = 0.3f;

constexpr int kTipCount = 7;
constexpr float kTipSeconds = 60;

}  // namespace

Ref<MoveNoticePanel> MoveNoticePanel::createPanel() {
    return LayoutLoader<MoveNoticePanel>::load("UIRES/MoveNotice_Panel.ccbi");
}

void MoveNoticePanel::bind(LayoutBinder& layout) {
    layout.member("mScrollview", mScrollview);
    layout.member("mBgNode", mBgNode);
    layout.member("mBg", mBg);
    layout.member("mItemNode", mItemNode);
}

void MoveNoticePanel::onLoaded() {
    mScrollview->setTouchEnabled(false);
    text_ = HtmlParser::createParserHtml("", kLineWidth, kFontSize, colors::yellow, true);
    text_->setPosition(kTextPlace);
    mItemNode->addChild(text_);
}

void MoveNoticePanel::onEnter() {
    Layer::onEnter();
    // The last scene may have ended while the band grew or shrank.
    settleBand();
    schedule("move", kStepSeconds, [this] { UpdateMoveNoticePanel(); });
    schedule("tip", kTipSeconds, [this] { onUpdateTime(); });
}

void MoveNoticePanel::AddNoticeContent(const std::string& markup) {
    // Queued before the band is shown, because showing it reads the front of the queue. If the
    // band is already up, the notice just waits its turn.
    notices_.push_back(markup);
    setNoticePanelShow(true);
}

void MoveNoticePanel::onUpdateTime() {
    // Runs from 0 to 6, and 6 is followed by 0.
    tipNumber_ = (tipNumber_ + 1) % kTipCount;
    AddNoticeContent(tr(formatText("GAME_NATICE_INFO%d", tipNumber_)));
}

void MoveNoticePanel::setNoticePanelShow(bool show) {
    if (std::exchange(shown_, show) == show) return;
    if (!show) {
        mBg->runAction(
            action::sequence({action::scaleTo(kBandSeconds, kSmallestBand), action::call([this] { settleBand(); })}));
        return;
    }
    // Stops a shrink still under way, whose last step would otherwise call settleBand() in the
    // middle of the growth.
    settleBand();
    mBg->setScale(kSmallestBand);
    mBg->runAction(action::scaleTo(kBandSeconds, 1));
    beginNotice();
    textWidth_ += kTextPlace.x;
}

void MoveNoticePanel::settleBand() {
    mBg->stopAllActions();
    mBg->setScale(1);
    mBgNode->setVisible(shown_);
}

void MoveNoticePanel::beginNotice() {
    mItemNode->setPositionX(mItemNode->width());
    text_->removeAllChildren();
    text_->setHtmlText(notices_.front());
    textWidth_ = text_->getHtmlParserRealWidth();
}

void MoveNoticePanel::UpdateMoveNoticePanel() {
    if (!shown_) return;
    const float x = mItemNode->position().x;
    // With a text width of 350 the notice moves on by 3 a tick until x is -500 or less.
    if (x > -(textWidth_ + kRunOut)) return mItemNode->setPositionX(x - kStep);

    notices_.pop_front();
    // Checked before beginNotice(), which needs a notice at the front.
    if (notices_.empty()) return setNoticePanelShow(false);
    beginNotice();
}

}  // namespace qiv
