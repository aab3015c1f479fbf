#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Sprite.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "engine/layout/Box.h"

namespace qiv {

/// A row, or a column, of tabs of which one is selected. It is as large as its tabs, which are named "tab0", "tab1"
/// and so on.
class TabStrip : public Box {
public:
    /// `onSelect` gets the tag as the finger comes down on a tab other than the selected one.
    /// Without a `tabSize` each tab has the skin's size, or more if its caption needs it.
    explicit TabStrip(std::function<void(int tag)> onSelect, std::optional<Size> tabSize = {}, float gap = 5,
                      Flow flow = Flow::Row);

    /// The first tab added is selected.
    Button& addTab(std::string_view caption, int tag);
    void clearTabs();

    /// Calls back also when the finger comes down on the selected tab, for a window whose tab press refreshes.
    void setCallsBackOnSelected(bool callsBack) { callsBackOnSelected_ = callsBack; }

    /// Marks the tab without calling back; false when there is none with that tag.
    bool select(int tag);
    /// The selected tab's tag, and its place from the left; -1 while there is no tab.
    int selectedTag() const;
    int selectedIndex() const { return selected_; }
    int count() const { return static_cast<int>(tabs_.size()); }
    Button* tab(int tag) const;

private:
    std::function<void(int)> onSelect_;
    std::optional<Size> tabSize_;
    std::vector<Ref<Button>> tabs_;
    int selected_ = -1;
    bool callsBackOnSelected_ = false;
};

/// Arrows at the two ends of a scroll view that holds a strip of tabs side by side, each shown while some of the strip
/// lies beyond its end, so that a cut tab tells that there are more. They take no touch: a tap there still reaches the
/// cut tab beneath.
class TabStripEdges {
public:
    /// Puts the arrows into the view, over its content.
    void attach(ScrollView& view);
    /// Whenever the offset or the content changes.
    void update();

    bool showsMoreBefore() const { return before_ && before_->isVisible(); }
    bool showsMoreAfter() const { return after_ && after_->isVisible(); }

private:
    ScrollView* view_ = nullptr;
    /// Each a shade over the cut end, with an arrow on it.
    Ref<ColorLayer> before_, after_;
};

}  // namespace qiv
