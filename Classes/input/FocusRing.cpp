/*
 * Holds the list of widgets that can take the focus and an index into it, and turns commands into
 * focus moves or finger input. refresh() rebuilds the list and finds the focused widget again, so
 * pointers from focused() or named() do not outlive it. Moves go through focus(), which also
 * scrolls a table cell into view; presses and value changes are queued on the KeyFinger as taps or
 * drags, so the widgets react as they do to touch.
 */
#include "input/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "FQFramework.x9/table/FQTableView.h"
#include "FQFramework.x9/ui/FQFrameClip.h"
#include "FQFramework.x9/ui/FQSlideBar.h"
#include "FQFramework.x9/ui/FQSwitchButton.h"
#include "input/KeyFinger.h"

namespace {

eng::Vec2 centreOf(const eng::Rect& r) {
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

} // namespace

void FocusRing::refresh(eng::Node* scene) {
    // `before` points into targets_, so the node and its centre are copied out before the list is
    // replaced. `was` is only compared afterwards, as the old list may have held the last
    // reference to it.
    const FocusTarget* before = focused();
    const eng::Node* was = before ? before->node.get() : nullptr;
    const eng::Vec2 where = before ? before->centre() : eng::Vec2();
    const bool hadFocus = before != nullptr;
    targets_ = focusTargets(scene);
    index_ = 0;
    // A dialog that opens (or closes) starts the focus afresh at its first widget.
    const eng::Node* layer = scene ? openDialog(scene) : nullptr;
    const bool sameLayer = layer == layer_;
    layer_ = layer;
    // Returning here leaves the focus on index 0, the first widget in reading order.
    if (!hadFocus || !sameLayer) return;
    // A widget that gave way to another (an on button to its off button) hands the focus to
    // the one nearest to it.
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].node.get() == was) {
            index_ = i;
            return;
        }
        const eng::Vec2 d = targets_[i].centre() - where;
        if (const float distance = d.x * d.x + d.y * d.y; distance < nearest) {
            nearest = distance;
            index_ = i;
        }
    }
}

// Null when the list is empty, the case the other methods test for before acting.
const FocusTarget* FocusRing::focused() const {
    return index_ < targets_.size() ? &targets_[index_] : nullptr;
}

const FocusTarget* FocusRing::named(const std::string& name) const {
    for (const FocusTarget& target : targets_)
        if (const auto* sprite = dynamic_cast<const lh::LevelSprite*>(target.node.get());
            sprite && sprite->uniqueName() == name)
            return &target;
    return nullptr;
}

void FocusRing::focus(std::size_t index) {
    index_ = index;
    if (const FocusTarget* target = focused()) scrollIntoView(*target);
}

// The remainder is taken on signed values and made positive, so the focus wraps both ways: with 5
// widgets, -1 from index 0 gives (-1 + 5) % 5 = 4.
void FocusRing::step(int by) {
    if (targets_.empty()) return;
    const long count = static_cast<long>(targets_.size());
    focus(static_cast<std::size_t>(((static_cast<long>(index_) + by) % count + count) % count));
}

void FocusRing::changeRow(int by) {
    const FocusTarget* from = focused();
    if (!from) return;
    // focusTargets() numbers the rows from 0 without gaps and in list order, so the last entry has
    // the highest row and each row up to it has a widget.
    const int last = targets_.back().row;
    int row = from->row + by;
    if (row < 0) row = last;
    if (row > last) row = 0;
    const float x = from->centre().x;
    std::size_t best = index_;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].row != row) continue;
        const float distance = std::abs(targets_[i].centre().x - x);
        // The strict comparison lets the earlier widget win when two are equally far away
        // sideways.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    focus(best);
}

bool FocusRing::handle(NavCommand command, KeyFinger& finger) {
    const FocusTarget* target = focused();
    if (!target) return false;
    switch (command) {
    case NavCommand::Next:
        step(1);
        return true;
    case NavCommand::Previous:
        step(-1);
        return true;
    case NavCommand::Left:
    case NavCommand::Right: {
        const int direction = command == NavCommand::Right ? 1 : -1;
        // adjust() also returns true when the value is already at that end, so an arrow does not
        // leave a switch, pair or bar.
        if (!adjust(*target, direction, finger)) step(direction);
        return true;
    }
    case NavCommand::Up:
        changeRow(-1);
        return true;
    case NavCommand::Down:
        changeRow(1);
        return true;
    case NavCommand::Press:
        press(*target, finger);
        return true;
    default:
        return false;
    }
}

// Meant to be asked again after each command, as it gives only one step from the current focus.
std::optional<NavCommand> FocusRing::toward(eng::Vec2 point, bool tabs) const {
    const FocusTarget* target = focused();
    if (!target) return std::nullopt;
    if (target->box().containsPoint(point)) return NavCommand::Press;
    bool known = false;
    for (const FocusTarget& t : targets_)
        known = known || t.box().containsPoint(point);
    // A point outside all the boxes could never be reached, and the caller would go round the ring
    // without end.
    if (!known) return std::nullopt;
    if (tabs) return NavCommand::Next;
    // Left and right set the value of a switch or a bar rather than leave it.
    const bool setsValue =
        target->kind == FocusTarget::Kind::Switch || target->kind == FocusTarget::Kind::SlideBar;
    return setsValue ? NavCommand::Down : NavCommand::Right;
}

