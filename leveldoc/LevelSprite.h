// A sprite of a level document or made from a sheet: picture by sheet and name, its record,
// touch observers, a physics body, frame animations and path movement.
#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "leveldoc/DocumentObject.h"
#include "leveldoc/TouchInfo.h"

namespace lh {

class LevelBatch;

class LevelSprite : public eng::Sprite, public DocumentObject, public eng::TouchDelegate {
public:
    // A missing picture is logged with the description's place; the sprite is still made, without
    // a picture, so lookups by name keep working.
    static LevelSprite* create(const NodeDescription& description, LevelBatch* batch = nullptr);
    template <class T> static T* createAs(const NodeDescription& description, LevelBatch* batch) {
        return eng::createAutoreleased(new T,
                                       [&](T* s) { return s->initWithDescription(description, batch); });
    }

    virtual bool initWithDescription(const NodeDescription& description, LevelBatch* batch);
    // Runs once the sprite is placed and its record attached; widgets read their record here.
    virtual void postInit() {}

    // Names a sprite made in code (unique name and node name alike); a loader's lookup keeps the
    // name it placed the sprite under.
    void setUniqueName(const std::string& name) {
        DocumentObject::setUniqueName(name);
        setName(name);
    }

    const std::string& sheetDocument() const { return document_; }
    const std::string& sheetName() const { return sheet_; }
    const std::string& pictureName() const { return picture_; }
    // The batch the sprite was made for or now lies in; none for a plain sprite.
    LevelBatch* batch() const;

    // Another picture of the same sheet; false (logged) when it is missing.
    bool setPicture(const std::string& picture);
    // Frames of an animation of the sprite's sheet in `document` (empty: the sprite's own).
    bool prepareAnimationNamed(const std::string& name, const std::string& document = {});
    int numberOfFrames() const { return static_cast<int>(frames_.size()); }
    // Shows frame `index` of the prepared animation, clamped to its frames.
    void setFrame(int index);
    int currentFrame() const { return frameIndex_; }
    void playAnimation();
    void playAnimationNamed(const std::string& name, const std::string& document = {}) {
        if (prepareAnimationNamed(name, document)) playAnimation();
    }
    void stopAnimation();

    // Moves along `points` (parent points) in `duration` seconds; at each end the runtime posts
    // "LHPathMovementHasEndedNotification" with this sprite.
    void startPathMovement(const std::vector<eng::Vec2>& points, float duration, bool loop);
    void stopPathMovement();

    // Whether a world point lies on the sprite's content, also while it is hidden.
    bool isTouchedAtPoint(eng::Vec2 worldPoint) const;
    template <class T> void registerTouchBeganObserver(T* target, void (T::*method)(TouchInfo*)) {
        setObserver(began_, target, method);
    }
    template <class T> void registerTouchMovedObserver(T* target, void (T::*method)(TouchInfo*)) {
        setObserver(moved_, target, method);
    }
    template <class T> void registerTouchEndedObserver(T* target, void (T::*method)(TouchInfo*)) {
        setObserver(ended_, target, method);
    }
    void removeTouchObservers();
    bool hasTouchObservers() const { return began_ || moved_ || ended_; }
    // A swallowing sprite keeps the touches that begin on it from the handlers after it.
    void setSwallowsTouches(bool swallows);
    bool swallowsTouches() const { return swallows_; }
    void setTouchPriority(int priority);

    b2Body* body() const { return body_; }
    // Called by the physics tick: follows the body without moving it back.
    void setPositionFromBody(eng::Vec2 position, float rotation);
    // Moving a sprite with a body moves the body too.
    void setPosition(eng::Vec2 position) override;
    using eng::Node::setPosition;

    void onEnter() override;
    void onExit() override;
    ~LevelSprite() override;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override { onTouchEnded(touch); }

protected:
    LevelSprite() = default;

private:
    friend class LevelLoader;
    using Observer = std::function<void(TouchInfo*)>;
    template <class T> void setObserver(Observer& slot, T* target, void (T::*method)(TouchInfo*)) {
        slot = [target, method](TouchInfo* info) { (target->*method)(info); };
        updateTouchRegistration();
    }
    void notify(const Observer& observer, eng::Touch* touch);
    void updateTouchRegistration();
    void setBody(b2Body* body, float pointsPerMeter);

    std::string document_;
    std::string sheet_;
    std::string picture_;
    LevelBatch* batch_ = nullptr;
    std::vector<eng::RefPtr<eng::SpriteFrame>> frames_;
    float frameDelay_ = 0.1f;
    int frameLoops_ = 1;
    int frameIndex_ = 0;
    Observer began_, moved_, ended_;
    bool swallows_ = false;
    int touchPriority_ = 0;
    bool registered_ = false;
    b2Body* body_ = nullptr;
    float pointsPerMeter_ = 32;
};

} // namespace lh
