#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/controls/ScrollView.h"

namespace qiv {

/// One page of a longer list that the server sends a page at a time. Pulled past its bottom, the list asks for the
/// next page; pulled down past its top, for the one before. A hint above the first row and one below the last tell
/// which page a pull brings. The rows stand `kPitch` apart from the top of a container `kHeight` high; a viewport
/// between `kHeight - next` and `kHeight + previous` high (365 to 625 with the usual pulls) rests without paging.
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
              std::function<std::string(int pageNumber)> hint);

    /// Asks for that page, which becomes the page held; nothing more is asked until it has arrived.
    void request(int page);
    /// The same for a page that another request brings.
    void expect(int page) {
        page_ = page;
        pending_ = true;
    }
    /// A page has arrived with this many entries in all. `rows` stand in that order from the top, each with its
    /// vertical middle on its line; the hints stand at `hintX`. Rows past the page's room are left out.
    void show(int total, std::vector<Ref<Node>> rows, float hintX);
    /// For the view's delegate: asks for the page that a pull reaches, unless `paused`.
    void onScroll(bool paused = false);

    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    bool isPending() const { return pending_; }
    /// The row's line, from the container's bottom.
    static float lineOf(int row) { return kPitch * static_cast<float>(kRows - row); }

private:
    ScrollView& view_;
    Pull pull_;
    std::function<void(int)> request_;
    std::function<std::string(int)> hint_;
    int page_ = 0;
    int pageCount_ = 1;
    bool pending_ = false;
};

}  // namespace qiv
