#pragma once

#include <cstdint>
#include <string>

#include "protocol/Types.h"

namespace qiv {

struct SPIRIT_INFO;

/// One spirit.
struct CUserYuanying {
    static constexpr int kMaxLevel = 10;

    void clear() { *this = {}; }

    /// Null when the table lacks the spirit.
    const SPIRIT_INFO* info() const;
    /// The experience, and what the next level takes.
    std::string getExpStr() const;
    /// A line for each attribute that it raises.
    std::string getAllAttrib() const;
    /// False for the materials that star reading also yields.
    bool isSpirit() const;

    std::int64_t code = 0;
    int spiritId = 0;
    int level = 0;
    int exp = 0;
    SpiritLocation location = SpiritLocation::None;
    int position = 0;  ///< In the package, or the slot on its hero.
    int heroId = 0;    ///< While it is worn.
    int tien = 0;      ///< The station reached by the reading that produced it.
};

}  // namespace qiv
