// Actions on whether and how strongly a node shows: opacity (0-255) and visibility.
#pragma once

#include <cstdint>

#include "engine/Action.h"

namespace eng {

// Fades from the opacity the node has when it starts.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    FadeTo* clone() const override;

protected:
    uint8_t from_ = 255;
    uint8_t to_ = 255;
};

// Always from fully transparent to opaque, whatever the opacity was.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    void startWithTarget(Node* target) override;
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

// Always from opaque to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    void startWithTarget(Node* target) override;
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

// Toggles the visibility `times` times over the duration; when stopped, the node shows as it
// did before the blink began.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    // Fails when times is zero.
    bool initWithDuration(float duration, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Blink* clone() const override;
    Blink* reverse() const override { return clone(); }

private:
    unsigned times_ = 1;
    bool wasVisible_ = true;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float progress) override;
    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float progress) override;
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
};

} // namespace eng
