#pragma once

#include <functional>
#include <span>
#include <string>

#include "ui/Pager.h"
#include "ui/TabStrip.h"

namespace qiv {

class LayoutBinder;

/// A scrolling strip with a tab for each hero, and a dot for each tab. The selected tab is kept in view, and arrows at
/// the ends tell of the tabs beyond them.
class HeroTabs {
public:
    /// With dots, no more tabs than there are dots; without, as many as are given.
    static constexpr std::size_t kMaxTabs = 10;

    struct Tab {
        int heroId;
        std::string name;
    };

    /// `onSelect` hears of a tap on any tab but the selected one. The dots lie in the layout's `dotsHolder`; without
    /// one there are none.
    void bind(LayoutBinder& layout, std::function<void(int heroId)> onSelect,
              std::string_view dotsHolder = "mNodePanel");

    /// Builds the tabs anew. The selected hero stays so while it is listed; else the first one is.
    void setTabs(std::span<const Tab> tabs);
    /// Without calling back.
    void selectFirst();
    /// Without calling back; false when no tab has that id.
    bool select(int heroId);
    /// -1 while there is no tab.
    int selectedHeroId() const { return strip_->selectedTag(); }
    /// Whether arrows show that the strip goes on beyond its left or its right end.
    const TabStripEdges& edges() const { return edges_; }

private:
    void onScroll();
    void scrollToSelection();

    Ref<ScrollView> mTableScrollView;
    Ref<Node> mNodePanel;
    Ref<TabStrip> strip_;
    Ref<PageDots> dots_;
    TabStripEdges edges_;
    int firstHeroId_ = -1;
    bool isNewlySelected_ = false;
};

}  // namespace qiv
