#include "engine/Ref.h"

#include <vector>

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
