#pragma once

#include <cstdint>
#include <vector>

namespace qiv {

/// Codes by position; 0 marks an empty one.
class CodeContainer {
public:
    static constexpr int kNoPosition = -1;

    /// With a `limit`, appending beyond it drops the oldest codes.
    explicit CodeContainer(std::size_t limit = 0) : limit_(limit) {}

    std::int64_t pushItem(std::int64_t code);
    /// Grows the container as far as needed.
    void setItem(int position, std::int64_t code);
    /// Empties the position if it holds this code.
    bool removeItemByPos(int position, std::int64_t code);

    /// 0 outside the container.
    std::int64_t at(int position) const { return position >= 0 && position < count() ? begin()[position] : 0; }
    int getEmptyPos() const { return find(0); }
    int count() const { return static_cast<int>(codes_.size()); }
    /// The number of positions that are taken.
    int realCount() const;

    std::vector<std::int64_t>::const_iterator begin() const { return codes_.begin(); }
    std::vector<std::int64_t>::const_iterator end() const { return codes_.end(); }
    void clear() { codes_.clear(); }

protected:
    int find(std::int64_t code) const;

    std::vector<std::int64_t> codes_;

private:
    std::size_t limit_;
};

class CItemContainer : public CodeContainer {
public:
    using CodeContainer::CodeContainer;

    /// The later items move up.
    bool removeItemByCode(std::int64_t code);
};

class CYuanyingContainer : public CodeContainer {
public:
    /// The later spirits keep their positions.
    bool removeItemByCode(std::int64_t code) { return removeItemByPos(find(code), code); }
};

}  // namespace qiv
