#pragma once

#include <string>
#include <string_view>

#include "engine/Log.h"
#include "util/Format.h"

namespace qiv {

/// The path of a hero's picture: `kind` is "icon", "mainicon" or "bigicon".
inline std::string heroPicture(std::string_view kind, int heroId) {
    softAssert(heroId != 0, "hero id wrong!");
    return formatText("images/hero/%s/%d.png", kind, heroId);
}

}  // namespace qiv
