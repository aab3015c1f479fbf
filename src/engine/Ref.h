#pragma once

#include <concepts>
#include <cstddef>
#include <new>
#include <utility>

namespace qiv {

/// Base of everything that `Ref` can hold. The count is not atomic: engine objects belong to the main thread.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    int referenceCount() const { return references_; }

    /// How many engine objects exist; a figure that keeps growing betrays a leak.
    static int liveCount() { return live_; }

    // Engine objects come from the object arena. The destructor is virtual, so the size is the whole object's.
    static void* operator new(std::size_t size);
    static void operator delete(void* object, std::size_t size) noexcept;
    // The arena aligns to 16 bytes; an object that needs more takes it from the general heap.
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* object, std::size_t, std::align_val_t alignment) noexcept {
        ::operator delete(object, alignment);
    }

protected:
    RefCounted() { ++live_; }
    virtual ~RefCounted() { --live_; }

private:
    template <class>
    friend class Ref;

    void retain() const { ++references_; }
    void release() const;

    mutable int references_ = 0;
    static inline int live_ = 0;
};

/// A shared owner. The count lives in the object, so a plain pointer can become an owner again at any time
/// (except within the object's own constructor).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) counted()->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) counted()->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    const RefCounted* counted() const { return object_; }

    T* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Keeps `object` alive until the frame ends, so that code further up the stack may still use it.
void keepUntilFrameEnd(Ref<RefCounted> object);

/// Drops everything that `keepUntilFrameEnd` kept.
void releaseFrameObjects();

}  // namespace qiv
