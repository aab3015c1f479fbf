/*
 * Builds a text key from the index, so 3 asks `tr` for ATTRIB_NAME_3.
 */
#include "configs/BaseAttribs.h"

#include "util/I18N.h"

namespace qiv {

std::string BaseAttribs::getAttribName(int index) {
    return tr(formatText("ATTRIB_NAME_%d", index));
}

std::string BaseAttribs::getAttribInfo(int index) {
    return tr(formatText("ATTRIB_DESC_%d", index));
}

}  // namespace qiv
