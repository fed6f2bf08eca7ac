/*
 * Maps design coordinates, sizes and scales to the screen, and keeps named counters for logging.
 * init runs transformationInit before sharedManager publishes the instance, because the
 * conversions read the factors it sets and do no set-up of their own. That method is also the only
 * place here that reads the window size, so a later change of it needs another call. Positions add
 * actualScreenOffset and then scale, while sizes and distances are only scaled.
 */
#include "FQFramework.x9/util/FQUtil.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Singletons.h"

namespace {

FQUtil* instance = nullptr;

constexpr float kTallDesignHeight = 568;
constexpr float kTallLift = 44;

} // namespace

FQUtil* FQUtil::sharedManager() {
    if (!instance) {
        auto* made = new FQUtil;
        // The instance is published only once init has succeeded, so a failed start leaves it null
        // and the next call tries again.
        if (!made->init()) {
            delete made;
            return nullptr;
        }
        instance = made;
        eng::registerSingletonReset(&FQUtil::destroyInstance);
    }
    return instance;
}

void FQUtil::destroyInstance() {
    if (!instance) return;
    FQUtil* old = instance;
    // Cleared first, so code that runs during the release cannot get the old object from
    // sharedManager.
    instance = nullptr;
    old->release();
}

FQUtil::~FQUtil() {
    counters.clear();
}

bool FQUtil::init() {
    transformationInit();
    counters.clear();
    return true;
}

void FQUtil::transformationInit() {
    const eng::Director* director = eng::Director::getInstance();
    const eng::Size design = director->designResolutionSize();
    const bool tall = design.height == kTallDesignHeight;
    screenSize = director->winSize();
    // On a 568-high design the lift centres a 480-high layout: y 0 lands at 44 and y 480 at 524,
    // which leaves 44 at either end.
    actualScreenOffset = tall ? eng::Vec2(0, kTallLift) : eng::Vec2(0, 0);
    // A 640 by 1136 window over a 320 by 568 design gives 2 and 2. The axes are independent, so a
    // window of another shape stretches them differently.
    contentScaleFactor = {screenSize.width / design.width, screenSize.height / design.height};
    // One factor for uniform scaling: 2 and 2.5 average to 2.25.
    averageScale = (contentScaleFactor.x + contentScaleFactor.y) * 0.5f;
    childScale = 1;
    // Starts equal to contentScaleFactor but is read separately: positions, distances and _FQsize
    // use this one, _FQsizeS and the per-axis scale functions the other.
    positionScaleFactor = contentScaleFactor;
    minScale = std::min(contentScaleFactor.x, contentScaleFactor.y);
    childDistanceScale = 1;
    aspectSixteenNine = tall ? 1 : 0;
    halveWidths = false;
    // At 1, this factor and the three below make their conversions return the input unchanged.
    fontSizeTTFFactor = 1;
    fontScaleBMFactor = 1;
    particleScaleFactor = 1;
    pngScaleFactor = 1;
}

eng::Vec2 FQUtil::_FQccp(float x, float y) const {
    return {_FQccpX(x), _FQccpY(y)};
}
float FQUtil::_FQccpX(float x) const {
    return (x + actualScreenOffset.x) * positionScaleFactor.x;
}
float FQUtil::_FQccpY(float y) const {
    // The offset is in design units, so it is added before scaling: with an offset of 44 and a
    // factor of 2, y 10 becomes 108.
    return (y + actualScreenOffset.y) * positionScaleFactor.y;
}

eng::Vec2 FQUtil::_convertToDesignResolution(eng::Vec2 p) const {
    return {(p.x - actualScreenOffset.x) / positionScaleFactor.x,
            (p.y - actualScreenOffset.y) / positionScaleFactor.y};
}

eng::Rect FQUtil::_FQrect(float x, float y, float w, float h) const {
    // Only the corner takes the offset; adding it to the size as well would stretch the rect.
    return {_FQccp(x, y), _FQsize(w, h)};
}

