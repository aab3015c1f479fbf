#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/controls/ScrollView.h"
#include "ui/ReplyWait.h"

namespace qiv {

/// Where a paged list stands its rows and hints, from the container's bottom. The defaults are those of the guild
/// lists: rows 50 apart, the last on line 50, in a container 525 high.
struct PagedListGeometry {
    float pitch = 50;
    float height = 525;
    float lastLine = 50;
    float hintAbove = 550;
    float hintBelow = -25;
};

/// One page of a longer list that the server sends a page at a time. Pulled past its bottom, the list asks for the
/// next page; pulled down past its top, for the one before. A hint above the first row and one below the tenth tell
/// which page a pull brings. The rows stand `kPitch` apart from the top of a container `kHeight` high, unless the
/// geometry says otherwise; a viewport between `height - previous` and `height + next` high (365 to 625 with the
/// usual pulls and height) rests without paging. A page that does not come within the bound of every wait for the
/// server is given up: the list pages again from the page it shows, and a page that comes later is shown as the one
/// that was asked for.
class PagedList {
public:
    static constexpr int kRows = 10;
    static constexpr float kPitch = 50;
    static constexpr float kHeight = 525;

    struct Pull {
        float next = 100;      ///< How far past the bottom a pull asks for the next page.
        float previous = 160;  ///< How far past the top a pull asks for the page before.
        bool settle = true;    ///< Whether the list is put back at rest as it asks.
    };

    /// `request(page)` asks the server; `hint(pageNumber)` is the text of a hint, the page counted from 1.
    PagedList(ScrollView& view, Pull pull, std::function<void(int page)> request,
              std::function<std::string(int pageNumber)> hint, PagedListGeometry geometry = {});

    PagedList(const PagedList&) = delete;
    PagedList& operator=(const PagedList&) = delete;

    /// Asks for that page, which becomes the page held; nothing more is asked until it has arrived.
    void request(int page);
    /// The same for a page that another request brings.
    void expect(int page);
    /// A page has arrived with this many entries in all. `rows` stand in that order from the top, each with its
    /// vertical middle on its line; the hints stand at `hintX`. Rows past the page's room are left out.
    void show(int total, std::vector<Ref<Node>> rows, float hintX);
    /// For the view's delegate: asks for the page that a pull reaches, unless `paused`.
    void onScroll(bool paused = false);

    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    bool isPending() const { return wait_.isWaiting(); }
    /// The row's line, from the container's bottom, in the guild lists' geometry.
    static float lineOf(int row) { return kPitch * static_cast<float>(kRows - row); }
    /// The same in this list's geometry.
    float line(int row) const { return geometry_.lastLine + geometry_.pitch * static_cast<float>(kRows - 1 - row); }

private:
    ScrollView& view_;
    Pull pull_;
    std::function<void(int)> request_;
    std::function<std::string(int)> hint_;
    PagedListGeometry geometry_;
    int page_ = 0;
    int pageCount_ = 1;
    int shownPage_ = 0;
    /// The page whose wait was given up, until the next page shows.
    std::optional<int> givenUp_;
    ReplyWait wait_;
};

}  // namespace qiv
