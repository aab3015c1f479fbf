#pragma once

#include <span>

#include "engine/Geometry.h"

namespace qiv {

class Node;

/// Shows rewards in `node` as item cells, each followed by its count, from the left edge at half the node's height.
void getItemNameList(std::span<const int> ids, std::span<const int> counts, Node& node);

/// One such cell and count, with `point` at the middle of the cell's left edge. Moves `point` past them.
void getItemName(int id, int count, Node& node, Vec2& point);

}  // namespace qiv
