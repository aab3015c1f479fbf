#include "engine/ObjectArena.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <utility>

namespace qiv {
namespace {

/// A block of fresh pages from the system, aligned to its size. Pages that the heap has handed out before would stay
/// small pages; untouched ones become a huge page when first written, where the system has one to give.
std::byte* mapBlock(std::size_t size) {
    const std::size_t span = 2 * size;
    void* mapped = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + size - 1) & ~(size - 1);
    if (aligned > start) ::munmap(mapped, aligned - start);
    if (const std::uintptr_t end = aligned + size; start + span > end) {
        ::munmap(reinterpret_cast<void*>(end), start + span - end);
    }
    auto* block = reinterpret_cast<std::byte*>(aligned);
    // Only a hint: without huge pages the block works the same, on more pages.
    ::madvise(block, size, MADV_HUGEPAGE);
    return block;
}

}  // namespace

ObjectArena::~ObjectArena() {
    for (std::byte* block : blocks_) ::munmap(block, kBlockSize);
}

void* ObjectArena::allocate(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    SizeClass& sizeClass = classes_[slotSize(size) / kGrain - 1];
    if (FreeSlot* slot = sizeClass.free) {
        sizeClass.free = slot->next;
        return slot;
    }
    if (static_cast<std::size_t>(sizeClass.end - sizeClass.next) < slotSize(size)) takeRun(sizeClass);
    return std::exchange(sizeClass.next, sizeClass.next + slotSize(size));
}

void ObjectArena::deallocate(void* object, std::size_t size) noexcept {
    if (!object) return;
    if (size == 0 || size > kLargest) return ::operator delete(object);
    SizeClass& sizeClass = classes_[slotSize(size) / kGrain - 1];
    sizeClass.free = new (object) FreeSlot{sizeClass.free};
}

void ObjectArena::takeRun(SizeClass& sizeClass) {
    if (blockNext_ == blockEnd_) {
        std::byte* block = mapBlock(kBlockSize);
        blocks_.push_back(block);
        blockNext_ = block;
        blockEnd_ = block + kBlockSize;
    }
    // What is left of the old run stays unused: a run is small beside a block, and a size's objects stay together.
    sizeClass.next = std::exchange(blockNext_, blockNext_ + kRunSize);
    sizeClass.end = blockNext_;
}

ObjectArena& ObjectArena::shared() {
    static ObjectArena* const arena = new ObjectArena;
    return *arena;
}

}  // namespace qiv
