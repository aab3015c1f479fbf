#pragma once

namespace qiv {
namespace detail {
void addSingleton(void (*destroy)());
}

/// The one `T` of the process, made on first use (on the main thread) and kept until `destroySingletons`.
template <class T>
T& singleton() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        detail::addSingleton([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// Destroys every singleton, newest first. Later use makes them afresh, as in a new process.
void destroySingletons();

}  // namespace qiv
