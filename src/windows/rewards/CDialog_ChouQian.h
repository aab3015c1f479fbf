#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "ui/CDialog.h"
#include "ui/ReplyWait.h"

namespace qiv {

/// The lottery: draws earned by staying online are drawn by shaking the phone. Five shakes swing the tube of the
/// current level, a stick falls out and the reward panel names what it brought. The server decides all.
class CDialog_ChouQian final : public CDialog {
public:
    static constexpr int kTubes = 3;
    static constexpr int kShakesToSwing = 5;
    static constexpr float kShakeThreshold = 0.2f;
    static constexpr float kSwingSeconds = 2.2f;
    static constexpr float kStickSeconds = 1.8f;

    CDialog_ChouQian() : CDialog(DialogTypeId::ChouQian) {}
    static Ref<CDialog> createDialog(int, int) { return LayoutLoader<CDialog_ChouQian>::load("UIRES/ChouQian.ccbi"); }

    /// Whether two readings lie far enough apart for a shake: more than `threshold` on at least two axes.
    static bool checkShaking(const Acceleration& previous, const Acceleration& sample, float threshold);

    bool isDrawing() const { return drawing_; }
    /// Whether a draw has been asked for and its answer has not come.
    bool awaitsDraw() const { return drawReply_.isWaiting(); }
    int shakeCount() const { return shakeCount_; }
    int tubeIndex() const { return tubeIndex_; }

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onAcceleration(const Acceleration& sample) override;

    void SwayQianTong();
    void SwayQianTongEndCallBack();
    void onDrawn();
    void SwayQianTongUpdate();
    void ChouQianRewardCallBack();
    void ChouQianUpdate();
    void ChouQianInit();
    void QianTongInit(int level);
    void onUpdateTime();
    void startTimer();

    Ref<Label> mChouQianNumStr, mTimeStr;
    Ref<Button> mUpgradeBtn, mHelpTipBtn;
    Ref<Sprite> mGuang0, mGuang1, mQian;
    std::array<Ref<Sprite>, kTubes> mQianTong;

    int tubeIndex_ = 1;
    int shakeCount_ = 0;
    bool drawing_ = false;
    bool hasPrevious_ = false;
    Acceleration previous_;
    Vec2 tubeHome_;
    ReplyWait drawReply_{*this, [this] { ChouQianInit(); }};
};

using CDialog_ChouQian_Loader = LayoutLoader<CDialog_ChouQian>;

}  // namespace qiv
