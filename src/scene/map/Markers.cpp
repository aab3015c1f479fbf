/*
 * Makes the label and the endless bobbing for map markers; dip and rise cancel out, so each
 * one-second round ends where it began.
 */
#include "scene/map/Markers.h"

namespace qiv {

Ref<Label> makeMapLabel(std::string_view text, Color color) {
    const auto label = make<Label>(text, Font("Verdana-Bold", 28), color);
    label->setAnchor(anchor::bottom);
    label->setOutline(colors::black);
    return label;
}

Ref<Action> bobbing() {
    constexpr Vec2 kRise{0, 10};
    constexpr float kSeconds = 0.5f;
    return action::forever(action::sequence({action::moveBy(kSeconds, -kRise), action::moveBy(kSeconds, kRise)}));
}

}  // namespace qiv
