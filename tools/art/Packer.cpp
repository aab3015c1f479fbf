/*
 * Lays pieces out on shelves and copies them into one sheet. arrange decides the places from the
 * sizes alone; pack trims the sheet to what they cover and draws each piece with its ring. Both
 * count the ring on either side of a piece. Areas exclude the ring and keep the order of the
 * input, whatever order the shelves were filled in.
 */
#include "tools/art/Packer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qiv::art {
namespace {

constexpr int kRing = 1;

/// Fills shelves, tallest pieces first, in a roughly square sheet.
std::vector<Area> arrange(const std::vector<Image>& pieces) {
    double surface = 0;
    int shelfWidth = 0;
    for (const Image& piece : pieces) {
        surface += (piece.width() + 2 * kRing) * (piece.height() + 2 * kRing);
        shelfWidth = std::max(shelfWidth, piece.width() + 2 * kRing);
    }
    // Four pieces of 98 by 98 count as 100 by 100 with rings: the root of 40000 is 200, the shelf
    // about 230 wide, so two fit on each.
    shelfWidth = std::max(shelfWidth, static_cast<int>(std::sqrt(surface) * 1.15));

    std::vector<std::size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return pieces[i].height(); });

    std::vector<Area> areas(pieces.size());
    int x = 0, top = 0, bottom = 0;
    for (const std::size_t i : order) {
        const int width = pieces[i].width(), height = pieces[i].height();
        // At x = 0 this cannot hold, since no piece is wider than a shelf.
        if (x + width + 2 * kRing > shelfWidth) {
            x = 0;
            top = bottom;
        }
        areas[i] = {x + kRing, top + kRing, width, height};
        x += width + 2 * kRing;
        bottom = std::max(bottom, top + height + 2 * kRing);
    }
    return areas;
}

}  // namespace

Packed pack(const std::vector<Image>& pieces) {
    if (pieces.empty()) throw Error("a sheet needs at least one frame");
    const std::vector<Area> areas = arrange(pieces);
    int width = 0, height = 0;
    for (const Area& area : areas) {
        width = std::max(width, area.x + area.width + kRing);
        height = std::max(height, area.y + area.height + kRing);
    }
    const Image sheet(width, height);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Area& area = areas[i];
        // Clamping repeats the edge: column -1 reads column 0.
        for (int y = -kRing; y < area.height + kRing; ++y)
            for (int x = -kRing; x < area.width + kRing; ++x)
                sheet.at(area.x + x, area.y + y) =
                    pieces[i].at(std::clamp(x, 0, area.width - 1), std::clamp(y, 0, area.height - 1));
    }
    return {sheet, areas};
}

}  // namespace qiv::art
