#pragma once

#include <any>
#include <typeindex>
#include <unordered_map>

namespace qiv::devserver {

/// Lets each feature keep its own record with an account or the world, without either having to know the feature.
class FeatureState {
public:
    /// The one `T` kept here, made on first use. It never moves.
    template <class T>
    T& state() {
        std::any& slot = slots_[typeid(T)];
        return slot.has_value() ? std::any_cast<T&>(slot) : slot.emplace<T>();
    }

private:
    std::unordered_map<std::type_index, std::any> slots_;
};

}  // namespace qiv::devserver
