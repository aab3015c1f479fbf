/*
 * Fills a popup menu for one player with the actions that `offeredActions` allows, and shrinks its
 * background to fit them. `setFriendInfo` stores the target and its actions and redraws; a click
 * then runs the action at the index given by the button's tag.
 */
#include "windows/social/CFriendProperty_Panel.h"

#include "util/I18N.h"

namespace qiv {
namespace {

// Height that each unused button gives back.
constexpr float kButtonPitch = 60;

// The frame base "song_hua" gives "song_hua_btn.png" and, while pressed, "song_hua_btndown.png".
// The title is looked up by the enum's number, so the text list must keep the enum's order.
void dress(Button& button, FriendPropertyAction action) {
    button.setPicture(formatText("%s_btn.png", frameBaseOf(action)));
    button.setPicture(formatText("%s_btndown.png", frameBaseOf(action)), ButtonState::Highlighted);
    button.setTitle(I18N::getListEntry("FRIENDPROPERTY_ACTION_ENUM", static_cast<int>(action)));
}

}  // namespace

Ref<CPanel> CFriendProperty_Panel::createPanel() {
    return CFriendProperty_Panel_Loader::load("UIRES/FriendProperty.ccbi");
}

void CFriendProperty_Panel::bind(LayoutBinder& layout) {
    layout.members("mFriendPropertyBtn%d", mFriendPropertyBtn);
    layout.member("mBg", mBg);
    layout.member("mContent", mContent);
    layout.member("mName", mName);
    layout.selector("OnClickFriendPropertyBtnCallBack", this, &CFriendProperty_Panel::OnClickFriendPropertyBtnCallBack);
}

void CFriendProperty_Panel::setFriendInfo(std::int64_t userCode, const std::string& name, FriendPropertyMode mode,
                                          int extra) {
    target_ = {userCode, name, mode, extra};
    actions_ = offeredActions(target_);
    mName->setText(name);
    onUpdatePanel();
}

void CFriendProperty_Panel::onUpdatePanel() {
    // Starts from the size recorded on loading, not the current one, so repeated updates do not
    // shrink the panel further. With 3 actions, 4 of the 7 buttons are hidden and the height drops
    // by 240.
    float height = fullSize_.height;
    for (std::size_t slot = 0; slot < mFriendPropertyBtn.size(); ++slot) {
        const bool used = slot < actions_.size();
        mFriendPropertyBtn[slot]->setVisible(used);
        if (used) {
            dress(*mFriendPropertyBtn[slot], actions_[slot]);
        } else {
            height -= kButtonPitch;
        }
    }
    mBg->setContentSize({fullSize_.width, height});
    // Hung from the new top edge, so the name and first buttons stay in view.
    mContent->place(anchor::topLeft, {0, height});
}

void CFriendProperty_Panel::OnClickFriendPropertyBtnCallBack(Button& sender) {
    const auto slot = static_cast<std::size_t>(sender.tag());
    // A refused action keeps the menu open; a tag beyond the actions just closes it.
    if (slot >= actions_.size() || perform(actions_[slot], target_)) close();
}

}  // namespace qiv
