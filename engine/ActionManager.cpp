/*
 * Keeps one element per target node, with its actions in the order added, and steps them in
 * update. A removal empties the slot instead of erasing it, so the indices that update walks by
 * stay valid while actions add or remove others. compact later erases the empty slots and the
 * elements left without actions: at once when no update is running, otherwise at the end of it.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"

namespace eng {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) {
    for (Element& element : elements_)
        if (element.target.get() == target) return &element;
    return nullptr;
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
    for (const Element& element : elements_)
        if (element.target.get() == target) return &element;
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    ENG_ASSERT(action && target, "addAction needs an action and a target");
    if (!action || !target) return;
    Element* element = find(target);
    // paused matters only for a new element; a target already in the list keeps the state it has.
    if (!element) {
        elements_.push_back(Element{target, {}, paused});
        element = &elements_.back();
    }
    // Stored before it starts, so a removal made from inside startWithTarget finds it.
    element->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (Element& element : elements_) {
        for (auto& slot : element.actions) {
            if (slot.get() == action) {
                // The slot may hold the last reference, so keep carries the action through its
                // stop. With the slot emptied first, code run by that stop no longer finds the
                // action here.
                RefPtr<Action> keep = slot;
                slot.reset();
                keep->stop();
                if (!updating_) compact();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (auto& slot : element->actions) {
        if (slot && slot->tag() == tag) {
            RefPtr<Action> keep = slot;
            slot.reset();
            keep->stop();
            // Only the first action with this tag goes, in the order they were added.
            break;
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    // compact may drop the element and with it the last reference to the node; this one puts that
    // off until the function returns.
    RefPtr<Node> keepTarget = element->target;
    // The actions are taken out before the first stop, so a stop that adds or removes actions does
    // not disturb the loop.
    std::vector<RefPtr<Action>> stopped;
    for (auto& slot : element->actions)
        if (slot) stopped.push_back(std::move(slot));
    for (auto& action : stopped)
        action->stop();
    if (!updating_) compact();
}

void ActionManager::removeAllActions() {
    // Walks a copy, because each removal may compact elements_ and invalidate iterators into it.
    std::vector<RefPtr<Node>> targets;
    for (Element& element : elements_)
        targets.push_back(element.target);
    for (auto& target : targets)
        removeAllActionsFromTarget(target);
    if (!updating_) elements_.clear();
}

Action* ActionManager::actionByTag(int tag, Node* target) const {
    const Element* element = find(target);
    if (!element) return nullptr;
    for (const auto& slot : element->actions)
        if (slot && slot->tag() == tag) return slot.get();
    return nullptr;
}

unsigned ActionManager::runningActionCount(Node* target) const {
    const Element* element = find(target);
    if (!element) return 0;
    return static_cast<unsigned>(std::count_if(element->actions.begin(), element->actions.end(),
                                               [](const RefPtr<Action>& slot) { return bool(slot); }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Indices and counts taken beforehand, not iterators: a step may append and so reallocate
    // either vector. What it appends lies past the count and waits for the next update.
    const size_t elementCount = elements_.size();
    for (size_t e = 0; e < elementCount; ++e) {
        // Tested once per target, so an action that pauses its own target does not hold back that
        // target's later actions in this frame.
        if (elements_[e].paused) continue;
        RefPtr<Node> target = elements_[e].target; // may leave its parent while its actions run
        const size_t actionCount = elements_[e].actions.size();
        for (size_t a = 0; a < actionCount; ++a) {
            RefPtr<Action> action = elements_[e].actions[a];
            if (!action) continue;
            action->step(dt);
            if (!elements_[e].actions[a]) continue; // removed by its own step
            if (action->isDone()) {
                elements_[e].actions[a].reset();
                action->stop();
            }
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    for (Element& element : elements_)
        element.actions.erase(std::remove_if(element.actions.begin(), element.actions.end(),
                                             [](const RefPtr<Action>& slot) { return !slot; }),
                              element.actions.end());
    // Dropping an element releases its target, which may destroy it: move them out first.
    std::vector<Element> done;
    // Stable, so the remaining targets are still stepped in the same order.
    auto keep = std::stable_partition(elements_.begin(), elements_.end(),
                                      [](const Element& element) { return !element.actions.empty(); });
    std::move(keep, elements_.end(), std::back_inserter(done));
    elements_.erase(keep, elements_.end());
}

} // namespace eng
