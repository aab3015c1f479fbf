/*
 * Stores codes by position with 0 for an empty place; removing by position leaves a hole, while
 * removing by code closes the gap.
 */
#include "model/user/CItemContainer.h"

#include <algorithm>

namespace qiv {

std::int64_t CodeContainer::pushItem(std::int64_t code) {
    // A full container drops its oldest codes, shifting positions: with a limit of 3, pushing 4
    // onto 1, 2, 3 leaves 2, 3, 4.
    codes_.push_back(code);
    while (limit_ > 0 && codes_.size() > limit_) codes_.erase(codes_.begin());
    return code;
}

void CodeContainer::setItem(int position, std::int64_t code) {
    if (position < 0) return;
    // Fills the places in between with 0.
    if (position >= count()) codes_.resize(static_cast<std::size_t>(position) + 1);
    codes_.begin()[position] = code;
}

bool CodeContainer::removeItemByPos(int position, std::int64_t code) {
    if (position < 0 || position >= count() || at(position) != code) return false;
    setItem(position, 0);
    return true;
}

int CodeContainer::realCount() const {
    return count() - static_cast<int>(std::ranges::count(codes_, 0));
}

int CodeContainer::find(std::int64_t code) const {
    const auto found = std::ranges::find(codes_, code);
    return found == end() ? kNoPosition : static_cast<int>(found - begin());
}

bool CItemContainer::removeItemByCode(std::int64_t code) {
    const int position = find(code);
    if (position == kNoPosition) return false;
    codes_.erase(begin() + position);
    return true;
}

}  // namespace qiv
