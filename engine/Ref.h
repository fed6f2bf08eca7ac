// Reference counting: retain, release, autorelease, and a smart pointer for C++ owners.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    // Hands one reference to the pool, which releases it when the current frame ends.
    Ref* autorelease();
    unsigned referenceCount() const { return references_; }

protected:
    Ref() = default;

private:
    unsigned references_ = 1;
};

// The pool of objects made for the current frame; the director drains it after each frame.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();
    void add(Ref* object);
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Two-phase creation: construct, run the initialiser, hand the object to the pool on success;
// a failed initialisation destroys the object and yields none.
template <class T, class Init> T* createAutoreleased(T* object, Init&& init) {
    if (!init(object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Holds one reference for as long as it points at an object.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) { // NOLINT: implicit by design, like a raw pointer
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        RefPtr(other).swap(*this);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        RefPtr(std::move(other)).swap(*this);
        return *this;
    }
    RefPtr& operator=(T* object) {
        RefPtr(object).swap(*this);
        return *this;
    }

    void reset() {
        if (T* old = std::exchange(object_, nullptr)) old->release();
    }
    void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; } // NOLINT: reads like the raw pointer it wraps

private:
    T* object_ = nullptr;
};

} // namespace eng
