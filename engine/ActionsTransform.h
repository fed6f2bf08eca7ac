// Actions that change where a node is, how large it is and how it is turned.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace eng {

// Moves by an offset. Moves that run together on one node add up: a change of position made
// by someone else while it runs shifts the rest of the way, and alone it ends exactly at the
// start plus the offset.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 offset);
    bool initWithDuration(float duration, Vec2 offset);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    Vec2 offset_;
    Vec2 from_, to_;
    Vec2 previous_;
};

// Moves to a point (exactly, when nothing else moves the node).
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    bool initWithDuration(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }

private:
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    ScaleTo* clone() const override;

protected:
    float givenX_ = 1, givenY_ = 1; // the scale to reach; ScaleBy's factors
    float startX_ = 1, startY_ = 1;
    float endX_ = 1, endY_ = 1;
};

// Multiplies the scale the node has when it starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    // Divides by the factors; none when a factor is zero.
    ScaleBy* reverse() const override;
};

// Degrees, clockwise. Turns the shorter way round and ends exactly at the angle asked for.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RotateTo* clone() const override;

private:
    float end_ = 0;
    float start_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float degrees_ = 0;
    float start_ = 0;
};

// A cubic Bezier curve: from the start through two control points to the end point.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// The points are offsets from where the node starts; adds up with other moves like MoveBy.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    BezierBy* clone() const override;
    BezierBy* reverse() const override;

protected:
    BezierConfig config_;
    Vec2 from_;
    BezierConfig path_; // in the parent's space
    Vec2 previous_;
};

// The points are positions in the parent.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }
};

// Puts the node at a position at once.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    bool initWithPosition(Vec2 position);
    void update(float progress) override;
    Place* clone() const override;

private:
    Vec2 position_;
};

} // namespace eng
