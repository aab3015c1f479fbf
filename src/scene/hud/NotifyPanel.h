#pragma once

#include <vector>

#include "engine/controls/Button.h"
#include "scene/hud/PopupIcon.h"

namespace qiv {

/// The row of personal notices: rewards to claim, requests to answer and announcements. Each is read once.
class NotifyPanel final : public Node {
public:
    static Ref<NotifyPanel> createPanel() { return make<NotifyPanel>(); }
    NotifyPanel();

private:
    void onEnter() override;

    void onUpdatePanel();
    void addButton(PopupNotifyMessage notice);
    void updateButtonPosition();
    void onClickClearAllCallBack();
    void iconClickCallback(PopupIcon& icon);
    /// In the order of their arrival.
    std::vector<PopupIcon*> icons() const;

    Ref<Button> clearAll_;
};

}  // namespace qiv
