/*
 * Centres a text on a ribbon sprite and shrinks it when it is too long to fit.
 */
#include "scene/fight/SpellNamePanel.h"

#include "ui/widgets/TouchableSprite.h"

namespace qiv {

Ref<SpellNamePanel> SpellNamePanel::createWithSpriteFrameName(std::string_view name) {
    const Ref<SpriteFrame> frame = widgetFrame(name);
    return frame ? make<SpellNamePanel>(frame) : nullptr;
}

SpellNamePanel::SpellNamePanel(Ref<SpriteFrame> frame)
    : Sprite(std::move(frame)), label_(add<BitmapLabel>("", "images/fonts/skill_text.fnt")) {
    label_->setPosition(contentSize().center());
}

void SpellNamePanel::setSpellName(std::string_view name) {
    constexpr float kRibbonEnds = 36;
    label_->setText(name);
    const float room = width() - kRibbonEnds;
    // With 100 of room, a label 200 wide is drawn at half size, while one 80 wide keeps scale 1.
    label_->setScale(label_->width() > room ? room / label_->width() : 1);
}

void SpellNamePanel::setOpacity(int opacity) {
    Sprite::setOpacity(opacity);
    label_->setOpacity(opacity);
}

}  // namespace qiv
