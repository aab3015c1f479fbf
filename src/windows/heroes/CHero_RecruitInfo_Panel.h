#pragma once

#include "engine/controls/Button.h"
#include "ui/CPanel.h"

namespace qiv {

/// A hero on offer: who it is, and the button that recruits it or gets it back.
class CHero_RecruitInfo_Panel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();

    void setHeroInfo(int heroId);

private:
    void bind(LayoutBinder& layout) override;
    void onExit() override;

    void recruit();
    void getBack();
    void updatePanelSize(const Button* shown);

    Ref<Node> mNodePanel, mItemPanelBg, mHeroText;
    Ref<Sprite> mHeadIcon, mItemIconBG;
    Ref<Button> mRecruitBtn, mGetBackBtn;
    Ref<Label> m_HeroName, mHeroDesc;

    int heroId_ = -1;
};

using CHero_RecruitInfo_Panel_Loader = LayoutLoader<CHero_RecruitInfo_Panel>;

}  // namespace qiv
