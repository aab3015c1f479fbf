/*
 * Lists the keys of the emote table and hands the tapped one to the chat window. Loading the panel
 * counts the table's rows, measures the first row and stacks the others below it. The two windows
 * meet only through `ChatManager` and a note, so neither holds a reference to the other.
 */
#include "windows/chat/CChatUseYu_Panel.h"

#include "configs/ConfigCenter.h"
#include "engine/Notifications.h"
#include "model/manager/ChatManager.h"
#include "ui/CPanelManager.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr float kRowGap = 10;
constexpr float kPhraseFont = 24;
constexpr Color kPhraseColor{255, 0, 255};

}  // namespace

void CDialog_ChatYuItem::bind(LayoutBinder& layout) {
    layout.member("mNodeBg", mNodeBg);
}

void CDialog_ChatYuItem::setChatYuItemInfo(int x, const std::string& phrase) {
    phrase_ = phrase;
    // The row's layout is shared with the wider guild lists; here its background spans the picker's list.
    if (mNodeBg) mNodeBg->setContentSize({2.0f * static_cast<float>(x), height()});
    const auto label = make<Label>(phrase, Font{"Arial", kPhraseFont});
    label->setColor(kPhraseColor);
    // On the row's middle, so that the whole label lies inside the area that takes the tap.
    label->place(anchor::center, {static_cast<float>(x), height() / 2});
    addChild(label);
}

void CDialog_ChatYuItem::onTap(const Touch&) {
    // The note carries no phrase, so the phrase has to be stored before the note is posted.
    ChatManager::sharedManager().selectedPhrase = phrase_;
    post(note::CHATUSEYU_UPDATE);
    CPanelManager::getInstance().closeChatUseYu_Panel();
}

Ref<CPanel> CChatUseYu_Panel::createPanel() {
    return CChatUseYu_Panel_Loader::load("UIRES/ChatUseYu.ccbi");
}

int CChatUseYu_Panel::getChatUseYuItemCount() {
    return static_cast<int>(tables().emote.rows().size());
}

void CChatUseYu_Panel::bind(LayoutBinder& layout) {
    layout.member("mScrollView", mScrollView);
    layout.member("mPanel", mPanel);
}

void CChatUseYu_Panel::onLoaded() {
    onUpdateChatUseYuList();
}

void CChatUseYu_Panel::onUpdateChatUseYuList() {
    // `addChatUseYuItem` reads the row count and `originX_` to place each row, so both are set
    // before the loop.
    rowCount_ = getChatUseYuItemCount();
    originX_ = mPanel->width() * 0.5f;
    mScrollView->clearContent();
    float listHeight = 0;
    int index = 0;
    for (const auto& [code, emote] : tables().emote.rows()) {
        const auto row = addChatUseYuItem(index, code);
        // `rowHeight_` is known only once the first row is loaded. Three rows of height 40 give
        // (40 + 10) * 3 = 150.
        if (index++ == 0 && row) listHeight = (rowHeight_ + kRowGap) * static_cast<float>(rowCount_);
    }
    mScrollView->setContainerSize({mScrollView->width(), listHeight});
    mScrollView->scrollToTop();
}

// Index 0 is the topmost row, as y grows upwards. With three rows of height 40, row 0 has its
// middle at 20 + 50 * 2 = 120 and row 2 at 20; in a list 150 high this leaves one gap above row 0.
Ref<CDialog_ChatYuItem> CChatUseYu_Panel::addChatUseYuItem(int index, const std::string& phrase) {
    const auto row = CDialog_ChatYuItem_Loader::load("UIRES/FactionItemInfo.ccbi");
    if (!row) return nullptr;
    if (index == 0) rowHeight_ = row->height();
    // The row's position is its middle, which the label shares.
    const float y = rowHeight_ * 0.5f + (rowHeight_ + kRowGap) * static_cast<float>(rowCount_ - index - 1);
    row->place(anchor::left, {0, y});
    // The cast drops the fraction: a panel 305 wide gives 152, and so a background 304 wide.
    row->setChatYuItemInfo(static_cast<int>(originX_), phrase);
    mScrollView->addContent(row);
    return row;
}

}  // namespace qiv
