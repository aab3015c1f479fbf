#pragma once

#include <functional>
#include <vector>

#include "engine/controls/ScrollView.h"

namespace qiv {

/// Makes a scroll view a row of pages, each of the view's size, that snaps to the nearest when the finger lifts.
class Pager {
public:
    Pager() = default;
    Pager(const Pager&) = delete;
    Pager& operator=(const Pager&) = delete;
    ~Pager();

    /// `onPage` hears of every new current page, during a drag too.
    void attach(ScrollView& view, std::function<void(int page)> onPage);

    /// Sizes the container, and keeps the current page if it is still there.
    void setPageCount(int count);
    int page() const { return page_; }
    void showPage(int page);

    /// Adds `cell` in the middle of its area. Cells run left to right and top to bottom, page after page.
    void addCell(const Ref<Node>& cell, int index, int columns, int rows);

private:
    void onScroll();
    void setPage(int page);

    Ref<ScrollView> view_;
    std::function<void(int)> onPage_;
    int count_ = 1;
    int page_ = 0;
    bool snapping_ = false;
};

/// A row of dots, one of them lit, centred on the node's position.
class PageDots : public Node {
public:
    /// Adds the dots in the middle of `holder`.
    static Ref<PageDots> createIn(Node& holder);

    void setCount(int count);
    /// An index without a dot changes nothing.
    void select(int index);
    int selected() const { return selected_; }

private:
    std::vector<Ref<Sprite>> dots_;
    int selected_ = 0;
};

}  // namespace qiv
