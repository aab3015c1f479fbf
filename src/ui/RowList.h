#pragma once

#include <vector>

#include "engine/controls/ScrollView.h"

namespace qiv {

/// Space kept below the last row, unless a list says otherwise.
inline constexpr float kRowListBottom = 5;

/// Replaces the view's content by `rows`, the first at the top, and shows the top. Each has its left edge at `x` and
/// takes the first row's height plus `gap`; the last stands `bottom` above the end. Null rows are left out.
void fillRows(ScrollView& view, std::vector<Ref<Node>> rows, float x, float gap, float bottom = kRowListBottom);

/// The same with one row for each entry, as `makeRow(entry)` gives it.
template <class Entries, class MakeRow>
void fillRows(ScrollView& view, Entries&& entries, MakeRow makeRow, float x, float gap, float bottom = kRowListBottom) {
    std::vector<Ref<Node>> rows;
    for (auto&& entry : entries) rows.push_back(makeRow(entry));
    fillRows(view, std::move(rows), x, gap, bottom);
}

}  // namespace qiv
