#pragma once

#include <functional>

#include "engine/Sprite.h"
#include "ui/CPanel.h"

namespace qiv {

/// Announces a feature that has just been unlocked. Only its own button closes it.
class COpenModuleTip_Panel final : public CPanel {
public:
    static Ref<CPanel> createPanel();

    /// `onClose` runs when the player closes the notice, not when the game does.
    void setOpenModuleInfo(int moduleId, int kind, std::function<void()> onClose);

private:
    void bind(LayoutBinder& layout) override;
    void onClickCloseBtn();

    Ref<Sprite> mModuleIcon;
    std::function<void()> onClose_;
};

}  // namespace qiv
