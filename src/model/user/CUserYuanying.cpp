/*
 * Turns a spirit's id, level and experience into display text by way of its table row; a missing
 * row yields a 0 or an empty text.
 */
#include "model/user/CUserYuanying.h"

#include "configs/ConfigCenter.h"
#include "util/Format.h"
#include "util/Saturate.h"

namespace qiv {

const SPIRIT_INFO* CUserYuanying::info() const {
    return tables().spirit.getSpirit(spiritId);
}

std::string CUserYuanying::getExpStr() const {
    if (level >= kMaxLevel) return formatText("%d/max", exp);
    const SPIRIT_INFO* row = info();
    // The table is asked with level - 1, so level 3 reads index 2, while level 0 shows a need of
    // 0.
    return formatText("%d/%d", exp, row && level > 0 ? tables().yuanying.getSpiritExp(row->quality, level - 1) : 0);
}

std::string CUserYuanying::getAllAttrib() const {
    std::string text;
    const SPIRIT_INFO* row = info();
    for (int index = 0; row && index < kAttribCount; ++index) {
        const int value = multiplyAdd(row->attribs[index], level);
        // Attributes that come to 0 or less get no line.
        if (value > 0) text += formatText("%s: +%d\n", BaseAttribs::getAttribName(index), value);
    }
    return text;
}

bool CUserYuanying::isSpirit() const {
    const SPIRIT_INFO* row = info();
    return row && row->isSpirit();
}

}  // namespace qiv
