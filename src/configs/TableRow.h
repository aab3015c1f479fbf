#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "configs/BaseAttribs.h"
#include "engine/Geometry.h"
#include "util/StringUtil.h"

namespace qiv {

/// The cells of one line of a table, by column. A column past the end reads as an empty cell.
class TableRow {
public:
    explicit TableRow(std::string_view line) : cells_(StringUtil::split(line, ",")) {}

    std::size_t size() const { return cells_.size(); }
    bool beginsWithDigit() const;

    std::string text(std::size_t column) const { return column < size() ? cells_[column] : std::string(); }
    int integer(std::size_t column) const { return StringUtil::toInt(text(column)); }
    float real(std::size_t column) const { return StringUtil::toFloat(text(column)); }
    bool flag(std::size_t column) const { return StringUtil::toBool(text(column)); }

    /// The first `N` numbers of a cell; missing ones are 0.
    template <std::size_t N>
    std::array<int, N> numbers(std::size_t column, std::string_view separator = "|") const {
        std::array<int, N> values{};
        StringUtil::toIntArray(text(column), separator, values);
        return values;
    }

    /// The two sides of "a=b"; both 0 in a cell without "=".
    std::array<int, 2> keyValue(std::size_t column) const;

    /// A position, which the files measure from the top of the screen, in drawing coordinates.
    static Vec2 toDrawing(int x, int y);
    Vec2 point(std::size_t column) const;

    // Lists separated by "|".
    std::vector<int> integers(std::size_t column) const { return StringUtil::toIntArray(text(column), "|"); }
    std::vector<std::string> texts(std::size_t column) const { return StringUtil::split(text(column), "|"); }
    std::vector<ItemCountInfo> items(std::size_t column) const { return StringUtil::toItemCount(text(column)); }

    /// One attribute a column, from `firstColumn` on.
    BaseAttribs attribs(std::size_t firstColumn) const;

private:
    std::vector<std::string> cells_;
};

}  // namespace qiv
