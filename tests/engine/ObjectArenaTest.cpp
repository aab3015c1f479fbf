/*
 * Checks the arena through the addresses it hands out and the bytes kept there: how slots are
 * spaced and reused, whether objects overlap, and what happens above the largest size. The last
 * test goes through make and Ref instead of calling an arena directly. Each deallocate call passes
 * the size that was asked for, as the arena takes it from the caller.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/ObjectArena.h"
#include "engine/Ref.h"

namespace qiv {
namespace {

std::uintptr_t address(const void* object) {
    return reinterpret_cast<std::uintptr_t>(object);
}

TEST(ObjectArena, ObjectsOfOneSizeLieSideBySideInTheOrderMadeAndAFreedSlotIsTakenAgainFirst) {
    ObjectArena arena;
    std::vector<void*> made;
    for (int i = 0; i < 5; ++i) made.push_back(arena.allocate(40));
    // A request for 40 bytes takes up 48, the next multiple of 16, so neighbours start 48 bytes
    // apart.
    for (std::size_t i = 1; i < made.size(); ++i) EXPECT_EQ(address(made[i]) - address(made[i - 1]), 48u);

    arena.deallocate(made[2], 40);
    EXPECT_EQ(arena.allocate(33), made[2]) << "33 and 40 bytes take the same slot";
    // The one freed slot is taken again by now, so this object has to follow the last of the first
    // five.
    EXPECT_EQ(address(arena.allocate(40)), address(made[4]) + 48);
}

TEST(ObjectArena, SizesKeepApartAndFilledObjectsLeaveEachOtherWhole) {
    ObjectArena arena;
    struct Made {
        unsigned char* bytes;
        std::size_t size;
    };
    std::vector<Made> made;
    // More than a run of the smallest size holds, so that runs and blocks are taken on the way.
    for (int i = 0; i < 6000; ++i) {
        // Steps through mixed sizes from 1 to kLargest: i = 0 gives 1, i = 1 gives 38.
        const std::size_t size = 1 + static_cast<std::size_t>(i * 37) % ObjectArena::kLargest;
        auto* bytes = static_cast<unsigned char*>(arena.allocate(size));
        std::memset(bytes, i % 251, size);
        made.push_back({bytes, size});
    }
    // Reading starts only once all objects are written, so a later object that overlaps an earlier
    // one shows up as a changed byte.
    for (std::size_t i = 0; i < made.size(); ++i) {
        const auto [bytes, size] = made[i];
        for (std::size_t at = 0; at < size; ++at) ASSERT_EQ(bytes[at], i % 251) << "object " << i << " byte " << at;
    }
    for (const auto& [bytes, size] : made) arena.deallocate(bytes, size);
}

TEST(ObjectArena, LargeObjectsComeFromTheGeneralHeap) {
    ObjectArena arena;
    // Uses the arena once before its reserve is noted, so the comparison below does not start from
    // an untouched arena.
    arena.deallocate(arena.allocate(8), 8);
    const std::size_t reserved = arena.reserved();
    void* large = arena.allocate(ObjectArena::kLargest + 1);
    std::memset(large, 1, ObjectArena::kLargest + 1);
    EXPECT_EQ(arena.reserved(), reserved);
    arena.deallocate(large, ObjectArena::kLargest + 1);
    arena.deallocate(nullptr, 8);
}

TEST(ObjectArena, AnEngineObjectThatNeedsAWiderAlignmentGetsIt) {
    struct alignas(64) Wide final : RefCounted {
        char bytes[40];
    };
    std::vector<Ref<Wide>> made;
    for (int i = 0; i < 4; ++i) made.push_back(make<Wide>());
    // Several objects are checked because a single one could land on a multiple of 64 by chance.
    for (const auto& wide : made) EXPECT_EQ(address(wide.get()) % 64, 0u);
}

}  // namespace
}  // namespace qiv
