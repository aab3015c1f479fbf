#pragma once

#include <string_view>
#include <vector>

#include "engine/controls/Button.h"
#include "engine/layout/LayoutBinder.h"
#include "model/manager/GuideUiId.h"
#include "ui/CDialogManager.h"

namespace qiv {

/// What a navigation button stands for.
struct NavigationEntry {
    GuideUiId uiId = GuideUiId::None;
    /// Null for a button that leads nowhere.
    void (*action)() = nullptr;
};

template <DialogTypeId Type>
void openWindow() {
    CDialogManager::getInstance().openDialog(Type);
}

template <DialogTypeId Type>
void toggleWindow() {
    CDialogManager::getInstance().toggleDialog(Type);
}

/// A run of navigation buttons that the tutorial unlocks one by one, and that close up without gaps.
class NavigationSlots {
public:
    struct Slot {
        NavigationEntry entry;
        Ref<Button> button;
        /// Where the layout put the button.
        Vec2 place;
        bool shown = false;
    };
    enum class From { First, Last };

    /// Binds the next button, whose number fills the "%d" of `pattern` and is its tag.
    Button& add(LayoutBinder& layout, std::string_view pattern, NavigationEntry entry);
    Slot& operator[](std::size_t number) { return slots_[number]; }

    /// Holds until the buttons leave the scene.
    void registerWithGuide(GuideUiType type) const;
    /// Marks as shown the slots whose feature is open.
    void followGuide();
    /// Moves the shown buttons to the places at one end, hides the others, and answers how many are shown.
    int closeUp(From end);
    void press(const Button& sender) const;

private:
    std::vector<Slot> slots_;
};

}  // namespace qiv
