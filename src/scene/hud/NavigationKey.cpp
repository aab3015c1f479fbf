/*
 * Lays out a bar of buttons from the functionKeys() table and keeps a spark animation on those
 * with something waiting. Slot numbers, indices into functionKeys() and the keys of sparks_ are
 * the same numbers, because bind adds the buttons in table order. A change in the tutorial
 * refreshes the whole bar through onUpdateMenu, while a key's own note refreshes just its spark.
 */
#include "scene/hud/NavigationKey.h"

#include "scene/hud/FunctionKeys.h"
#include "ui/animation/BitmapAnimation.h"
#include "util/Notes.h"

namespace qiv {

Ref<NavigationKey> NavigationKey::createPanel() {
    return CreateNavigationKeyLoader::load("UIRES/NavigationKey.ccbi");
}

void NavigationKey::bind(LayoutBinder& layout) {
    for (const FunctionKey& key : functionKeys()) {
        Button& button = keys_.add(layout, "mNGKeyBtn%d", key.entry);
        button.setPicture(key.normalFrame);
        button.setPicture(key.pressedFrame, ButtonState::Highlighted);
    }
    layout.selector("OnClickNGKeyBtnCallBack", [this](Button& sender) { keys_.press(sender); });
}

void NavigationKey::onEnter() {
    Layer::onEnter();
    keys_.registerWithGuide(GuideUiType::NavigationKey);
    onUpdateMenu();
    observe(note::NEWBIE_UID_CHANGE, &NavigationKey::onUpdateMenu);
    for (std::size_t slot = 0; slot < functionKeys().size(); ++slot) {
        const std::string_view name = functionKeys()[slot].sparkNote;
        if (!name.empty()) observe(name, [this, slot] { updateSpark(slot); });
    }
}

void NavigationKey::onExit() {
    while (!sparks_.empty()) showSpark(sparks_.begin()->first, false);
    Layer::onExit();
}

void NavigationKey::onUpdateMenu() {
    keys_.followGuide();
    for (std::size_t slot = 0; slot < functionKeys().size(); ++slot) {
        // An isOffered answer replaces the tutorial's, so it has to come after followGuide and
        // before updateSpark, which reads the flag.
        if (const auto isOffered = functionKeys()[slot].isOffered) keys_[slot].shown = isOffered();
        updateSpark(slot);
    }
    keys_.closeUp(NavigationSlots::From::First);
}

void NavigationKey::updateSpark(std::size_t slot) {
    const auto sparks = functionKeys()[slot].sparks;
    showSpark(slot, keys_[slot].shown && sparks && sparks());
}

void NavigationKey::showSpark(std::size_t slot, bool on) {
    if (on == hasSpark(slot)) return;
    // The extracted handle holds the reference until removeFromParent returns, though sparks_ has
    // already lost the slot by then.
    if (!on) return sparks_.extract(slot).mapped()->removeFromParent();

    Button& button = *keys_[slot].button;
    BitmapAnimation* spark = button.add<BitmapAnimation>();
    spark->setPosition(button.contentSize().center());
    spark->playEffect("menu_spark_ani", true);
    sparks_[slot] = spark;
}

}  // namespace qiv
