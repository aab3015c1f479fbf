#pragma once

#include "engine/controls/Button.h"
#include "ui/CAlertDialog.h"
#include "ui/CPanel.h"

namespace qiv {

/// The wait after a lost fight with a world boss: it counts down, can be ended for a price, and closes when it is over.
class CBoss_ReturnCD final : public CPanel {
public:
    static Ref<CPanel> createPanel();
    /// What the player pays to fight again at once.
    static constexpr int kClearPrice = 5;

    void onUpdateTime();

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;

    void OnClickReturnBtnCallBack();

    Ref<Button> mReturnBtn;
    Ref<Label> mText;
    Ref<Label> mReturnCD;
    /// The price question this panel asked; it goes when the panel does.
    Ref<CAlertDialog> asked_;
};

using CBoss_ReturnCD_Loader = LayoutLoader<CBoss_ReturnCD>;

}  // namespace qiv