eng::Size FQUtil::_FQsize(float w, float h) const {
    return {w * positionScaleFactor.x, h * positionScaleFactor.y};
}
eng::Size FQUtil::_FQsizeS(eng::Size s) const {
    return {s.width * contentScaleFactor.x, s.height * contentScaleFactor.y};
}
eng::Vec2 FQUtil::_FQdistp(eng::Vec2 p) const {
    return _FQdistWH(p.x, p.y);
}
eng::Vec2 FQUtil::_FQdistWH(float w, float h) const {
    return {_FQdistW(w), _FQdistH(h)};
}
float FQUtil::_FQdistW(float w) const {
    // A distance is the gap between two positions, where the offset cancels out, so only the
    // factor applies.
    return w * positionScaleFactor.x;
}
float FQUtil::_FQdistH(float h) const {
    return h * positionScaleFactor.y;
}
eng::Vec2 FQUtil::_FQdistChildp(eng::Vec2 p) const {
    return p * childDistanceScale;
}
eng::Vec2 FQUtil::_FQdistChildWH(float w, float h) const {
    return eng::Vec2(w, h) * childDistanceScale;
}
float FQUtil::_FQdistChildW(float w) const {
    return w * childDistanceScale;
}
float FQUtil::_FQdistChildH(float h) const {
    return h * childDistanceScale;
}
eng::Vec2 FQUtil::_FQdistChildRevertp(eng::Vec2 p) const {
    // Undoes _FQdistChildp, so childDistanceScale must not be 0.
    return p / childDistanceScale;
}
eng::Vec2 FQUtil::_FQdistChildRevertWH(float w, float h) const {
    return eng::Vec2(w, h) / childDistanceScale;
}

float FQUtil::_FQscale(float s) const {
    return s * averageScale;
}
float FQUtil::_FQscaleX(float s) const {
    return s * contentScaleFactor.x;
}
float FQUtil::_FQscaleY(float s) const {
    return s * contentScaleFactor.y;
}
float FQUtil::_FQscaleChild(float s) const {
    return s * childScale;
}

namespace {
// The Director's own factor, distinct from the contentScaleFactor member. It is asked for on each
// call, so the Raw functions follow a change at once.
float directorScale() {
    return eng::Director::getInstance()->contentScaleFactor();
}
} // namespace

float FQUtil::_FQscaleRaw(float s) const {
    return averageScale * directorScale() * s;
}
float FQUtil::_FQscaleXRaw(float s) const {
    return contentScaleFactor.x * directorScale() * s;
}
float FQUtil::_FQscaleYRaw(float s) const {
    return contentScaleFactor.y * directorScale() * s;
}
float FQUtil::_FQscaleChildRaw(float s) const {
    return directorScale() * s;
}
float FQUtil::_FQFontSizeTTF(float s) const {
    return s * fontSizeTTFFactor;
}
float FQUtil::_FQFontScaleBM(float s) const {
    return s * fontScaleBMFactor;
}
float FQUtil::_FQParticleScale(float s) const {
    return s * particleScaleFactor;
}
float FQUtil::_FQPngScale(float s) const {
    return s * pngScaleFactor;
}
eng::Vec2 FQUtil::_FQPBNccp(float x, float y) const {
    // Divides where _FQParticleScale multiplies, and applies neither the screen offset nor the
    // position factors.
    return {x / particleScaleFactor, y / particleScaleFactor};
}

// Changes the anchor and moves the sprite to make up for it. Going from anchor x 0 to 0.5 on a
// width of 100 with a factor of 2 shifts the position by 100. The shift uses contentScaleFactor
// rather than the sprite's own scale, so an unrotated sprite stays in place when it is shown at
// that scale.
void FQUtil::_FQSprite(eng::Node* sprite, eng::Vec2 anchor) const {
    if (!sprite) return;
    const eng::Vec2 old = sprite->anchorPoint();
    const eng::Size size = sprite->contentSize();
    const eng::Vec2 shift((anchor.x - old.x) * size.width * contentScaleFactor.x,
                          (anchor.y - old.y) * size.height * contentScaleFactor.y);
    sprite->setPosition(sprite->position() + shift);
    sprite->setAnchorPoint(anchor);
}

// Returns where the sprite at `index` belongs in a row centred on x; it moves nothing, so the
// caller places each sprite. Widths 20, 30 and 50 with gap 10 make a row of 120; for index 1 the
// centre is 60 - 15 = 45, and with x 160 the result is 160 - (60 - 45) = 145.
eng::Vec2 FQUtil::_FQalignSpritesHorizontalAtX(float x, float gap, int index,
                                               const std::vector<eng::Node*>& sprites) const {
    float length = 0;
    float centre = 0;
    float y = 0;
    bool found = false;
    // A null entry ends the row, and sprites after it are not measured.
    for (std::size_t i = 0; i < sprites.size() && sprites[i]; ++i) {
        const eng::Node* sprite = sprites[i];
        float extent = sprite->contentSize().width * sprite->scaleX();
        if (halveWidths) extent *= 0.5f;
        // The gap goes before each sprite once the row has some width, so none is added at either
        // end.
        if (length != 0) length += gap;
        length += extent;
        if (static_cast<int>(i) == index) {
            centre = length - extent / 2;
            // The sprite's present height is handed back, so placing it changes only x.
            y = sprite->position().y;
            found = true;
        }
    }
    // An index outside the row, or beyond a null entry, gives the row's left edge and y 0.
    if (!found) return {x - length / 2, 0};
    return {x - (length / 2 - centre), y};
}

