#pragma once

#include <array>
#include <string>

#include "protocol/Types.h"

namespace qiv {

/// As many as a record on the wire carries.
inline constexpr int kAttribCount = static_cast<int>(kHeroAttribCount);

/// The attribute values of a hero, an item or a spirit. Meridians and seals name an attribute by the same index.
struct BaseAttribs : std::array<int, kAttribCount> {
    BaseAttribs() : array{} {}

    void clear() { fill(0); }

    static std::string getAttribName(int index);
    static std::string getAttribInfo(int index);
};

}  // namespace qiv
