/*
 * Keeps a list of observers and calls the matching ones, in order of registration, when a name is
 * posted. Callbacks may add, remove and post in turn, so entries are erased only while no post is
 * under way: removal marks them, and collect erases them once the outermost post has ended. A
 * single shared instance is made on first use.
 */
#include "engine/NotificationCenter.h"

#include <algorithm>

#include "engine/Singletons.h"

namespace eng {
namespace {
NotificationCenter*& instance() {
    static NotificationCenter* current = nullptr;
    return current;
}
} // namespace

NotificationCenter* NotificationCenter::getInstance() {
    if (!instance()) {
        instance() = new NotificationCenter();
        registerSingletonReset(&NotificationCenter::destroyInstance);
    }
    return instance();
}

// The pointer goes back to null, so the next getInstance starts again with no observers.
void NotificationCenter::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

void NotificationCenter::addObserver(Ref* target, const std::string& name, Callback callback, Ref* sender) {
    bool observed = std::any_of(observers_.begin(), observers_.end(), [&](const auto& observer) {
        // An entry already marked removed is no duplicate, so a callback can remove an observer
        // and register it again within the same post.
        return !observer->removed && observer->target == target && observer->name == name &&
               observer->sender == sender;
    });
    if (observed) return;
    observers_.push_back(std::make_unique<Observer>(Observer{target, name, std::move(callback), sender}));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    remove([&](const Observer& observer) { return observer.target == target && observer.name == name; });
}

int NotificationCenter::removeAllObservers(Ref* target) {
    return remove([&](const Observer& observer) { return observer.target == target; });
}

// Removal only marks while a post walks the list; the walk's end sweeps the marks.
template <class Match> int NotificationCenter::remove(Match match) {
    int count = 0;
    for (auto& observer : observers_) {
        if (observer->removed || !match(*observer)) continue;
        observer->removed = true;
        ++count;
    }
    collect();
    return count;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    ++posting_;
    // Observers added by a callback sit past `end`, so this post does not reach them.
    for (std::size_t i = 0, end = observers_.size(); i < end; ++i) {
        Observer& observer = *observers_[i];
        if (observer.removed || observer.name != name) continue;
        // An observer without a sender accepts any object; otherwise the two are compared by
        // address.
        if (observer.sender && observer.sender != object) continue;
        observer.callback(object);
    }
    --posting_;
    collect();
}

void NotificationCenter::collect() {
    // posting_ counts nested posts. An inner one must not erase entries, because the outer loop
    // still relies on its index and its old end.
    if (posting_ > 0) return;
    std::erase_if(observers_, [](const auto& observer) { return observer->removed; });
}

} // namespace eng
