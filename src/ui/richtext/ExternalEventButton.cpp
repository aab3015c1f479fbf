#include "ui/richtext/ExternalEventButton.h"

namespace qiv {
namespace {

constexpr int kTouchPriority = -128;
/// The button reaches this far above and below its title.
constexpr float kMargin = 2;

}  // namespace

Ref<ExternalEventButton> ExternalEventButton::createExternalEventButton(Vec2 at, std::string_view label, Color color,
                                                                        int size) {
    auto button = make<ExternalEventButton>(label, color, size);
    button->setPosition({at.x, at.y - kMargin});
    return button;
}

ExternalEventButton::ExternalEventButton(std::string_view label, Color color, int size)
    : title_(add<Label>(label, size, color)), titleColor_(color) {
    title_->place(anchor::bottomLeft, {0, kMargin});
    setContentSize({title_->width(), title_->height() + 2 * kMargin});
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

void ExternalEventButton::setCallback(int type, std::int64_t id, std::string name, HtmlButtonCallback callback) {
    type_ = type;
    id_ = id;
    userName_ = std::move(name);
    callback_ = std::move(callback);
}

bool ExternalEventButton::onTouchBegan(const Touch& touch) {
    // A name that leads nowhere, as in the chat strip, leaves the touch to what lies under it.
    if (!callback_ || !hitTest(touch.location)) return false;
    title_->setColor(colors::gray);
    callback_(type_, id_, userName_, worldPosition());
    return true;
}

}  // namespace qiv
