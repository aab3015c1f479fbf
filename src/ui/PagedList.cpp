#include "ui/PagedList.h"

#include "engine/layout/LayoutLoader.h"

namespace qiv {

PagedList::PagedList(ScrollView& view, Pull pull, std::function<void(int)> request,
                     std::function<std::string(int)> hint, PagedListGeometry geometry)
    : view_(view),
      pull_(pull),
      request_(std::move(request)),
      hint_(std::move(hint)),
      geometry_(geometry),
      wait_(
          view,
          [this] {
              givenUp_ = page_;
              page_ = shownPage_;
          },
          "page-wait") {}

void PagedList::request(int page) {
    expect(page);
    request_(page);
}

void PagedList::expect(int page) {
    page_ = page;
    givenUp_.reset();
    wait_.begin();
}

void PagedList::show(int total, std::vector<Ref<Node>> rows, float hintX) {
    // No reply says which page it is: one that comes after its wait was given up is the page that was asked for.
    if (!wait_.settle() && givenUp_) page_ = *givenUp_;
    givenUp_.reset();
    pageCount_ = std::max(1, (total + kRows - 1) / kRows);
    // A page held beyond the end (the list has shrunk meanwhile) is shown as the last.
    page_ = std::min(page_, pageCount_ - 1);

    view_.clearContent();
    view_.setContainerSize({view_.width(), geometry_.height});
    const auto addHint = [&](int pageNumber, float y) {
        const auto label = makeStyled<Label>("label", "good");
        label->setText(hint_(pageNumber));
        label->setPosition({hintX, y});
        view_.addContent(label);
    };
    // Both lie just beyond the container, so that only a pull shows them. Each belongs to the row it lies beside:
    // a page that came short of a full one has nothing below to pull past.
    const int shown = std::min<int>(kRows, std::ssize(rows));
    if (page_ > 0 && shown > 0) addHint(page_, geometry_.hintAbove);
    if (page_ < pageCount_ - 1 && shown == kRows) addHint(page_ + 2, geometry_.hintBelow);
    for (int row = 0; row < shown; ++row) {
        if (!rows[row]) continue;
        rows[row]->place(anchor::left, {0, line(row)});
        view_.addContent(rows[row]);
    }
    shownPage_ = page_;
    view_.scrollToTop();
}

void PagedList::onScroll(bool paused) {
    if (paused || wait_.isWaiting() || view_.isDragging() || pageCount_ <= 1) return;
    const float y = view_.contentOffset().y;
    int next = page_;
    if (y > pull_.next && page_ < pageCount_ - 1) next = page_ + 1;
    if (y < -pull_.previous && page_ > 0) next = page_ - 1;
    if (next == page_) return;
    expect(next);
    if (pull_.settle) view_.setContentOffset({view_.contentOffset().x, 0});
    request_(next);
}

}  // namespace qiv
