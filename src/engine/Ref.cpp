#include "engine/Ref.h"

#include <vector>

#include "engine/ObjectArena.h"
#include "engine/Singleton.h"

namespace qiv {
namespace {

struct FrameObjects {
    std::vector<Ref<RefCounted>> kept;

    ~FrameObjects() { release(); }

    void release() {
        // A destructor may keep further objects.
        while (!kept.empty()) std::exchange(kept, {});
    }
};

}  // namespace

// The address sanitizer watches only what the general heap hands out, so its builds leave the arena aside.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QIV_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(QIV_ADDRESS_SANITIZER)
constexpr bool kUsesArena = false;
#else
constexpr bool kUsesArena = true;
#endif

void* RefCounted::operator new(std::size_t size) {
    return kUsesArena ? ObjectArena::shared().allocate(size) : ::operator new(size);
}

void RefCounted::operator delete(void* object, std::size_t size) noexcept {
    if (kUsesArena) return ObjectArena::shared().deallocate(object, size);
    ::operator delete(object);
}

void RefCounted::release() const {
    if (references_ > 1) {
        --references_;
        return;
    }
    // The last reference stays counted, so that a destructor may briefly hold its own object.
    delete this;
}

void keepUntilFrameEnd(Ref<RefCounted> object) {
    singleton<FrameObjects>().kept.push_back(std::move(object));
}

void releaseFrameObjects() {
    singleton<FrameObjects>().release();
}

}  // namespace qiv
