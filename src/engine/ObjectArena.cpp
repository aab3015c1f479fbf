#include "engine/ObjectArena.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>
#include <utility>

namespace qiv {

ObjectArena::~ObjectArena() {
    for (std::byte* block : blocks_) std::free(block);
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
        auto* block = static_cast<std::byte*>(std::aligned_alloc(kBlockSize, kBlockSize));
        if (!block) throw std::bad_alloc();
        // Only a hint: without huge pages the block works the same, on more pages.
        ::madvise(block, kBlockSize, MADV_HUGEPAGE);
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
