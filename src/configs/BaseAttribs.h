#pragma once

#include <array>
#include <string>

namespace qiv {

inline constexpr int kAttribCount = 20;

/// The attribute values of a hero, an item or a spirit. Meridians and seals name an attribute by the same index.
struct BaseAttribs : std::array<int, kAttribCount> {
    BaseAttribs() : array{} {}

    void clear() { fill(0); }

    static std::string getAttribName(int index);
    static std::string getAttribInfo(int index);
};

}  // namespace qiv
