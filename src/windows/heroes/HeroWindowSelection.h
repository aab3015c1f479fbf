#pragma once

#include <optional>

namespace qiv {

/// The hero that the open hero window shows; none while no hero window is open. The practice, seal and property
/// windows follow it.
std::optional<int> heroWindowSelection();

}  // namespace qiv
