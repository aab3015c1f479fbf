#pragma once

#include "ui/CDialog.h"
#include "windows/common/HeroSheet.h"
#include "windows/common/HeroTabs.h"

namespace qiv {

/// The player's heroes, one tab each. The practice, seal and property windows follow its selection, which it keeps in
/// `CUserOwn::selectedHeroId` and announces with HERO_TAB_CHANGE.
class CDialog_DaoYou final : public CDialog {
public:
    CDialog_DaoYou() : CDialog(DialogTypeId::Hero) {}
    static Ref<CDialog> createDialog(int, int);

    int selectedHeroId() const { return tabs_.selectedHeroId(); }

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    CUserHero* selectedHero() const;
    void updateHeroList();
    void onTabSelected(int heroId);
    void updateHero();
    void updateEquipment();
    void askToDismiss();
    void dismiss(int heroId);

    Ref<Button> mCloseBtn, mDismissBtn, mRecruitBtn, mSealBtn, mPracticeBtn, mPropertyBtn, mZhanXingbtn;
    Ref<Label> mHeroXingCount;

    HeroTabs tabs_;
    HeroSheet sheet_{HeroSheet::Owner::Player};
};

using CDialog_DaoYou_Loader = LayoutLoader<CDialog_DaoYou>;

}  // namespace qiv
