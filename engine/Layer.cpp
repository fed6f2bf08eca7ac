/*
 * Keeps the layer's touch, accelerometer and keypad registrations in step with whether it is
 * running. A setter stores its flag first and goes to the touch dispatcher or device input only
 * while the layer runs. Entering registers whatever the flags ask for, and leaving removes the
 * same set without clearing them, so a layer that enters again gets its input back.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace eng {

Layer* Layer::create() {
    return createAutoreleased(new Layer, [](Layer* layer) { return layer->init(); });
}

bool Layer::init() {
    setContentSize(Director::getInstance()->winSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    Director::getInstance()->touchDispatcher().addTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

void Layer::setTouchEnabled(bool enabled) {
    // Without this return a repeated call on a running layer would register the same delegate
    // twice.
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        Director::getInstance()->touchDispatcher().removeDelegate(this);
    }
}

void Layer::setTouchMode(int priority, bool swallows) {
    touchPriority_ = priority;
    swallowsTouches_ = swallows;
    // Priority and swallowing are passed only at registration, so a registered layer is taken out
    // and added again to make new values count.
    if (touchEnabled_ && isRunning()) {
        Director::getInstance()->touchDispatcher().removeDelegate(this);
        registerWithTouchDispatcher();
    }
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (accelerometerEnabled_ == enabled) return;
    accelerometerEnabled_ = enabled;
    if (!isRunning()) return;
    auto& input = Director::getInstance()->deviceInput();
    enabled ? input.addAccelerometerDelegate(this) : input.removeAccelerometerDelegate(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    auto& input = Director::getInstance()->deviceInput();
    enabled ? input.addKeypadDelegate(this) : input.removeKeypadDelegate(this);
}

void Layer::applyRegistrations(bool on) {
    auto* director = Director::getInstance();
    if (touchEnabled_) {
        on ? registerWithTouchDispatcher() : director->touchDispatcher().removeDelegate(this);
    }
    if (accelerometerEnabled_) {
        on ? director->deviceInput().addAccelerometerDelegate(this)
           : director->deviceInput().removeAccelerometerDelegate(this);
    }
    if (keypadEnabled_) {
        on ? director->deviceInput().addKeypadDelegate(this)
           : director->deviceInput().removeKeypadDelegate(this);
    }
}

void Layer::onEnter() {
    // Comes before Node::onEnter() marks the layer running. If a child switches touches on while
    // entering, the setter then registers the layer once, with no second registration here.
    applyRegistrations(true);
    Node::onEnter();
}

void Layer::onExit() {
    applyRegistrations(false);
    Node::onExit();
}

} // namespace eng
