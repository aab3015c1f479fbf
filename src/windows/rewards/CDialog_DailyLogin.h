#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "ui/CDialog.h"
#include "ui/ReplyWait.h"

namespace qiv {

/// The day's card game, three face-down cards of which the player turns one and wins what lies behind it, and the
/// rewards for logging in on 2, 4 and 7 days in a row. The server decides all; the window asks and turns the cards.
class CDialog_DailyLogin final : public CDialog {
public:
    enum class CardState { Idle = 0, Requested = 1, FaceUp = 2, TurningBack = 3 };
    static constexpr int kCards = 3;
    static constexpr int kDailyFlips = 10;
    static constexpr std::array kStreakDays{2, 4, 7};

    CDialog_DailyLogin() : CDialog(DialogTypeId::DailyLogin) {}
    static Ref<CDialog> createDialog(int, int) {
        return LayoutLoader<CDialog_DailyLogin>::load("UIRES/DailyLogin.ccbi");
    }

    CardState cardState() const { return state_; }
    /// What "mTimeStr" shows.
    static std::string waitText(int flipsUsed, std::int64_t nextCardTime);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void ContinuousLanding_Update();
    bool isGetReward(int milestone);
    void OnClickPaiZiBtnCallBack(Button& sender);
    void FanPai_Update();
    void FanPaiEffect(int card);
    void HePai_Update();
    void onUpdateTime();

    Ref<Label> mFanPaiNumStr, mTimeStr, mDayNumStr;
    /// How to play, and once the cards are face up, what the chosen one won.
    Ref<Label> mCardTip;
    Ref<Sprite> mGuang0, mGuang1;
    std::array<Ref<Node>, kCards> mPaiBgNode, mPaiZiNode;
    std::array<Ref<Sprite>, kCards> mbg, mPaiZi, mIcon;
    std::array<Ref<Label>, kCards> mNameStr, mCountStr;
    std::array<Ref<Sprite>, kCards> mItem, mLingQu;
    std::array<Ref<Label>, kCards> mName, mCount;
    std::array<Ref<Button>, kCards> mLingQuBtn;

    CardState state_ = CardState::Idle;
    int chosen_ = 0;
    float cardHomeY_ = 0;
    /// The chosen card may move sideways as it grows, to stay inside its frame.
    std::array<float, kCards> cardHomeX_{};
    ReplyWait cardReply_{*this, [this] { state_ = CardState::Idle; }};
};

}  // namespace qiv
