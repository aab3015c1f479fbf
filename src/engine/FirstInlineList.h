#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace qiv {

/// A list in order of arrival whose first element lies inside the list itself. Most nodes run one action at a time,
/// and most sequences that a crowd runs hold one step: each frame then reaches it without another look elsewhere in
/// memory, which a crowd of thousands pays for in cache misses.
template <class T>
class FirstInlineList {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    /// The reference holds until the next `push_back` or `eraseIf`.
    T& operator[](std::size_t index) { return index == 0 ? first_ : rest_[index - 1]; }
    const T& operator[](std::size_t index) const { return index == 0 ? first_ : rest_[index - 1]; }

    void push_back(T value) {
        if (size_ == 0) {
            first_ = std::move(value);
        } else {
            rest_.push_back(std::move(value));
        }
        ++size_;
    }

    /// Keeps the order of the others.
    template <class Predicate>
    void eraseIf(Predicate ends) {
        if (size_ == 0) return;
        std::erase_if(rest_, ends);
        if (ends(std::as_const(first_))) {
            if (rest_.empty()) {
                first_ = T();
                size_ = 0;
                return;
            }
            first_ = std::move(rest_.front());
            rest_.erase(rest_.begin());
        }
        size_ = 1 + rest_.size();
    }

private:
    std::size_t size_ = 0;
    T first_{};
    std::vector<T> rest_;
};

}  // namespace qiv
