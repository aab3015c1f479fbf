/*
 * Keeps a run of buttons with the places the layout gave them, and moves the open ones together.
 * The owner adds its buttons first; after that followGuide sets the flags and closeUp turns them
 * into visibility and positions.
 */
#include "scene/hud/NavigationSlots.h"

#include "model/manager/NewbieManager.h"

namespace qiv {

Button& NavigationSlots::add(LayoutBinder& layout, std::string_view pattern, NavigationEntry entry) {
    Ref<Button> button;
    layout.member(LayoutBinder::numbered(pattern, static_cast<int>(slots_.size())), button);
    button->setVisible(false);
    slots_.push_back({entry, button, button->position()});
    return *button;
}

void NavigationSlots::registerWithGuide(GuideUiType type) const {
    for (const Slot& slot : slots_) NewbieManager::sharedManager().registerUI(slot.entry.uiId, *slot.button, type);
}

void NavigationSlots::followGuide() {
    for (Slot& slot : slots_) slot.shown = NewbieManager::sharedManager().isUIOpen(slot.entry.uiId);
}

// Places fill from the chosen end and the order is kept: of nine slots with only 7 hidden,
// From::Last leaves 8 in place 8 and puts 6 in place 7.
int NavigationSlots::closeUp(From end) {
    const auto nth = [&](std::size_t n) -> Slot& { return slots_[end == From::First ? n : slots_.size() - 1 - n]; };
    std::size_t taken = 0;
    for (std::size_t n = 0; n < slots_.size(); ++n) {
        const Slot& slot = nth(n);
        slot.button->setVisible(slot.shown);
        if (slot.shown) slot.button->setPosition(nth(taken++).place);
    }
    return static_cast<int>(taken);
}

void NavigationSlots::press(const Button& sender) const {
    const auto number = static_cast<std::size_t>(sender.tag());
    // A negative tag has become a huge number by now and is dropped as well.
    if (number >= slots_.size()) return;
    const NavigationEntry entry = slots_[number].entry;
    NewbieManager::sharedManager().nextStep(entry.uiId);
    NewbieManager::sharedManager().closeBubble(entry.uiId);
    if (entry.action) entry.action();
}

}  // namespace qiv
