/*
 * Counts references from 1 and deletes the object when release() drops the last one. autorelease()
 * adds no reference: it hands an existing one to the pool, and drain() releases once for each
 * add().
 */
#include "engine/Ref.h"

#include <algorithm>

#include "engine/Log.h"

namespace eng {

Ref::~Ref() = default;

void Ref::retain() {
    ENG_ASSERT(references_ > 0, "retain of a released object");
    ++references_;
}

void Ref::release() {
    ENG_ASSERT(references_ > 0, "release of a released object");
    if (references_ == 0) return;
    if (--references_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease more; those wait for the next drain.
    std::vector<Ref*> batch;
    // The swap empties objects_ first, so an add() during the loop cannot invalidate the
    // iteration.
    batch.swap(objects_);
    for (Ref* object : batch)
        object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace eng
