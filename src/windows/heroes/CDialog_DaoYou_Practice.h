#pragma once

#include <array>

#include "engine/controls/Button.h"
#include "model/user/CUserHero.h"
#include "ui/CDialog.h"
#include "ui/widgets/ChoiceBox.h"
#include "ui/widgets/Progress.h"

namespace qiv {

/// Rolls the three practice values of the hero that the hero window shows anew, to be kept or let go.
class CDialog_DaoYou_Practice final : public CDialog {
public:
    static constexpr int kValueCount = CUserHero::kBaseAttribCount;
    static constexpr int kTypeCount = 6;

    CDialog_DaoYou_Practice() : CDialog(DialogTypeId::HeroPractice) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;

    void onHeroTabChange();
    void updateHero();
    void updateVip();
    void choose(int type);
    void practise();
    void showResult();
    void discardResult();
    void save();

    Ref<Sprite> mHeroIcon;
    Ref<Label> mHeroInfo;
    std::array<Ref<Node>, kValueCount> mSrcValue;
    std::array<Ref<Label>, kValueCount> mAddValue;
    std::array<Ref<Sprite>, kValueCount> mAddArrow;
    Ref<Node> mLevelBg;
    Ref<Button> mSaveBtn, mXiulianBtn, mCancelBtn, mCloseBtn;

    std::array<Progress*, kValueCount> bars_{};
    std::array<ChoiceBox*, kTypeCount> types_{};
    int heroId_ = -1;
    int limit_ = 0;  ///< Of the hero's level; the bars cannot show a limit of 0.
};

using CDialog_DaoYou_Practice_Loader = LayoutLoader<CDialog_DaoYou_Practice>;

}  // namespace qiv
