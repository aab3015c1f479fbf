#include "engine/Singleton.h"

#include <vector>

namespace qiv {
namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void detail::addSingleton(void (*destroy)()) {
    destroyers().push_back(destroy);
}

void destroySingletons() {
    // A destructor may use, and so revive, a singleton that has gone already.
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
    }
}

}  // namespace qiv
