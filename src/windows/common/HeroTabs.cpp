#include "windows/common/HeroTabs.h"

#include <algorithm>

#include "engine/layout/LayoutBinder.h"

namespace qiv {

void HeroTabs::bind(LayoutBinder& layout, std::function<void(int)> onSelect) {
    layout.member("mTableScrollView", mTableScrollView);
    layout.member("mNodePanel", mNodePanel);

    dots_ = PageDots::createIn(*mNodePanel);
    strip_ = make<TabStrip>([this, onSelect = std::move(onSelect)](int heroId) {
        dots_->select(strip_->selectedIndex());
        onSelect(heroId);
    });
    strip_->setName("mTitleNode");
    mTableScrollView->addContent(strip_);
}

void HeroTabs::setTabs(std::span<const Tab> tabs) {
    const int selected = selectedHeroId();
    strip_->clearTabs();
    for (const Tab& tab : tabs.first(std::min(tabs.size(), kMaxTabs))) strip_->addTab(tab.name, tab.heroId);
    strip_->select(selected);
    dots_->setCount(strip_->count());
    dots_->select(strip_->selectedIndex());
    mTableScrollView->setContainerSize(strip_->contentSize());
    scrollToSelection();
}

void HeroTabs::scrollToSelection() {
    const Button* tab = strip_->tab(selectedHeroId());
    const float hidden = tab ? tab->position().x + tab->width() / 2 - mTableScrollView->width() : 0;
    mTableScrollView->setContentOffset({-std::max(hidden, 0.0f), mTableScrollView->minContainerOffset().y});
}

}  // namespace qiv
