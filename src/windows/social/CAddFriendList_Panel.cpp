/*
 * Asks the server for some random users on entry, lists them with a tick each, and asks to
 * befriend those ticked when the one button is pressed. The rows keep their own ticks; rows_ pairs
 * each row with the name to send. An answer with users in it replaces the whole list and resizes
 * the panel around it.
 */
#include "windows/social/CAddFriendList_Panel.h"

#include "network/GameServerChannel.h"
#include "network/requests/FriendRequests.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr float kRowX = 18;
// This pitch sizes the panel, but rows are placed by their own height plus kRowGap. The two agree
// for a row 50 high.
constexpr float kRowPitch = 60;
/// Below the first row, for the button.
constexpr float kListBottom = 85;
constexpr float kListMargins = 100;
constexpr float kRowGap = 10;

}  // namespace

void CDialog_HeroItem::bind(LayoutBinder& layout) {
    layout.member("mChoiceBtn", mChoiceBtn);
    layout.member("mName", mName);
    layout.member("mLevel", mLevel);
    layout.member("mVip", mVip);
    layout.member("mSelected", mSelected);
    layout.selector("OnClickChoiceBtnCallBack", [this] {
        ticked_ = !ticked_;
        mSelected->setVisible(ticked_);
    });
}

void CDialog_HeroItem::onLoaded() {
    // Without this the layout's own setting would show until the first click.
    mSelected->setVisible(ticked_);
}

void CDialog_HeroItem::setHeroItemInfo(int /*index*/, const std::string& name, int level, int vipLevel) {
    mName->setText(name);
    mLevel->setText(tr("FRIEND_ADDFRIENDTT_GRADEIP", level));
    mVip->setPicture(formatText("V%d.png", vipLevel));
}

Ref<CPanel> CAddFriendList_Panel::createPanel() {
    return CAddFriendList_Panel_Loader::load("UIRES/AddFriendList.ccbi");
}

void CAddFriendList_Panel::bind(LayoutBinder& layout) {
    layout.member("mNode", mNode);
    layout.member("mLaye0", mLaye0);
    layout.member("mAkeyAddBtn", mAkeyAddBtn);
    layout.selector("OnClickAkeyAddBtnCallBack", [this] { OnClickAkeyAddBtnCallBack(); });
}

void CAddFriendList_Panel::onEnter() {
    CPopupPanel::onEnter();
    CMessageHandlerCollection::CG_REQUEST_RANDOM_USERS_Generator(gameChannel());
    observe(note::RANDOM_USERS, [this](const Payload& payload) {
        if (const auto* users = payload.record<RandomUserNotify>()) updateHeroItem(*users);
    });
}

void CAddFriendList_Panel::updateHeroItem(const RandomUserNotify& users) {
    const int count = static_cast<int>(std::min(users.users.size(), kMostRows));
    // An empty answer leaves the present list and its ticks.
    if (count == 0) return;
    for (Row& row : rows_) {
        if (row.item) row.item->removeFromParent();
        row = {};
    }
    // addHeroItem counts from rowCount_ and origin_, so both are set before the first row is
    // added.
    rowCount_ = count;
    const float height = static_cast<float>(count) * kRowPitch + kListMargins;
    mNode->setContentSize({mNode->width(), height});
    mLaye0->setContentSize({mNode->width(), height});
    mLaye0->setPosition(mNode->contentSize().center());
    origin_ = {kRowX, static_cast<float>(count) * kRowPitch + kListBottom};
    for (int i = 0; i < count; ++i) {
        const Protocol_RandomUserInfo& user = users.users[static_cast<std::size_t>(i)];
        rows_[static_cast<std::size_t>(i)].name = I18N::AnsiToUtf8(user.nickname);
        addHeroItem(i, rows_[static_cast<std::size_t>(i)].name, user.level, user.vipLevel);
    }
    centerFrame();
}

void CAddFriendList_Panel::addHeroItem(int index, const std::string& name, int level, int vipLevel) {
    const auto item = CDialog_HeroItem_Loader::load("UIRES/HeroItem.ccbi");
    if (!item) return;
    // Index 0 gets the smallest y. With 4 rows of height 50, origin_.y is 4 * 60 + 85 = 325, so
    // row 0 stands at 325 - 240 = 85 and row 3 at 265.
    const float y = origin_.y - (item->height() + kRowGap) * static_cast<float>(rowCount_ - index);
    item->setPosition({origin_.x, y});
    item->setHeroItemInfo(index, name, level, vipLevel);
    rows_[static_cast<std::size_t>(index)].item = item;
    mNode->addChild(item);
}

void CAddFriendList_Panel::OnClickAkeyAddBtnCallBack() {
    for (int i = 0; i < rowCount_; ++i) {
        const Row& row = rows_[static_cast<std::size_t>(i)];
        // A row whose layout failed to load has a name but no item, and is passed over.
        if (row.item && row.item->isTicked())
            CMessageHandlerCollection::CG_FRIEND_ADD_Generator(gameChannel(), row.name, true);
    }
    close();
}

}  // namespace qiv
