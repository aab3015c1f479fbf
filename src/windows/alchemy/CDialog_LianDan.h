#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/controls/Button.h"
#include "model/user/CUserAlchemyManager.h"
#include "ui/CDialog.h"
#include "ui/CPanel.h"
#include "ui/animation/BitmapAnimation.h"

namespace qiv {

/// The nine furnaces of the player, or of a friend being visited. The player's own are opened, upgraded and fed
/// with fire here, and a tap on one starts, reaps or hurries its pill; a friend's can be stolen from and stoked.
class CDialog_LianDan final : public CDialog {
public:
    static constexpr int kStoves = CUserAlchemyManager::kStoveCount;

    CDialog_LianDan() : CDialog(DialogTypeId::LianDan) {}
    /// `fromFriends` above 0: closing goes back to the friends window.
    static Ref<CDialog> createDialog(int fromFriends, int);

    bool onTouchBegan(const Touch& touch) override;

private:
    struct Stove {
        Ref<Node> holder;
        Ref<Sprite> sprite;
        Ref<Label> cdTime, remainingTime;
        Ref<Button> addWood, steal;
        int drawnLevel = -1;
        Ref<BitmapAnimation> progress, finish;
    };

    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    void onUpdateAlchemyState();
    void onUpdateStoveState(const Payload& payload);
    void onVIPChange();
    void onUpdateTime(float);
    void updateFireCount();
    void updateRemainCount();
    void updateVisitButtons();
    void drawStove(int index);
    void showUpgradeAni(Sprite& stove);
    void onClickStove(int index);

    void offerOpening();
    void offerUpgrade();
    void offerFire();

    Ref<Label> mTodayEvent, mCountDown, mFireCount, mFriendName;
    Ref<Button> mUpGrade, mBuyFire, mOpenBtn;
    std::array<Stove, kStoves> stoves_;
    Ref<BitmapAnimation> upgradeEffect_;
    int openIndex_ = 0;
    bool returnToFriends_ = false;
};

using CDialog_LianDan_Loader = LayoutLoader<CDialog_LianDan>;

/// Asks which pill an idle furnace is to brew, and leads to the window that starts it.
class CLianDanType_Panel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();
    void setStove(int stove) { stove_ = stove; }

private:
    void bind(LayoutBinder& layout) override;
    void chooseCoinPill();

    Ref<Sprite> mExpIcon, mCoinIcon;
    Ref<Button> mExpBtn, mCoinBtn;
    int stove_ = 0;
};

using CLianDanType_Panel_Loader = LayoutLoader<CLianDanType_Panel>;

/// What a furnace yields and loses, with what can be done to it. The game offers it nowhere yet: its figures are
/// those of an example, and its buttons only close it.
class CLianDanInfo_Panel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();
    void setLianDanInfo(int stove, bool visiting);

private:
    void bind(LayoutBinder& layout) override;

    Ref<Label> mItenName, mSuoshu, mShuohuo, mBeiTou, mSunShi, mGetHuaFei;
    Ref<Node> mOwnButtons, mVisitButtons;
};

using CLianDanInfo_Panel_Loader = LayoutLoader<CLianDanInfo_Panel>;

}  // namespace qiv
