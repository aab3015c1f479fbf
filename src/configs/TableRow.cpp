#include "configs/TableRow.h"

namespace qiv {

bool TableRow::beginsWithDigit() const {
    const std::string& first = cells_.front();
    return !first.empty() && first.front() >= '0' && first.front() <= '9';
}

std::array<int, 2> TableRow::keyValue(std::size_t column) const {
    return text(column).find('=') != std::string::npos ? numbers<2>(column, "=") : std::array<int, 2>{};
}

Vec2 TableRow::toDrawing(int x, int y) {
    // The design height is the same on every screen, so the tables can load without a window.
    constexpr float kScreenHeight = 768;
    return {x, kScreenHeight - static_cast<float>(y)};
}

Vec2 TableRow::point(std::size_t column) const {
    const auto [x, y] = numbers<2>(column);
    return toDrawing(x, y);
}

BaseAttribs TableRow::attribs(std::size_t firstColumn) const {
    BaseAttribs values;
    for (int& value : values) value = integer(firstColumn++);
    return values;
}

}  // namespace qiv
