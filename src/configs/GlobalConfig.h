#pragma once

#include "configs/ConfigTable.h"

namespace qiv {

/// The table without a file: the formulas by which the client shows costs and gains before it asks the server.
class GlobalConfig final : public Table<GlobalConfig> {
public:
    static constexpr TableFormat kFormat{.file = "", .leastFields = 4};

    /// The copper that it costs to strengthen an item to `strengthenLevel`.
    static int strengthenPrice(int itemLevel, int strengthenLevel);
    /// The factor on an item's attributes.
    static float strengthen(int strengthenLevel);
    /// The price of raising a meridian to `level`.
    static int getChannelPrice(int level, int factor);
    static int sitdownExps(int seconds, int level);
    /// The copper that one purchase gives.
    static int getCopperPerCount(int level);

private:
    void parseRow(const TableRow&) override {}
};

}  // namespace qiv
