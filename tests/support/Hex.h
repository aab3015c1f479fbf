#pragma once

#include <sstream>
#include <string>

#include "protocol/Wire.h"

namespace qiv {

/// Bytes written as in a dump: "1a 00 ff". `00*38` repeats a byte, and `'abc` stands for the letters.
inline WireBytes hex(const std::string& dump) {
    WireBytes bytes;
    std::istringstream words(dump);
    for (std::string word; words >> word;) {
        if (word.front() == '\'') {
            bytes.insert(bytes.end(), word.begin() + 1, word.end());
            continue;
        }
        const std::size_t count = word.size() > 3 ? std::stoul(word.substr(3)) : 1;
        bytes.insert(bytes.end(), count, static_cast<std::uint8_t>(std::stoul(word.substr(0, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace qiv
