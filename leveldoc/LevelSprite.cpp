/*
 * Gives a sprite its picture and animation frames from the sheet library, passes touches to
 * observers and moves an attached physics body along with the node. The document and sheet names
 * taken at init are the keys for later picture lookups, so init has to come first. An animation is
 * prepared, then played or shown frame by frame from the same list. The touch dispatcher holds the
 * sprite only while it is running and has an observer; registered_ mirrors that.
 */
#include "leveldoc/LevelSprite.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"
#include "leveldoc/FrameAnimation.h"
#include "leveldoc/LevelBatch.h"
#include "leveldoc/PathMovement.h"
#include "leveldoc/SheetLibrary.h"

namespace lh {

LevelSprite* LevelSprite::create(const NodeDescription& description, LevelBatch* batch) {
    return createAs<LevelSprite>(description, batch);
}

bool LevelSprite::initWithDescription(const NodeDescription& description, LevelBatch* batch) {
    if (!init()) return false;
    takeDescription(description);
    batch_ = batch;
    document_ = description.document;
    sheet_ = description.sheet;
    setName(description.uniqueName);
    setTag(description.tag);
    // An empty name asks for no picture and is not logged. A name that is not found still stays in
    // picture_, whereas setPicture keeps the old name on failure.
    if (!description.picture.empty()) {
        picture_ = description.picture;
        if (eng::SpriteFrame* frame = SheetLibrary::getInstance()->frame(document_, sheet_, picture_)) {
            setSpriteFrame(frame);
        } else {
            eng::logWarning("%s: no picture \"%s\" in sheet \"%s\" of %s", description.where.c_str(),
                            picture_.c_str(), sheet_.c_str(), document_.c_str());
        }
    }
    setAnchorPoint(description.anchor);
    setScale(description.scale.x, description.scale.y);
    setRotation(description.rotation);
    setOpacity(description.opacity);
    setColor(description.color);
    setVisible(description.visible);
    setZOrder(description.z);
    eng::Node::setPosition(description.position);
    return true;
}

LevelSprite::~LevelSprite() {
    // At shutdown the director may be gone before the last sprite.
    if (registered_ && eng::Director::hasInstance())
        eng::Director::getInstance()->touchDispatcher().removeDelegate(this);
}

// The batch given at creation wins; otherwise the current parent is tested on each call, so the
// answer changes when the sprite is moved.
LevelBatch* LevelSprite::batch() const {
    return batch_ ? batch_ : dynamic_cast<LevelBatch*>(parent());
}

bool LevelSprite::setPicture(const std::string& picture) {
    eng::SpriteFrame* frame = SheetLibrary::getInstance()->frame(document_, sheet_, picture);
    if (!frame) {
        eng::logWarning("%s: sheet \"%s\" has no picture \"%s\" (sprite %s)", document_.c_str(),
                        sheet_.c_str(), picture.c_str(), uniqueName().c_str());
        return false;
    }
    picture_ = picture;
    setSpriteFrame(frame);
    return true;
}

bool LevelSprite::prepareAnimationNamed(const std::string& name, const std::string& document) {
    const std::string file = document.empty() ? document_ : document;
    const Sheet* sheet = SheetLibrary::getInstance()->sheet(file, sheet_);
    const SheetAnimation* animation = sheet ? sheet->animation(name) : nullptr;
    if (!animation) {
        eng::logWarning("%s: sheet \"%s\" has no animation \"%s\" (sprite %s)", file.c_str(), sheet_.c_str(),
                        name.c_str(), uniqueName().c_str());
        return false;
    }
    // Cleared only once the animation is found, so a failed lookup keeps the earlier frames.
    // Missing pictures are skipped without a log here, so numberOfFrames() can be lower than the
    // animation's own list.
    frames_.clear();
    for (const std::string& picture : animation->frames)
        if (eng::SpriteFrame* frame = SheetLibrary::getInstance()->frame(file, sheet_, picture))
            frames_.emplace_back(frame);
    frameDelay_ = animation->delay;
    frameLoops_ = animation->loops;
    frameIndex_ = 0;
    return !frames_.empty();
}

void LevelSprite::setFrame(int index) {
    if (frames_.empty()) {
        eng::logWarning("%s: setFrame(%d) without an animation", uniqueName().c_str(), index);
        return;
    }
    // With 4 frames, 9 becomes 3 and -2 becomes 0. The empty check must come first, since
    // std::clamp may not get an upper bound of -1 below 0.
    frameIndex_ = std::clamp(index, 0, static_cast<int>(frames_.size()) - 1);
    setSpriteFrame(frames_[static_cast<std::size_t>(frameIndex_)]);
}

void LevelSprite::playAnimation() {
    if (frames_.empty()) return;
    stopAnimation();
    runAction(FrameAnimation::create(numberOfFrames(), frameDelay_, frameLoops_));
}

void LevelSprite::stopAnimation() {
    stopActionByTag(FrameAnimation::kTag);
}

void LevelSprite::startPathMovement(const std::vector<eng::Vec2>& points, float duration, bool loop) {
    // Stops even when create then gives none, so fewer than two points simply end the current
    // movement.
    stopPathMovement();
    if (PathMovement* movement = PathMovement::create(points, duration, loop)) runAction(movement);
}

void LevelSprite::stopPathMovement() {
    stopActionByTag(PathMovement::kTag);
}

bool LevelSprite::isTouchedAtPoint(eng::Vec2 worldPoint) const {
    // Node space accounts for the sprite's rotation and scale. Edges count: at a size of 100 by
    // 50, (100, 50) hits and (101, 50) misses.
    const eng::Vec2 local = convertToNodeSpace(worldPoint);
    const eng::Size size = contentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void LevelSprite::removeTouchObservers() {
    began_ = moved_ = ended_ = nullptr;
    updateTouchRegistration();
}

void LevelSprite::setSwallowsTouches(bool swallows) {
    if (swallows_ == swallows) return;
    swallows_ = swallows;
    if (registered_) {
        eng::Director::getInstance()->touchDispatcher().removeDelegate(this);
        // The swallow flag is handed over only when the delegate is added, so the sprite is
        // removed and added again. Without this reset updateTouchRegistration would see no change
        // and leave it out.
        registered_ = false;
        updateTouchRegistration();
    }
}

void LevelSprite::setTouchPriority(int priority) {
    touchPriority_ = priority;
    if (registered_) eng::Director::getInstance()->touchDispatcher().setPriority(this, priority);
}

// Compares the wanted state with registered_, so it can be called after any change of observers or
// running state without adding or removing the delegate twice.
void LevelSprite::updateTouchRegistration() {
    const bool wanted = isRunning() && hasTouchObservers();
    if (wanted == registered_) return;
    auto& dispatcher = eng::Director::getInstance()->touchDispatcher();
    if (wanted) {
        dispatcher.addTargetedDelegate(this, touchPriority_, swallows_);
    } else {
        dispatcher.removeDelegate(this);
    }
    registered_ = wanted;
}

void LevelSprite::onEnter() {
    eng::Sprite::onEnter();
    updateTouchRegistration();
}

void LevelSprite::onExit() {
    eng::Sprite::onExit();
    updateTouchRegistration();
}

void LevelSprite::notify(const Observer& observer, eng::Touch* touch) {
    if (!observer) return;
    // An observer may drop the last reference to the sprite.
    eng::RefPtr<LevelSprite> keep(this);
    // Lives on the stack, so an observer must not keep the pointer after it returns.
    TouchInfo info{touch->location(), touch->delta(), this};
    observer(&info);
}

// Answers true even without a began observer, so a sprite with only a moved or ended one still
// accepts the touch.
bool LevelSprite::onTouchBegan(eng::Touch* touch) {
    if (!isTouchedAtPoint(touch->location())) return false;
    notify(began_, touch);
    return true;
}

void LevelSprite::onTouchMoved(eng::Touch* touch) {
    notify(moved_, touch);
}

void LevelSprite::onTouchEnded(eng::Touch* touch) {
    notify(ended_, touch);
}

void LevelSprite::setBody(b2Body* body, float pointsPerMeter) {
    body_ = body;
    pointsPerMeter_ = pointsPerMeter;
}

void LevelSprite::setPositionFromBody(eng::Vec2 position, float rotation) {
    // Node's version is called because the override below would write the transform back into the
    // body.
    eng::Node::setPosition(position);
    eng::Node::setRotation(rotation);
}

void LevelSprite::setPosition(eng::Vec2 position) {
    eng::Node::setPosition(position);
    // Box2D gets meters: at 32 points per meter, x 64 becomes 2. SetTransform sets the angle too,
    // so the current one is passed back in.
    if (body_)
        body_->SetTransform(b2Vec2(position.x / pointsPerMeter_, position.y / pointsPerMeter_),
                            body_->GetAngle());
}

} // namespace lh
