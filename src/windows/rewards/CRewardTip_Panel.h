#pragma once

#include <cstdint>
#include <optional>

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "model/actors/NewbieArraw.h"
#include "ui/CPanel.h"
#include "ui/PanelSlot.h"

namespace qiv {

/// Tells of something new, an item gained, a hero to recruit, a meridian channel or a free formation place, and offers
/// one button to act on it at once, with the tutorial's arrow on it. Touches beside it go on to the windows below.
class CRewardTip_Panel final : public CPanel {
public:
    static Ref<CPanel> createPanel();

    /// Refills the panel; a kind without a meaning is kept and shows nothing.
    void setRewardTipInfo(RewardTipKind kind, std::int64_t value);

    RewardTipKind kind() const { return kind_; }
    std::int64_t value() const { return value_; }

    bool onTouchBegan(const Touch& touch) override { return isInFrame(touch); }

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    /// Stands above an NPC's talk while it is open, whose choices it would otherwise hide, and in its place after.
    void keepClearOfTheTalk();

    void showItem();
    void show(std::string_view nameKey, std::string_view iconFrame);
    void setButton(std::string_view frameStem, std::string_view titleKey, std::string_view arrowKey);
    void OnClickUseBtnCallBack();
    void useItem() const;

    Ref<Sprite> mIcon;
    Ref<Label> mNameStr;
    Ref<Button> mUseBtn;
    Ref<NewbieArraw> arrow_;
    std::optional<Vec2> home_;
    RewardTipKind kind_ = RewardTipKind::Item;
    std::int64_t value_ = 0;
};

using CRewardTip_Panel_Loader = LayoutLoader<CRewardTip_Panel>;

}  // namespace qiv
