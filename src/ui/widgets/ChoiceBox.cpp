/*
 * Builds a row of box, mark and caption whose content size is the area that answers a tap. A tap
 * runs the callback and leaves the ticked state alone, so the mark changes when the owner calls
 * setChecked.
 */
#include "ui/widgets/ChoiceBox.h"

namespace qiv {

Ref<ChoiceBox> ChoiceBox::createWithSpriteFrameName(std::string_view boxFrame, std::string_view markFrame,
                                                    std::string_view text) {
    return make<ChoiceBox>(boxFrame, markFrame, text);
}

ChoiceBox::ChoiceBox(std::string_view boxFrame, std::string_view markFrame, std::string_view text)
    : box_(add<Sprite>(boxFrame)), mark_(add<Sprite>(markFrame)), label_(add<Label>(text, 18)) {
    constexpr int kTouchPriority = -129;
    const float middle = box_->height() / 2;
    box_->setAnchor(anchor::bottomLeft);
    mark_->place(anchor::left, {5, middle});
    label_->place(anchor::left, {mark_->width() + 15, middle});
    // The label already has this text. The call is for the content size, whose width is the
    // label's right edge, so it must follow the placing of the label.
    setChoiceBoxText(text);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void ChoiceBox::setChoiceBoxText(std::string_view text) {
    label_->setText(text);
    setContentSize({label_->boundingBox().maxX(), mark_->height() + 10});
}

void ChoiceBox::setChecked(bool checked) {
    checked_ = checked;
    mark_->setVisible(checked);
}

bool ChoiceBox::onTouchBegan(const Touch& touch) {
    const Vec2 fromAnchor = convertToNode(touch.location) - contentSize().at(anchor());
    if (callback_ && Rect({}, contentSize()).contains(fromAnchor)) callback_();
    return true;
}

}  // namespace qiv
