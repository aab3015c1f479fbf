#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace qiv {

/// An entry in a list of callbacks. Ending it only clears a flag, so it is safe at any moment: during a dispatch,
/// from the callback itself, or after the list has gone.
struct Subscriber {
    bool active = true;
};

/// Keeps a callback registered for as long as it lives.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Subscriber> subscriber) : subscriber_(std::move(subscriber)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription other) noexcept {
        std::swap(subscriber_, other.subscriber_);
        return *this;
    }
    ~Subscription() {
        if (subscriber_) subscriber_->active = false;
    }

    bool active() const { return subscriber_ && subscriber_->active; }

private:
    std::shared_ptr<Subscriber> subscriber_;
};

/// Callbacks in order of arrival, which may subscribe, unsubscribe and dispatch again while they are called.
template <class Value>
class SubscriberList {
public:
    struct Entry : Subscriber {
        Value value;
    };

    [[nodiscard]] Subscription add(Value value) {
        if (entries_.size() == entries_.capacity()) prune();
        auto entry = std::make_shared<Entry>(Entry{{}, std::move(value)});
        entries_.push_back(entry);
        return Subscription(std::move(entry));
    }

    /// Visits the entries that were there at the start and are still active at their turn.
    template <class Visit>
    void forEach(Visit visit) {
        ++depth_;
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (Entry& entry = *entries_[i]; entry.active) visit(entry);
        }
        --depth_;
        prune();
    }

private:
    void prune() {
        if (depth_ > 0) return;
        const auto ended = [](const auto& entry) { return !entry->active; };
        if (std::ranges::none_of(entries_, ended)) return;
        // The ended entries die only once the list is in order again, since their captures may use it.
        const auto before = entries_;
        std::erase_if(entries_, ended);
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int depth_ = 0;
};

}  // namespace qiv
