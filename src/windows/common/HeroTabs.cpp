#include "windows/common/HeroTabs.h"

#include <algorithm>
#include <utility>

#include "engine/layout/LayoutBinder.h"

namespace qiv {
namespace {

/// How much is shown beyond the selected tab, so that its neighbours can be tapped in turn.
constexpr float kPeek = 40;

}  // namespace

void HeroTabs::bind(LayoutBinder& layout, std::function<void(int)> onSelect, std::string_view dotsHolder) {
    layout.member("mTableScrollView", mTableScrollView);
    if (!dotsHolder.empty()) layout.member(dotsHolder, mNodePanel);

    // Unseen dots cost less than a test on every use.
    dots_ = mNodePanel ? PageDots::createIn(*mNodePanel) : make<PageDots>();
    strip_ = make<TabStrip>([this, onSelect = std::move(onSelect)](int heroId) {
        dots_->select(strip_->selectedIndex());
        isNewlySelected_ = true;
        onSelect(heroId);
    });
    strip_->setName("mTitleNode");
    mTableScrollView->addContent(strip_);
    edges_.attach(*mTableScrollView);
    mTableScrollView->setDelegate([this] { onScroll(); });
}

void HeroTabs::setTabs(std::span<const Tab> tabs) {
    const int selected = selectedHeroId();
    strip_->clearTabs();
    const std::size_t most = mNodePanel ? kMaxTabs : tabs.size();
    for (const Tab& tab : tabs.first(std::min(tabs.size(), most))) strip_->addTab(tab.name, tab.heroId);
    firstHeroId_ = selectedHeroId();
    strip_->select(selected);
    dots_->setCount(strip_->count());
    dots_->select(strip_->selectedIndex());
    mTableScrollView->setContainerSize(strip_->contentSize());
    scrollToSelection();
    edges_.update();
}

void HeroTabs::selectFirst() {
    strip_->select(firstHeroId_);
    dots_->select(0);
    scrollToSelection();
}

bool HeroTabs::select(int heroId) {
    if (!strip_->select(heroId)) return false;
    dots_->select(strip_->selectedIndex());
    scrollToSelection();
    return true;
}

void HeroTabs::onScroll() {
    edges_.update();
    // A tab is selected as the finger comes down, which may yet turn out to be a drag.
    if (mTableScrollView->isDragging() || !std::exchange(isNewlySelected_, false)) return;
    if (!mTableScrollView->hasScrolled()) scrollToSelection();
}

void HeroTabs::scrollToSelection() {
    const Button* tab = strip_->tab(selectedHeroId());
    if (!tab) return;
    const Rect box = tab->boundingBox();
    const float x =
        std::max(std::min(mTableScrollView->contentOffset().x, mTableScrollView->width() - box.maxX() - kPeek),
                 kPeek - box.minX());
    mTableScrollView->setContentOffset(mTableScrollView->clampOffset({x, 0}));
}

}  // namespace qiv
