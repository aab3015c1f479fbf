#pragma once

#include "engine/controls/EditBox.h"

namespace qiv {

inline constexpr int kLineEntryLength = 512;

/// Adds an edit box without a background that fills `holder`. The box slides its own text, so it needs no scroll view.
Ref<EditBox> addLineEntry(Node& holder, int maxLength = kLineEntryLength);

}  // namespace qiv
