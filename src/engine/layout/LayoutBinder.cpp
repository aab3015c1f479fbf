/*
 * Finds the nodes that a layout has named and ties button actions to them, for the object that
 * binds itself to the layout. A member name leads to the first node that has it, while one
 * selector may serve several buttons.
 */
#include "engine/layout/LayoutBinder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/controls/Button.h"

namespace qiv {

LayoutBinder::LayoutBinder(std::string file, std::vector<Named> members, std::vector<Named> selectors)
    : file_(std::move(file)), members_(std::move(members)), selectors_(std::move(selectors)) {}

Node* LayoutBinder::find(std::string_view name) const {
    const auto found = std::ranges::find(members_, name, &Named::name);
    return found == members_.end() ? nullptr : found->node.get();
}

// "slot%d" with 3 gives "slot3". Only the first "%d" is replaced, and a pattern without one comes
// back unchanged.
std::string LayoutBinder::numbered(std::string_view pattern, int index) {
    std::string name(pattern);
    if (const std::size_t at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(index));
    return name;
}

void LayoutBinder::connect(std::string_view name, const std::function<void(Button&)>& action, Where where) {
    bool connected = false;
    for (const Named& selector : selectors_) {
        auto* button = dynamic_cast<Button*>(selector.node.get());
        // The search goes on after a match, so that every button with this selector gets the
        // action.
        if (selector.name != name || !button) continue;
        button->setAction(action);
        connected = true;
    }
    if (!connected) softAssert(false, fmt::format("{} has no button with the selector {}", file_, name), where);
}

void LayoutBinder::reportUnbound(std::string_view name, Where where) const {
    // A node that is found here has failed the cast to the field's type.
    const char* problem = find(name) ? "is of another kind" : "is missing";
    softAssert(false, fmt::format("{}: member {} {}", file_, name, problem), where);
}

}  // namespace qiv
