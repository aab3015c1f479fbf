/*
 * Gives flowers in two steps: a window shows the recipient's count and the kinds on offer, and a
 * panel confirms one kind and sends it. Both read the recipient from the shared FlowerManager, so
 * targetCode and targetName must be set before either opens. The window hands the pressed button's
 * tag to CPanelManager, and setFlowersPanel turns a table index into the flower type that send()
 * puts in its request.
 */
#include "windows/social/CDialog_Flowers.h"

#include "configs/ConfigCenter.h"
#include "engine/Clock.h"
#include "model/manager/FlowerManager.h"
#include "network/GameServerChannel.h"
#include "network/requests/ActivityRequests.h"
#include "ui/CDialogManager.h"
#include "ui/CPanelManager.h"
#include "ui/LineEntry.h"
#include "ui/richtext/HtmlParser.h"
#include "util/I18N.h"
#include "util/Markup.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// mNode[0] holds the recipient's line and the cards follow it, so this plus one must not exceed
// the four nodes of mNode.
constexpr int kKinds = 3;
constexpr Vec2 kRecipientAt{10, 240};
constexpr int kRecipientWidth = 140;
constexpr Vec2 kKindAt{5, 210};
constexpr int kKindWidth = 150;
constexpr int kTextSize = 30;
constexpr Vec2 kPriceAt{60, 215};
constexpr int kPriceWidth = 500;
constexpr float kMessageFont = 24;

FlowerManager& flowers() {
    return FlowerManager::sharedManager();
}

/// Rich text standing on its bottom left corner at `at`.
void addText(Node& holder, const std::string& markup, int width, Color color, Vec2 at) {
    // The string is parsed as markup, so callers pass player names through escapeMarkup before
    // they build it.
    const auto text = HtmlParser::createParserHtml(markup, width, kTextSize, color);
    text->place(anchor::bottomLeft, at);
    holder.addChild(text);
}

}  // namespace

Ref<CDialog> CDialog_Flowers::createDialog(int a, int) {
    const auto dialog = CDialog_Flowers_Loader::load("UIRES/Flowers.ccbi");
    if (dialog) dialog->returnToFriends_ = a > 0;
    return dialog;
}

void CDialog_Flowers::bind(LayoutBinder& layout) {
    layout.members("mNode%d", mNode);
    layout.selector("OnClickGiveBtnCallBack",
                    [](Button& sender) { CPanelManager::getInstance().openFlowersPanel(sender.tag()); });
    layout.selector("OnClickCloseBtn", [this] {
        if (returnToFriends_) CDialogManager::getInstance().openDialog(DialogTypeId::Friend);
        close();
    });
}

// Draws first from the count already held, so the recipient's line is there while the request is
// on its way. A later OTHERFLOWER_UPDATE redraws that line alone and leaves the cards as they are.
void CDialog_Flowers::onEnter() {
    CDialog::onEnter();
    UpdateFriendFlowerNum();
    InitFlowerTypeInfo();
    CMessageHandlerCollection::CG_ACTIVITY_GET_FLOWER_COUNT_Generator(gameChannel(), flowers().targetCode);
    observe(note::OTHERFLOWER_UPDATE, &CDialog_Flowers::UpdateFriendFlowerNum);
}

void CDialog_Flowers::UpdateFriendFlowerNum() {
    Node& holder = *mNode[0];
    holder.removeAllChildren();
    addText(holder, tr("FLOWERS_GIVEFLOWERNUM_TIP", escapeMarkup(flowers().targetName), flowers().otherFlowerCount),
            kRecipientWidth, colors::white, kRecipientAt);
}

void CDialog_Flowers::InitFlowerTypeInfo() {
    for (int index = 0; index < kKinds; ++index) {
        // Table index 0 goes to mNode[1] and index 2 to mNode[3].
        Node& card = *mNode[index + 1];
        const FLOWER_INFO* kind = tables().flower.getFlowerInfoByIndex(index);
        // A table of fewer kinds leaves the rest out, give buttons and all.
        card.setVisible(kind != nullptr);
        if (!kind) continue;
        addText(
            card,
            tr("FLOWERS_FLOWER9_INFO", kind->flowers, kind->charm, kind->price, I18N::getMoneyName(kind->moneyType)),
            kKindWidth, colors::white, kKindAt);
    }
}

Ref<CPanel> CFlowers_Panel::createPanel() {
    return CFlowers_Panel_Loader::load("UIRES/Flowers_Panel.ccbi");
}

void CFlowers_Panel::bind(LayoutBinder& layout) {
    layout.member("mBg", mBg);
    layout.member("mOkBtn", mOkBtn);
    layout.member("mCancelBtn", mCancelBtn);
    layout.member("mInputNode", mInputNode);
    layout.member("mInputScrollView", mInputScrollView);
    layout.member("mZengYuTip", mZengYuTip);
    layout.selector("onClickOkBtnCallBack", [this] { send(); });
    layout.selector("onClickCancelBtnCallBack", [this] { close(); });
}

void CFlowers_Panel::onLoaded() {
    Flowers_Panel_Init();
}

// The container gets its size before the offset is set, because the lowest offset depends on that
// size. editBox_ is made here, so message() and send() need a loaded layout.
void CFlowers_Panel::Flowers_Panel_Init() {
    mInputScrollView->clearContent();
    mInputScrollView->setContainerSize(mInputNode->contentSize());
    mInputScrollView->setContentOffset(mInputScrollView->minContainerOffset());
    editBox_ = addLineEntry(mInputScrollView->container());
    editBox_->setBackground(picture("user_touming.png"));
    editBox_->setFont(Font(tr("STRING_FONT_SONG"), kMessageFont));
    editBox_->setTextColor(Color{255, 255, 0});
    // With kGreetings at 5 the upper bound is 4, so the keys run from FLOWERS_ZENGYU_0 to
    // FLOWERS_ZENGYU_4.
    editBox_->setText(tr(formatText("FLOWERS_ZENGYU_%d", randomInt(0, kGreetings - 1))));
    mZengYuTip->setText(tr("FLOWERS_ZENGYU_TIP"));
}

void CFlowers_Panel::setFlowersPanel(int index) {
    // The old price goes before the lookup, so an index that the table lacks leaves no price of an
    // earlier kind on show.
    if (priceText_) priceText_->removeFromParent();
    priceText_ = nullptr;
    const FLOWER_INFO* kind = tables().flower.getFlowerInfoByIndex(index);
    // The request carries the type from the table row, which need not equal the index.
    flowerType_ = kind ? kind->type : -1;
    if (!kind) return;
    const std::string text = tr("FLOWERS_OK_TIP", kind->price, I18N::getMoneyName(kind->moneyType), kind->flowers,
                                escapeMarkup(flowers().targetName));
    priceText_ = HtmlParser::createParserHtml(text, kPriceWidth, kTextSize, Color{255, 255, 0});
    priceText_->place(anchor::bottomLeft, kPriceAt);
    mBg->addChild(priceText_);
}

// Closes in either case without waiting for the server's answer; while flowerType_ is -1 no
// request goes out.
void CFlowers_Panel::send() {
    if (flowerType_ >= 0) {
        CMessageHandlerCollection::CG_ACTIVITY_SEND_FLOWER_Generator(gameChannel(), flowers().targetCode, flowerType_,
                                                                     I18N::Utf8ToAnsi(editBox_->text()));
    }
    close();
}

}  // namespace qiv
