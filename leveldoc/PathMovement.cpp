/*
 * Moves the target by distance travelled instead of by point index, which keeps the speed even
 * when segments differ in length. Creation stores the running distance to each point, and every
 * update turns progress into a distance and interpolates within the segment that holds it.
 * Reaching the end either rewinds the clock or marks the action finished, then posts the
 * notification.
 */
#include "leveldoc/PathMovement.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/NotificationCenter.h"

namespace lh {

PathMovement* PathMovement::create(std::vector<eng::Vec2> points, float duration, bool loop) {
    if (points.size() < 2) return nullptr;
    return eng::createAutoreleased(new PathMovement, [&](PathMovement* m) {
        m->points_ = std::move(points);
        m->loop_ = loop;
        m->distances_.push_back(0);
        // Points (0,0), (30,0), (30,40) give distances 0, 30, 70.
        for (std::size_t i = 1; i < m->points_.size(); ++i)
            m->distances_.push_back(m->distances_.back() + m->points_[i].distance(m->points_[i - 1]));
        m->setTag(kTag);
        // The floor of one millisecond keeps a zero or negative duration from reaching the
        // interval.
        return m->initWithDuration(std::max(duration, 1e-3f));
    });
}

void PathMovement::step(float dt) {
    eng::ActionInterval::step(dt);
    // The base test is named explicitly because the override reports ended_, which is not set yet
    // at this point.
    if (!eng::ActionInterval::isDone()) return;
    eng::Node* node = target_;
    if (loop_) {
        // Subtracting instead of resetting carries the overshoot into the next round: 2.1 s of a 2
        // s path restarts at 0.1 s.
        elapsed_ = std::max(0.0f, elapsed_ - duration_);
    } else {
        ended_ = true;
    }
    // The post may stop this action or remove the node; the node is kept alive for it.
    eng::RefPtr<eng::Node> keep(node);
    eng::NotificationCenter::getInstance()->postNotification(kEndedNotification, node);
}

void PathMovement::update(float progress) {
    if (!target_) return;
    const float total = distances_.back();
    const float at = total * std::clamp(progress, 0.0f, 1.0f);
    // Finds the first point strictly beyond the distance, which also skips repeated points. With
    // distances 0, 30, 70 and progress 0.5, the distance is 35, so i is 2 and t is 5/40, giving
    // (30,5). At full progress nothing lies beyond, and the last point is set exactly.
    auto next = std::upper_bound(distances_.begin(), distances_.end(), at);
    if (next == distances_.end() || total <= 0) {
        target_->setPosition(points_.back());
        return;
    }
    const std::size_t i = static_cast<std::size_t>(next - distances_.begin());
    const float span = distances_[i] - distances_[i - 1];
    const float t = span > 0 ? (at - distances_[i - 1]) / span : 0;
    target_->setPosition(points_[i - 1] + (points_[i] - points_[i - 1]) * t);
}

bool PathMovement::isDone() const {
    // A looping movement never sets ended_, so it runs until it is stopped.
    return ended_;
}

} // namespace lh
