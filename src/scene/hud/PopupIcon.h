#pragma once

#include <functional>

#include "engine/Sprite.h"
#include "model/manager/PopupNotifyMessage.h"

namespace qiv {

/// The icon of one unread personal notice.
class PopupIcon final : public Sprite {
public:
    using Callback = std::function<void(PopupIcon&)>;

    /// Null when the notice's kind has no picture.
    static Ref<PopupIcon> createWithTypeAndName(PopupNotifyMessage notice);
    PopupIcon(Ref<SpriteFrame> frame, PopupNotifyMessage notice);

    const PopupNotifyMessage& notice() const { return notice_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    bool onTouchBegan(const Touch& touch) override;

private:
    PopupNotifyMessage notice_;
    Callback callback_;
};

}  // namespace qiv
