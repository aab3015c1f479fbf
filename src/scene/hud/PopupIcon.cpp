#include "scene/hud/PopupIcon.h"

#include "ui/widgets/TouchableSprite.h"
#include "util/Format.h"

namespace qiv {

Ref<PopupIcon> PopupIcon::createWithTypeAndName(PopupNotifyMessage notice) {
    const auto frame = widgetFrame(formatText("popup_notify_%d.png", notice.kind));
    if (!frame) return nullptr;
    return make<PopupIcon>(frame, std::move(notice));
}

PopupIcon::PopupIcon(Ref<SpriteFrame> frame, PopupNotifyMessage notice)
    : Sprite(std::move(frame)), notice_(std::move(notice)) {
    // Named so that a driver of the game can tap it as a player would.
    setName("mPopupIcon");
    setAnchor(anchor::left);
    setTouchEnabled(true);
}

bool PopupIcon::onTouchBegan(const Touch& touch) {
    if (!hitTest(touch.location)) return false;
    if (callback_) callback_(*this);
    return true;
}

}  // namespace qiv
