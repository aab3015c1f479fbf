#pragma once

#include "engine/Label.h"
#include "ui/CPanel.h"

namespace qiv {

/// How long the player's figure has sat and what that has earned, shown while it sits. A touch outside closes it,
/// and the figure stays seated.
class CLianGong_Panel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();

    /// Redraws the time and the experience, and ends a sit-down that has reached the VIP level's limit.
    void onUpdateTime(float);

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    Ref<Label> mTipMessage;
    Ref<Label> m_TimeStr;
    Ref<Label> m_Time;
    Ref<Label> m_GetExpStr;
    Ref<Label> m_GetExp;
};

using CLianGong_Panel_Loader = LayoutLoader<CLianGong_Panel>;

}  // namespace qiv
