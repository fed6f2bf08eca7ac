// The base of every ease: an interval action that runs one inner action over the same duration
// and hands it a reshaped progress. The base itself passes the progress through unchanged.
#pragma once

#include "engine/Action.h"

namespace eng {

class ActionEase : public ActionInterval {
public:
    static ActionEase* create(ActionInterval* inner);
    // Fails on a null inner action.
    bool initWithAction(ActionInterval* inner);
    ActionInterval* inner() const { return inner_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    ActionEase* clone() const override;
    // The same ease around the inner action's reverse; none when the inner action has none.
    ActionEase* reverse() const override;

protected:
    // The inner action's reverse, when it is an interval action.
    ActionInterval* reversedInner() const;

private:
    RefPtr<ActionInterval> inner_;
};

} // namespace eng
