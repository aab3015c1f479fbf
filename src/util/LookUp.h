#pragma once

namespace qiv {

/// The value that `map` holds under `key`, or null.
template <class Map, class Key>
auto* lookUp(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace qiv