void FQUtil::_FQdumpScreenDesignParams(float s) const {
    eng::log("--- FQdumpScreenDesignParams (START) ---");
    // Cast because %d needs an int; any fraction of the size is cut off in the log.
    eng::log("FQUtilMgr.screenSize = %d, %d", static_cast<int>(screenSize.width),
             static_cast<int>(screenSize.height));
    eng::log("FQUtilMgr.actualScreenOffset = %d, %d", static_cast<int>(actualScreenOffset.x),
             static_cast<int>(actualScreenOffset.y));
    eng::log("positionScaleFactor = %f, %f", positionScaleFactor.x, positionScaleFactor.y);
    eng::log("contentScaleFactor = %f, %f", contentScaleFactor.x, contentScaleFactor.y);
    const eng::Vec2 origin = _FQccp(0, 0);
    eng::log("FQccp(0,0) = %f, %f", origin.x, origin.y);
    const eng::Vec2 corner = _FQccp(320, 480);
    eng::log("FQccp(320,480) = %f, %f", corner.x, corner.y);
    const eng::Rect screen = _FQrect(0, 0, 320, 480);
    eng::log("FQrect(0,0,320,480) = %f, %f, %f, %f", screen.origin.x, screen.origin.y, screen.size.width,
             screen.size.height);
    // With the 44 lift, y -44 comes out as 0, so this rect covers the whole of a 320 by 568
    // design.
    const eng::Rect tall = _FQrect(0, -44, 320, 568);
    eng::log("FQrect(0,-44,320,568) = %f, %f, %f, %f", tall.origin.x, tall.origin.y, tall.size.width,
             tall.size.height);
    eng::log("FQscale(%f) = %f", s, _FQscale(s));
    eng::log("FQscaleX(%f) = %f", s, _FQscaleX(s));
    eng::log("FQscaleY(%f) = %f", s, _FQscaleY(s));
    eng::log("FQscaleChild(%f) = %f", s, _FQscaleChild(s));
    eng::log("FQscaleRaw(%f) = %f", s, _FQscaleRaw(s));
    eng::log("FQscaleXRaw(%f) = %f", s, _FQscaleXRaw(s));
    eng::log("FQscaleYRaw(%f) = %f", s, _FQscaleYRaw(s));
    eng::log("FQscaleChildRaw(%f) = %f", s, _FQscaleChildRaw(s));
    const eng::Size size = _FQsize(s, s);
    eng::log("FQsize(%f,%f) = %f, %f", s, s, size.width, size.height);
    eng::log("FQdistW(%f) = %f", s, _FQdistW(s));
    eng::log("FQdistH(%f) = %f", s, _FQdistH(s));
    eng::log("FQdistChildW(%f) = %f", s, _FQdistChildW(s));
    eng::log("FQdistChildH(%f) = %f", s, _FQdistChildH(s));
    eng::log("FQFontScaleBM(%f) = %f", s, _FQFontScaleBM(s));
    eng::log("FQFontSizeTTF(%f) = %f", s, _FQFontSizeTTF(s));
    eng::log("FQParticleScale(%f) = %f", s, _FQParticleScale(s));
    eng::log("--- FQdumpScreenDesignParams (END) ---");
}

void FQUtil::_counterIncrease(const std::string& name) {
    // A new name starts at 0, so its first increase makes it 1.
    ++counters[name];
}
void FQUtil::_counterDecrease(const std::string& name) {
    // There is no lower bound: decreasing a new name makes it -1, and a counter back at 0 keeps
    // its entry.
    --counters[name];
}

void FQUtil::_counterPrint(const std::string& name) const {
    // Uses find because indexing would add an entry for a name that is only being printed.
    auto it = counters.find(name);
    if (it == counters.end()) {
        eng::log("key:%s  Value is nil", name.c_str());
    } else {
        eng::log("key:%s  Value:%d", name.c_str(), it->second);
    }
}

void FQUtil::_counterPrintAll() const {
    for (const auto& entry : counters)
        _counterPrint(entry.first);
}
