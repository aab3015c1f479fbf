#pragma once

#include <cstdint>

#include "engine/controls/Button.h"
#include "protocol/Types.h"
#include "ui/CPanel.h"

namespace qiv {

struct CUserYuanying;
struct SPIRIT_INFO;

/// Describes one spirit, and offers what fits where it lies: selling or picking up a new one, putting one of the
/// package on the hero shown in the spirit window, taking one off its hero.
class CYuanYingTip_Panel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();

    /// Another player's spirit is shown without buttons.
    void setSpiritInfo(SpiritLocation location, std::int64_t code, bool otherPlayer = false);

private:
    void bind(LayoutBinder& layout) override;

    void describe(const CUserYuanying& spirit, const SPIRIT_INFO& row);
    void offerActions(const SPIRIT_INFO& row);
    void updatePanelSize();

    void onClickPickUpBtnCallBack();
    void onClickSaleBtnCallBack();
    void putOnHero();

    Ref<Node> mNodePanel, mItemPanelBg, mItemText, mItemButtons;
    Ref<Sprite> mItemIcon;
    Ref<Label> mItemName, mItemDesc;
    Ref<Button> mPickUpBtn, mSaleBtn;

    SpiritLocation location_ = SpiritLocation::None;
    std::int64_t code_ = 0;
};

using CYuanYingTip_Panel_Loader = LayoutLoader<CYuanYingTip_Panel>;

}  // namespace qiv
