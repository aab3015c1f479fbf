#include "ui/RowList.h"

namespace qiv {
namespace {

constexpr float kBottomMargin = 5;

}  // namespace

void fillRows(ScrollView& view, std::vector<Ref<Node>> rows, float x, float gap) {
    std::erase_if(rows, [](const Ref<Node>& row) { return !row; });
    const float pitch = rows.empty() ? 0 : rows.front()->height() + gap;
    float y = pitch * static_cast<float>(rows.size());

    view.clearContent();
    view.setContainerSize({view.containerSize().width, y});
    for (const Ref<Node>& row : rows) {
        y -= pitch;
        row->place(anchor::bottomLeft, {x, y + kBottomMargin});
        view.addContent(row);
    }
    view.scrollToTop();
}

}  // namespace qiv
