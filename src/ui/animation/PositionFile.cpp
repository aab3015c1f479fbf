/*
 * Reads lines holding the canvas size, the anchor, a count and then the offsets, and derives the
 * anchor fraction and the top margin from them.
 */
#include "ui/animation/PositionFile.h"

#include <algorithm>
#include <array>

#include "engine/Files.h"
#include "util/StringUtil.h"

namespace qiv {
namespace {

Vec2 toPoint(std::string_view line) {
    std::array<int, 2> values{};
    StringUtil::toIntArray(line, ",", values);
    return {values[0], values[1]};
}

}  // namespace

bool PositionFile::loadFile(std::string_view path) {
    close();
    const auto text = files().read(path);
    std::size_t position = 0;
    std::string line;
    const auto nextLine = [&] { return text && StringUtil::getLine(*text, position, line); };

    if (!nextLine()) return false;
    const Vec2 corner = toPoint(line);
    size = {corner.x, corner.y};
    if (!nextLine()) return false;
    anchor = toPoint(line);
    if (!nextLine()) return false;
    // The count includes blank lines, which add no offset: a count of 3 over "5,6", a blank and
    // "7,8" gives two. A count of zero succeeds with none.
    for (int left = StringUtil::toInt(line); left > 0; --left) {
        if (!nextLine()) return false;
        StringUtil::trim(line);
        if (!line.empty()) offsets.push_back(toPoint(line));
    }
    return true;
}

std::optional<Vec2> PositionFile::anchorPoint() const {
    if (size.empty()) return std::nullopt;
    // A canvas of 200 by 100 with its anchor pixel at (100, 80) has its foot at (100, 20), which
    // gives (0.5, 0.2).
    return Vec2(foot().x / size.width, foot().y / size.height);
}

float PositionFile::topMargin() const {
    constexpr float kBelowAnyCanvas = 2000;
    float top = kBelowAnyCanvas;
    for (const Vec2 offset : offsets) top = std::min(top, offset.y);
    return top;
}

}  // namespace qiv
