/*
 * Lays out markup at a fixed width and makes it the only content of the scroll view.
 */
#include "windows/system/TextPageDialog.h"

#include "ui/richtext/HtmlParser.h"

namespace qiv {
namespace {

constexpr int kLineWidth = 800;
constexpr Vec2 kMargin{20, 10};

}  // namespace

void TextPageDialog::bind(LayoutBinder& layout) {
    layout.member("mScrollView", mScrollView);
    layout.selector("OnClickCloseBtn", [this] { close(); });
    layout.selector("OnClickKnowBtnCallBack", [this] { close(); });
}

void TextPageDialog::showPage(std::string_view markup) {
    const auto page = HtmlParser::createParserHtml(markup, kLineWidth);
    const float height = page->getHtmlParserHeight();
    // A page 300 high is placed at y 310 in a container 320 high, which leaves the margin of 10
    // above it.
    page->setPosition(kMargin + Vec2(0, height));
    mScrollView->clearContent();
    mScrollView->addContent(page);
    mScrollView->setContainerSize({mScrollView->width(), height + 2 * kMargin.y});
    mScrollView->scrollToTop();
}

}  // namespace qiv
