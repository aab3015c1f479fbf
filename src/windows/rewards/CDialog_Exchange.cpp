/*
 * Sends a typed gift code to the server, and lists the rewards of the first recharge in a second
 * window. The code is trimmed and its length checked before it goes out, and the window closes
 * without waiting for the answer. The reward window fills its slots once, on entry, from the
 * config tables.
 */
#include "windows/rewards/CDialog_Exchange.h"

#include "configs/ConfigCenter.h"
#include "network/requests/ActivityRequests.h"
#include "services/Hints.h"
#include "ui/CDialogManager.h"
#include "ui/LineEntry.h"
#include "util/I18N.h"

namespace qiv {

std::string CDialog_Exchange::trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // For "  ab c " the first other character is at 2 and the last at 5, so four characters are
    // kept: "ab c". Text of spaces alone has already returned empty.
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

void CDialog_Exchange::bind(LayoutBinder& layout) {
    layout.member("mInputNode", mInputNode);
    layout.selector("onClickOkBtnCallBack", [this] { OnClickOkBtnCallBack(); });
    layout.selector("onClickCancelBtnCallBack", [this] { close(); });
}

void CDialog_Exchange::onLoaded() {
    box_ = addLineEntry(*mInputNode);
    box_->setTextColor(Color{255, 255, 0});
    // The prompt is the box's own text, not a placeholder: the player replaces it, and an untouched prompt is sent.
    // It is selected whenever the box takes the focus, so that the first key typed replaces it whole.
    box_->setText(tr("EXCHANGE_INPUT_TIP"));
    box_->setOnBegan([box = box_.get()] {
        if (box->text() == tr("EXCHANGE_INPUT_TIP")) box->selectAll();
    });
}

void CDialog_Exchange::OnClickOkBtnCallBack() {
    const std::string code = trimSpaces(box_->text());
    // A code of 4 bytes is refused and one of 5 is sent. After a refusal the window stays open
    // with the text in place.
    if (code.size() <= kShortestRefused) return showHint("ERROR_CARD_INVALID");
    CMessageHandlerCollection::CG_CARD_EXCHANGE_Generator(gameChannel(), code);
    close();
}

void CDialog_FirstFlush::bind(LayoutBinder& layout) {
    layout.members("mIcon%d", mIcon);
    layout.members("mNameStr%d", mNameStr);
    layout.members("mCountStr%d", mCountStr);
    layout.selector("OnClickCloseBtn", [this] { close(); });
    layout.selector("OnClickFirstChongBtnCallBack",
                    [] { CDialogManager::getInstance().toggleDialog(DialogTypeId::TopUp); });
}

void CDialog_FirstFlush::onEnter() {
    CDialog::onEnter();
    const auto rewards = tables().checkin.rechargeRewards();
    for (std::size_t i = 0; i < rewards.size() && i < kSlots; ++i) {
        const ITEM_INFO* info = tables().item.getItem(rewards[i].id);
        // A reward without an item row leaves its slot as the layout has it, and later rewards
        // keep their own slots. Rewards beyond the fourth are not shown.
        if (!info) continue;
        mIcon[i]->setVisible(true);
        mIcon[i]->setPicture(info->getIconName());
        mNameStr[i]->setText(info->name);
        mCountStr[i]->setText(formatText("X%d", rewards[i].count));
    }
}

}  // namespace qiv
