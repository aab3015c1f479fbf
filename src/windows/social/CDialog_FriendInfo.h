#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"
#include "ui/CPanel.h"
#include "windows/common/HeroSheet.h"
#include "windows/common/HeroTabs.h"

namespace qiv {

class BitmapAnimation;
class CYuanYing_Panel;

/// Another player's heroes, as the web server describes them: nothing here changes anything. The player's own
/// selected hero stays as it is, so that the hero windows never act on a hero that is not the player's.
class CDialog_FriendInfo final : public CDialog {
public:
    CDialog_FriendInfo() : CDialog(DialogTypeId::FriendInfo), sheet_(HeroSheet::Owner::OtherPlayer) {}
    /// `returnType` is the window to open once this one closes, 0 for none.
    static Ref<CDialog> createDialog(int returnType, int);

    /// 0 while no hero is shown.
    int currentHeroId() const { return currentHeroId_; }

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void onUpdateHeroList();
    void onClickHeroBtn(int heroId);
    void updateHero();
    void onUpdateSpiritFightLevel();
    void onFriendPropertyInit();
    void onFriendPropertyUpdate();
    void goBack();

    HeroTabs tabs_;
    HeroSheet sheet_;
    Ref<Label> mTitle, mHeroXingCount, mTotalFight, mPropertyName, mSkillName, mFactionName, mBanLv;
    Ref<Button> mCloseBtn, mZhanXingbtn;
    Ref<ScrollView> mScrollView;
    Ref<Node> mPropertyPanel;
    int currentHeroId_ = -1;
    DialogTypeId returnType_ = DialogTypeId::None;
};

using CDialog_FriendInfo_Loader = LayoutLoader<CDialog_FriendInfo>;

/// Asks for that player's heroes and shows them; closing the window opens `returnTo`. The heroes of the player
/// viewed before are forgotten at once, so that they never show under this one's name.
void viewPlayerHeroes(std::int64_t userCode, const std::string& name, DialogTypeId returnTo);

/// The eight spirit slots of one of the viewed player's heroes. Its cells only show and take no touch: a touch inside
/// the view does nothing, and one outside closes it.
class CFriendYuanYing_Panel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();

    void setFriendYuanYingInfo(int heroId);
    int heroId() const { return heroId_; }

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void updateHeroSelectState();

    std::array<Ref<Node>, 8> mYYNode;
    Ref<Label> mYYLiValue;
    Ref<Node> mHeroImage;
    BitmapAnimation* figure_ = nullptr;
    std::array<CYuanYing_Panel*, 8> cells_{};
    int heroId_ = -1;
};

using CFriendYuanYing_Panel_Loader = LayoutLoader<CFriendYuanYing_Panel>;

}  // namespace qiv
