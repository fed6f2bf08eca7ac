/*
 * Delivers touch events to registered delegates in ascending priority and remembers which delegate
 * claimed which touch. Queued events pass through dispatch one by one: touchFor finds or creates
 * the touch, then the handlers are walked by index. Callbacks may add, remove or reprioritise
 * delegates; those changes wait in the pending lists until the outermost delivery ends, so
 * handlers_ never shifts under the walk. Delegates are held as plain pointers and not owned, so
 * one must be removed before it is destroyed.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

#include "engine/Log.h"

namespace eng {

// Keeps handlers_ sorted by priority, then by order. A handler with priority 5 and order 3 lands
// behind one with priority 5 and order 2, and ahead of any with priority 6.
void TouchDispatcher::insert(Handler handler) {
    auto at =
        std::upper_bound(handlers_.begin(), handlers_.end(), handler, [](const Handler& a, const Handler& b) {
            return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
        });
    handlers_.insert(at, std::move(handler));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    if (!delegate) return;
    Handler handler{delegate, priority, swallows, nextOrder_++, {}};
    if (dispatching_) {
        // As outside a delivery, adding a delegate that is there (and staying) does nothing.
        const bool adding = std::any_of(pendingAdds_.begin(), pendingAdds_.end(),
                                        [&](const Handler& h) { return h.delegate == delegate; });
        if (adding || (hasDelegate(delegate) && !isPendingRemoval(delegate))) return;
        // Taking back a waiting removal leaves the existing handler in place, so a delegate
        // removed and added again within one delivery keeps its claimed touches.
        pendingRemovals_.erase(std::remove(pendingRemovals_.begin(), pendingRemovals_.end(), delegate),
                               pendingRemovals_.end());
        pendingAdds_.push_back(std::move(handler));
        return;
    }
    if (hasDelegate(delegate)) return;
    insert(std::move(handler));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (dispatching_) {
        // A delegate added and removed within the same delivery must not be inserted when it ends.
        pendingAdds_.erase(std::remove_if(pendingAdds_.begin(), pendingAdds_.end(),
                                          [&](const Handler& h) { return h.delegate == delegate; }),
                           pendingAdds_.end());
        pendingRemovals_.push_back(delegate);
        return;
    }
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [&](const Handler& h) { return h.delegate == delegate; }),
                    handlers_.end());
}

void TouchDispatcher::setPriority(TouchDelegate* delegate, int priority) {
    // A delegate added during this delivery may not be in handlers_ yet, so its waiting entry
    // takes the new priority.
    for (Handler& pending : pendingAdds_)
        if (pending.delegate == delegate) pending.priority = priority;
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [&](const Handler& h) { return h.delegate == delegate; });
    if (it == handlers_.end()) return;
    if (dispatching_) {
        // Reordering now would shift the handlers being walked: applied when the delivery ends.
        pendingAdds_.push_back(Handler{delegate, priority, it->swallows, it->order, {}});
        return;
    }
    // Taken out and inserted again to keep the sorting. Its order stays, so order 1 moved to a
    // priority that holds orders 0 and 2 lands between them.
    Handler handler = std::move(*it);
    handlers_.erase(it);
    handler.priority = priority;
    insert(std::move(handler));
}

// Looks at handlers_ alone: during a delivery, waiting additions and removals do not show here
// yet.
bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const Handler& h) { return h.delegate == delegate; });
}

bool TouchDispatcher::isPendingRemoval(const TouchDelegate* delegate) const {
    return std::find(pendingRemovals_.begin(), pendingRemovals_.end(), delegate) != pendingRemovals_.end();
}

void TouchDispatcher::queue(Phase phase, int id, Vec2 designPoint) {
    queue_.push_back({phase, id, designPoint});
}

void TouchDispatcher::dispatchQueued() {
    std::vector<Event> events;
    // Events that callbacks queue while this batch runs land in the emptied queue_ and wait for
    // the next call, so the loop's vector never grows.
    events.swap(queue_);
    for (const Event& event : events)
        dispatch(event.phase, event.id, event.point);
}

Touch* TouchDispatcher::touchFor(Phase phase, int id, Vec2 point) {
    auto it =
        std::find_if(touches_.begin(), touches_.end(), [&](const RefPtr<Touch>& t) { return t->id() == id; });
    if (phase == Phase::Began) {
        if (it != touches_.end()) touches_.erase(it); // a lost end: start afresh
        // Checked after the erase above, so with ten fingers down a repeated began for one of them
        // still fits. The warning is logged once per dispatcher.
        if (touches_.size() >= kMaxTouches) {
            if (!toldTooManyTouches_)
                logWarning("TouchDispatcher: more than %zu fingers down at once; the extra ones are ignored",
                           kMaxTouches);
            toldTooManyTouches_ = true;
            return nullptr;
        }
        touches_.emplace_back(new Touch(id, point));
        touches_.back()->release(); // the RefPtr holds the only reference
        return touches_.back();
    }
    // The later phases of a finger dropped over the limit end here too.
    if (it == touches_.end()) return nullptr; // moved or ended without a began
    (*it)->moveTo(point);
    return *it;
}

void TouchDispatcher::dispatch(Phase phase, int id, Vec2 point) {
    // This reference keeps the touch alive through the callbacks and past its removal from
    // touches_.
    RefPtr<Touch> touch = touchFor(phase, id, point);
    if (!touch) return;
    // While disabled, touches are still tracked but nobody can claim them, so one that began then
    // stays undelivered after enabling.
    if (enabled_) {
        // A counter and not a flag, because a callback may call dispatch itself; only the
        // outermost call applies the pending changes.
        ++dispatching_;
        const size_t count = handlers_.size();
        for (size_t i = 0; i < count; ++i) {
            Handler& handler = handlers_[i];
            // An earlier callback may have removed this delegate, and its pointer must not be used
            // after that.
            if (isPendingRemoval(handler.delegate)) continue;
            bool claimed = false;
            if (phase == Phase::Began) {
                claimed = handler.delegate->onTouchBegan(touch);
                if (claimed) handlers_[i].claimed.push_back(touch);
            } else {
                auto& mine = handlers_[i].claimed;
                auto at = std::find(mine.begin(), mine.end(), touch);
                if (at == mine.end()) continue;
                claimed = true;
                // The claim goes before the callback runs, since a nested delivery could change
                // the list and invalidate the iterator.
                if (phase != Phase::Moved) mine.erase(at);
                TouchDelegate* delegate = handlers_[i].delegate;
                if (phase == Phase::Moved) delegate->onTouchMoved(touch);
                if (phase == Phase::Ended) delegate->onTouchEnded(touch);
                if (phase == Phase::Cancelled) delegate->onTouchCancelled(touch);
            }
            // Later phases go only to the delegates that claimed the touch, all of them, even when
            // a swallower has moved ahead of them since.
            if (claimed && handlers_[i].swallows && phase == Phase::Began) break;
        }
        --dispatching_;
        if (!dispatching_) applyPending();
    }
    if (phase == Phase::Ended || phase == Phase::Cancelled)
        touches_.erase(std::remove(touches_.begin(), touches_.end(), touch), touches_.end());
}

// Runs with dispatching_ back at zero, so removeDelegate erases at once instead of queueing again.
void TouchDispatcher::applyPending() {
    std::vector<TouchDelegate*> removals;
    removals.swap(pendingRemovals_);
    for (TouchDelegate* delegate : removals)
        removeDelegate(delegate);
    std::vector<Handler> adds;
    adds.swap(pendingAdds_);
    for (Handler& handler : adds) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(),
                               [&](const Handler& h) { return h.delegate == handler.delegate; });
        if (it == handlers_.end()) {
            insert(std::move(handler));
            continue;
        }
        // Registered again, or given a new priority, while a delivery ran: it keeps its touches.
        Handler kept = std::move(*it);
        handlers_.erase(it);
        // A priority change carries the old order, while a new registration brings a fresh one and
        // so goes behind its equals.
        kept.priority = handler.priority;
        kept.swallows = handler.swallows;
        kept.order = handler.order;
        insert(std::move(kept));
    }
}

} // namespace eng
