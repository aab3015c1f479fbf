#pragma once

#include "configs/ConfigTable.h"

namespace qiv {

/// The table without a file: the formulas by which the client shows costs and gains before it asks the server.
class GlobalConfig final : public Table<GlobalConfig> {
public:
    static constexpr TableFormat kFormat{.file = "", .leastFields = 4};

    /// The copper that it costs to strengthen an item to `strengthenLevel`.
    static int strengthenPrice(int itemLevel, int strengthenLevel);
    /// The spirit stones that keep the strengthening of a synthesised piece: the copper of the up to five levels that
    /// it would lose on an item of `itemLevel`, in tens of thousands, at most 50.
    static int keepStrengthenPrice(int itemLevel, int strengthenLevel);
    /// The levels that a synthesis takes off, unless they are kept.
    static constexpr int kComposeLevelLoss = 5;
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
