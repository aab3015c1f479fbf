/*
 * Stacks rows downwards in a scroll view whose container height follows from the row count.
 */
#include "ui/RowList.h"

namespace qiv {

void fillRows(ScrollView& view, std::vector<Ref<Node>> rows, float x, float gap, float bottom) {
    std::erase_if(rows, [](const Ref<Node>& row) { return !row; });
    const float pitch = rows.empty() ? 0 : rows.front()->height() + gap;
    float y = pitch * static_cast<float>(rows.size());

    view.clearContent();
    view.setContainerSize({view.containerSize().width, y});
    for (const Ref<Node>& row : rows) {
        // Stepping down first puts three rows of pitch 50 at 100, 50 and 0, plus the bottom space.
        y -= pitch;
        row->place(anchor::bottomLeft, {x, y + bottom});
        view.addContent(row);
    }
    view.scrollToTop();
}

}  // namespace qiv
