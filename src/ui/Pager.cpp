/*
 * Turns scroll offsets into page numbers and back, and draws a row of dots. Scrolling picks the
 * nearest page, and once the finger is up the view is put exactly on it. Attach must come before
 * the page count or any cell, since both read the view's size.
 */
#include "ui/Pager.h"

#include <algorithm>

#include "engine/layout/Box.h"

namespace qiv {
namespace {

constexpr float kDotSpacing = 30;

}  // namespace

Pager::~Pager() {
    // The delegate captures this pager, and the view may outlive it.
    if (view_) view_->setDelegate({});
}

void Pager::attach(ScrollView& view, std::function<void(int)> onPage) {
    view_ = &view;
    onPage_ = std::move(onPage);
    view.setDirection(ScrollDirection::Horizontal);
    view.setDelegate([this] { onScroll(); });
}

void Pager::setPageCount(int count) {
    count_ = std::max(count, 1);
    view_->setContainerSize({view_->width() * static_cast<float>(count_), view_->height()});
    // Clamps a page that no longer exists: page 4 of 3 becomes page 2, and the callback hears of
    // it.
    showPage(page_);
}

void Pager::showPage(int page) {
    setPage(std::clamp(page, 0, count_ - 1));
    // Keeps onScroll from answering the offset set here with another showPage.
    snapping_ = true;
    view_->setContentOffset({-static_cast<float>(page_) * view_->width(), view_->contentOffset().y});
    snapping_ = false;
}

void Pager::addCell(const Ref<Node>& cell, int index, int columns, int rows) {
    if (!cell) return;
    // With 3 columns and 2 rows, index 7 is place 1 on page 1: column 4 of the whole container,
    // upper row.
    const int page = index / (columns * rows), place = index % (columns * rows);
    const Size area(view_->width() / static_cast<float>(columns), view_->height() / static_cast<float>(rows));
    const Vec2 corner = area.at({page * columns + place % columns, rows - 1 - place / columns});
    Placement().apply(*cell, {corner, area});
    view_->addContent(cell);
}

void Pager::onScroll() {
    if (snapping_ || view_->width() <= 0) return;
    const auto nearest = static_cast<int>(std::round(-view_->contentOffset().x / view_->width()));
    if (nearest >= 0 && nearest < count_) setPage(nearest);
    if (!view_->isDragging()) showPage(page_);
}

void Pager::setPage(int page) {
    // The new page is stored before the callback runs, so page() already agrees with its argument.
    if (std::exchange(page_, page) != page && onPage_) onPage_(page);
}

Ref<PageDots> PageDots::createIn(Node& holder) {
    PageDots* dots = holder.add<PageDots>();
    dots->setPosition(holder.contentSize().center());
    return dots;
}

void PageDots::setCount(int count) {
    removeAllChildren();
    dots_.clear();
    for (int i = 0; i < count; ++i) {
        // Centres the row on 0: three dots stand at -30, 0 and 30.
        dots_.emplace_back(add<Sprite>())->setPositionX(kDotSpacing * static_cast<float>(2 * i - count + 1) / 2);
    }
    select(selected_ < count ? selected_ : 0);
}

void PageDots::select(int index) {
    if (index < 0 || index >= std::ssize(dots_)) return;
    selected_ = index;
    for (int i = 0; const Ref<Sprite>& dot : dots_) {
        dot->setPicture(i++ == index ? "tabelselected_id.png" : "tabelnornal_id.png");
    }
}

}  // namespace qiv
