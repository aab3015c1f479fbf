#pragma once

#include <array>

#include "engine/controls/Button.h"
#include "model/user/CUserHero.h"
#include "ui/CDialog.h"
#include "ui/widgets/ProgressRing.h"

namespace qiv {

class BitmapAnimation;

/// The seals of the hero that the hero window shows: seven points for each of the first three attributes.
class CDialog_DaoYou_Seal final : public CDialog {
public:
    static constexpr int kTypeCount = CUserHero::kBaseAttribCount;
    static constexpr int kPointCount = CUserHero::kSealPointCount;

    CDialog_DaoYou_Seal() : CDialog(DialogTypeId::HeroSeal) {}
    static Ref<CDialog> createDialog(int, int);

private:
    struct Point {
        Ref<Sprite> mSealPointBG;
        Ref<Button> mSealPointBtn;
        Ref<Sprite> mSealPoint;
        Ref<ProgressRing> ring;
        BitmapAnimation* hint = nullptr;
    };

    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;

    void onHeroTabChange();
    /// The finish effect plays only when the hero's data has just come.
    void showType(bool withEffects = false);
    void showPoint(Point& point, int uses, int maxUses, bool hasSealItem, bool withEffects);
    void setHint(Point& point, bool on);
    void onClickSealType(Button& sender);
    void onClickSealBtn(Button& sender);

    Ref<Label> mLabelName, mLabelFinish, mLabelLeft, mLabelProgress;
    Ref<Button> mHuSealBtn, mLongSealBtn, mFengSealBtn, mCloseBtn;
    std::array<Ref<Node>, kTypeCount> mPanel;
    std::array<std::array<Point, kPointCount>, kTypeCount> points_;

    int heroId_ = -1;
    int type_ = 0;
};

using CDialog_DaoYou_Seal_Loader = LayoutLoader<CDialog_DaoYou_Seal>;

}  // namespace qiv
