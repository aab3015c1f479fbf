#pragma once

#include "configs/ConfigTable.h"

namespace qiv {

/// A table of levels, whose records hold the `exp` that leads to the next level.
template <class Self, class Record>
class LevelTable : public KeyedTable<Self, Record> {
public:
    /// 0 for a level without a row.
    int getLevelExp(int level) const {
        const Record* record = this->find(level);
        return record ? record->exp : 0;
    }

    /// 0 when the table is empty.
    int getMaxLevel() const { return this->rows_.empty() ? 0 : this->rows_.rbegin()->first; }

    /// The level that `exp` reaches from `level`. What is left over stays in `exp`; at the highest level, nothing.
    int getTargetLevel(int level, int& exp) const {
        for (level = level < 1 ? 1 : level; level < getMaxLevel(); ++level) {
            if (exp < getLevelExp(level)) return level;
            exp -= getLevelExp(level);
        }
        exp = 0;
        return getMaxLevel();
    }
};

}  // namespace qiv
