#pragma once

#include <string>

#include "configs/BaseAttribs.h"
#include "util/Format.h"

namespace qiv {

/// One attribute as the tooltips of heroes and items list it.
inline std::string attribLine(const BaseAttribs& attribs, int index) {
    return formatText("%s: %d\n", BaseAttribs::getAttribName(index), attribs[index]);
}

}  // namespace qiv
