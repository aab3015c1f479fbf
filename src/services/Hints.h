#pragma once

#include <string_view>

#include "services/TextHintManager.h"
#include "util/I18N.h"

namespace qiv {

/// The ordinary word when something went wrong that the player can only try again.
inline constexpr std::string_view kUnknownError = "STRING_ERROR_UNKNOWN";

/// Floats the text of `key` over the screen; with `args`, that text is their format.
template <class... Args>
void showHint(std::string_view key, const Args&... args) {
    TextHintManager::sharedManager().pushText(tr(key, args...));
}

}  // namespace qiv
