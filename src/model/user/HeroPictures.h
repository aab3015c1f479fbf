#pragma once

#include <string>
#include <string_view>

#include "engine/Log.h"
#include "util/Format.h"

namespace qiv {

/// The path of a hero's picture: `kind` is "icon", "mainicon" or "bigicon". `complaint` is logged for hero 0.
inline std::string heroPicture(std::string_view kind, int heroId, std::string_view complaint = "hero id wrong!") {
    softAssert(heroId != 0, complaint);
    return formatText("images/hero/%s/%d.png", kind, heroId);
}

}  // namespace qiv
