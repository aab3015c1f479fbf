#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace qiv {

/// Where engine objects live: blocks of huge pages, carved into runs of one size each. A crowd's figures, sprites and
/// actions so lie close together, in the order in which they were made, and a frame that visits each of them walks few
/// pages: from the general heap, thousands of small objects spread over more pages than the address cache holds.
/// Like the objects it serves, it belongs to the main thread.
class ObjectArena {
public:
    /// Objects larger than this come from the general heap.
    static constexpr std::size_t kLargest = 1024;

    ObjectArena() = default;
    ObjectArena(const ObjectArena&) = delete;
    ObjectArena& operator=(const ObjectArena&) = delete;
    ~ObjectArena();

    void* allocate(std::size_t size);
    /// `size` is the one that `allocate` was given.
    void deallocate(void* object, std::size_t size) noexcept;

    /// The bytes taken from the system for objects of at most `kLargest` bytes.
    std::size_t reserved() const { return blocks_.size() * kBlockSize; }

    /// The one that engine objects use; never destroyed, since objects may outlive every other static.
    static ObjectArena& shared();

private:
    static constexpr std::size_t kGrain = 16;
    /// A huge page: the system backs a block with one where it can.
    static constexpr std::size_t kBlockSize = std::size_t{2} << 20;
    /// What a size takes from a block at a time, so that its objects lie side by side.
    static constexpr std::size_t kRunSize = std::size_t{64} << 10;

    struct FreeSlot {
        FreeSlot* next;
    };
    struct SizeClass {
        FreeSlot* free = nullptr;
        std::byte* next = nullptr;
        std::byte* end = nullptr;
    };

    static std::size_t slotSize(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }
    void takeRun(SizeClass& sizeClass);

    std::array<SizeClass, kLargest / kGrain> classes_{};
    std::byte* blockNext_ = nullptr;
    std::byte* blockEnd_ = nullptr;
    std::vector<std::byte*> blocks_;
};

}  // namespace qiv
