#pragma once

#include "engine/controls/EditBox.h"
#include "engine/controls/ScrollView.h"

namespace qiv {

inline constexpr int kLineEntryLength = 512;

/// Adds an edit box without a background that fills `holder`. The box slides its own text, so it needs no scroll view.
Ref<EditBox> addLineEntry(Node& holder, int maxLength = kLineEntryLength);

/// The entry of the chat, the friends window and their kin: white text in the typeface of the game's texts on a clear
/// box of `size`, inside `view`, which shows it from its start.
Ref<EditBox> addTextEntry(ScrollView& view, Size size);

}  // namespace qiv
