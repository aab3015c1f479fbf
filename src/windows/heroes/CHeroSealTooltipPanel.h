#pragma once

#include "engine/controls/Button.h"
#include "ui/CPanel.h"

namespace qiv {

struct CUserHero;
struct CUserItem;
struct SEAL_INFO;

/// One seal point of a hero: how often it has been sealed, what that gave, and the button that seals it again.
class CHeroSealTooltipPanel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();

    void setSealInfo(int heroId, int type, int point);

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    void onClickSealBtn();
    void startSeal(const CUserHero& hero, const SEAL_INFO& seal, const CUserItem* item);

    Ref<Label> mLabelInfo;
    Ref<Button> mSealBtn;

    int heroId_ = -1;
    int type_ = 0;
    int point_ = 0;
};

using CHeroSealTooltipPanel_Loader = LayoutLoader<CHeroSealTooltipPanel>;

}  // namespace qiv
