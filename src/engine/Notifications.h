#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Subscription.h"

namespace qiv {

/// What a notification carries: nothing, an integer, a text or a record.
class Payload {
public:
    Payload() = default;
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> Payload(T value) : value_(static_cast<std::int64_t>(value)) {}
    Payload(std::string text) : value_(std::move(text)) {}
    Payload(const char* text) : value_(std::string(text)) {}

    template <class Record>
    static Payload of(Record record) {
        return Payload(std::in_place_type<std::any>, std::move(record));
    }

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }

    /// 0 when the payload is no integer.
    template <class T = int>
    T integer() const {
        return static_cast<T>(isInteger() ? std::get<std::int64_t>(value_) : 0);
    }
    /// Empty when the payload is no text.
    std::string text() const;
    /// Null when the payload is no such record.
    template <class Record>
    const Record* record() const {
        return std::any_cast<Record>(std::get_if<std::any>(&value_));
    }

private:
    // Made in place: emptying a variant first and then filling it misleads the optimiser into warning of a string
    // freed that was never allocated.
    template <class Record>
    Payload(std::in_place_type_t<std::any> kind, Record&& record) : value_(kind, std::forward<Record>(record)) {}

    std::variant<std::monostate, std::int64_t, std::string, std::any> value_;
};

using Observer = std::function<void(const Payload&)>;

/// Calls the observers of `name` at once, in the order in which they came. One added meanwhile hears the next post.
void post(std::string_view name, const Payload& payload = {});

/// Most code observes through a `Node` or a `Scope`, which keep the subscription.
[[nodiscard]] Subscription addObserver(std::string_view name, Observer observer);

/// Hears of every notification before its observers do.
[[nodiscard]] Subscription watchNotifications(std::function<void(std::string_view, const Payload&)> watcher);

}  // namespace qiv