void FocusRing::press(const FocusTarget& target, KeyFinger& finger) const {
    if (target.kind == FocusTarget::Kind::SlideBar) return;
    if (target.kind == FocusTarget::Kind::ButtonPair) {
        // A press on a pair flips it by tapping the half for the state it is not in.
        tapHalf(target, !target.pairIsOn(), finger);
        return;
    }
    // Scrolling moves the cell, so the centre is read for the tap only afterwards.
    scrollIntoView(target);
    finger.tap(target.centre());
}

// Taps the centre of one half, because the pair's own centre() is the middle of the box round both
// halves and may hit neither.
void FocusRing::tapHalf(const FocusTarget& pair, bool on, KeyFinger& finger) {
    const eng::Node* half = on ? pair.node.get() : pair.offHalf.get();
    if (half) finger.tap(centreOf(FQWorldBox(*half)));
}

bool FocusRing::adjust(const FocusTarget& target, int direction, KeyFinger& finger) const {
    if (target.kind == FocusTarget::Kind::ButtonPair) {
        // Right means on and left means off; a pair already in that state gets no tap.
        if (target.pairIsOn() != (direction > 0)) tapHalf(target, direction > 0, finger);
        return true;
    }
    if (target.kind == FocusTarget::Kind::Switch) {
        // The cast holds because focusTargets() gives the kind Switch to FQSwitchButton nodes
        // alone; the same goes for SlideBar below.
        const auto* toggle = static_cast<const FQSwitchButton*>(target.node.get());
        if (toggle->status() != (direction > 0)) finger.tap(target.centre());
        return true;
    }
    if (target.kind != FocusTarget::Kind::SlideBar) return false;
    const auto* bar = static_cast<const FQSlideBar*>(target.node.get());
    const eng::Node* parent = bar->parent();
    if (!parent || !bar->knob()) return true;
    // The ends of the travel are given in the space of the bar's parent, while the finger works in
    // world points.
    const float left = parent->convertToWorldSpace({bar->travelLeft(), 0}).x;
    const float right = parent->convertToWorldSpace({bar->travelRight(), 0}).x;
    const eng::Vec2 from = centreOf(FQWorldBox(*bar->knob()));
    // With a travel from 100 to 300 a step is 20, so a knob at 290 going right is held at 300.
    // Ordering the limits by min and max keeps std::clamp valid if the bar is mirrored.
    const eng::Vec2 to{std::clamp(from.x + static_cast<float>(direction) * kSlideStep * (right - left),
                                  std::min(left, right), std::max(left, right)),
                       from.y};
    // The drag starts on the knob's centre and keeps its height, so only the value along the bar
    // changes.
    finger.queue(KeyFinger::Phase::Began, from);
    finger.queue(KeyFinger::Phase::Moved, to);
    finger.queue(KeyFinger::Phase::Ended, to);
    return true;
}

void FocusRing::scrollIntoView(const FocusTarget& target) {
    FQTableView* table = target.table;
    if (!table || !table->container()) return;
    const eng::Rect window = FQWorldBox(*table), box = target.box();
    // Gives the signed move that brings the box inside the window: for a window from 0 to 200 and
    // a box from 180 to 230 it is 200 - 230 = -30. A box larger than the window on both sides is
    // lined up at its high edge.
    auto shift = [](float low, float high, float boxLow, float boxHigh) {
        if (boxHigh > high) return high - boxHigh;
        if (boxLow < low) return low - boxLow;
        return 0.0f;
    };
    eng::Vec2 by;
    if (table->direction() != FQTableView::kVertical)
        by.x = shift(window.origin.x, window.origin.x + window.size.width, box.origin.x,
                     box.origin.x + box.size.width);
    if (table->direction() != FQTableView::kHorizontal)
        by.y = shift(window.origin.y, window.origin.y + window.size.height, box.origin.y,
                     box.origin.y + box.size.height);
    if (by.x == 0 && by.y == 0) return;
    // The container moves in the table's space; the window's world scale converts.
    const eng::Size local = table->contentSize();
    // A table 200 wide shown 100 wide has scale 0.5, so a world move of -30 becomes -60 in the
    // container. A table without size counts as unscaled, which avoids dividing by zero.
    const float sx = local.width > 0 ? window.size.width / local.width : 1;
    const float sy = local.height > 0 ? window.size.height / local.height : 1;
    const eng::Vec2 low = table->minContainerOffset(), high = table->maxContainerOffset();
    const eng::Vec2 at = table->container()->position() + eng::Vec2(by.x / sx, by.y / sy);
    // A list shorter than its window has its lowest offset above the highest.
    auto within = [](float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); };
    // The limits win over the wish to show the whole cell, so the list is not scrolled past its
    // ends.
    table->setContentOffset({within(at.x, low.x, high.x), within(at.y, low.y, high.y)});
}
