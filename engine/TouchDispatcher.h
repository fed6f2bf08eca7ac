// Targeted touch delegates with priority (lower first) and swallowing; input queued by the host
// is delivered by the director at the start of a frame.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Touch.h"

namespace eng {

class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };
    // As many fingers as a phone tracks; a touch that begins beyond them is dropped, so that the
    // look-up of a touch stays a short scan whatever the input.
    static constexpr std::size_t kMaxTouches = 10;

    // Equal priorities keep the order in which delegates were added. A swallowing delegate that
    // claims a touch keeps every later phase of it from the delegates after it.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows);
    void removeDelegate(TouchDelegate* delegate);
    void setPriority(TouchDelegate* delegate, int priority);
    bool hasDelegate(const TouchDelegate* delegate) const;
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void queue(Phase phase, int id, Vec2 designPoint);
    void dispatchQueued();
    // Delivers one event now (used by dispatchQueued and by tests that need no frame).
    void dispatch(Phase phase, int id, Vec2 designPoint);

private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        unsigned order;
        std::vector<RefPtr<Touch>> claimed;
    };
    struct Event {
        Phase phase;
        int id;
        Vec2 point;
    };
    std::vector<Handler> handlers_;
    std::vector<Event> queue_;
    std::vector<RefPtr<Touch>> touches_;
    std::vector<TouchDelegate*> pendingRemovals_;
    std::vector<Handler> pendingAdds_;
    unsigned nextOrder_ = 0;
    int dispatching_ = 0;
    bool enabled_ = true;
    bool toldTooManyTouches_ = false;

    void insert(Handler handler);
    void applyPending();
    Touch* touchFor(Phase phase, int id, Vec2 point);
    bool isPendingRemoval(const TouchDelegate* delegate) const;
};

} // namespace eng
