// The short call forms of the design conversions: each applies FQUtil's member to the shared
// manager.
#pragma once

#include <vector>

#include "FQFramework.x9/util/FQUtil.h"

// Needs inline, since each source file that includes the header gets its own definition and the
// linker would otherwise meet duplicates. A call to one of these forms may be what creates the
// manager, so the design resolution has to be set before the first one.
inline eng::Vec2 FQccp(float x, float y) {
    return FQUtil::sharedManager()->_FQccp(x, y);
}
// Gives what FQccp(point.x, point.y) gives: the member for a point unpacks it and calls the one
// for two floats, so a change to the mapping reaches both.
inline eng::Vec2 FQccp(eng::Vec2 point) {
    return FQUtil::sharedManager()->_FQccp(point);
}
inline float FQccpX(float x) {
    return FQUtil::sharedManager()->_FQccpX(x);
}
inline float FQccpY(float y) {
    return FQUtil::sharedManager()->_FQccpY(y);
}
// The point comes by value and the result is a new Vec2, so the caller's own point stays as it
// was.
inline eng::Vec2 FQconvertToDesignResolution(eng::Vec2 point) {
    return FQUtil::sharedManager()->_convertToDesignResolution(point);
}
inline eng::Rect FQrect(float x, float y, float w, float h) {
    return FQUtil::sharedManager()->_FQrect(x, y, w, h);
}
inline eng::Size FQsize(float w, float h) {
    return FQUtil::sharedManager()->_FQsize(w, h);
}
// Has its own name instead of overloading FQsize, so a caller holding a Size must use this form.
inline eng::Size FQsizeS(eng::Size size) {
    return FQUtil::sharedManager()->_FQsizeS(size);
}
inline eng::Vec2 FQdistp(eng::Vec2 point) {
    return FQUtil::sharedManager()->_FQdistp(point);
}
inline eng::Vec2 FQdistWH(float w, float h) {
    return FQUtil::sharedManager()->_FQdistWH(w, h);
}
inline float FQdistW(float w) {
    return FQUtil::sharedManager()->_FQdistW(w);
}
inline float FQdistH(float h) {
    return FQUtil::sharedManager()->_FQdistH(h);
}
inline eng::Vec2 FQdistChildp(eng::Vec2 point) {
    return FQUtil::sharedManager()->_FQdistChildp(point);
}
inline eng::Vec2 FQdistChildWH(float w, float h) {
    return FQUtil::sharedManager()->_FQdistChildWH(w, h);
}
inline float FQdistChildW(float w) {
    return FQUtil::sharedManager()->_FQdistChildW(w);
}
inline float FQdistChildH(float h) {
    return FQUtil::sharedManager()->_FQdistChildH(h);
}
inline eng::Vec2 FQdistChildRevertp(eng::Vec2 point) {
    return FQUtil::sharedManager()->_FQdistChildRevertp(point);
}
inline eng::Vec2 FQdistChildRevertWH(float w, float h) {
    return FQUtil::sharedManager()->_FQdistChildRevertWH(w, h);
}
// Only returns a number; setting it on a node is left to the caller.
inline float FQscale(float s) {
    return FQUtil::sharedManager()->_FQscale(s);
}
inline float FQscaleX(float s) {
    return FQUtil::sharedManager()->_FQscaleX(s);
}
inline float FQscaleY(float s) {
    return FQUtil::sharedManager()->_FQscaleY(s);
}
inline float FQscaleChild(float s) {
    return FQUtil::sharedManager()->_FQscaleChild(s);
}
inline float FQscaleRaw(float s) {
    return FQUtil::sharedManager()->_FQscaleRaw(s);
}
inline float FQscaleXRaw(float s) {
    return FQUtil::sharedManager()->_FQscaleXRaw(s);
}
inline float FQscaleYRaw(float s) {
    return FQUtil::sharedManager()->_FQscaleYRaw(s);
}
inline float FQscaleChildRaw(float s) {
    return FQUtil::sharedManager()->_FQscaleChildRaw(s);
}
inline float FQFontSizeTTF(float s) {
    return FQUtil::sharedManager()->_FQFontSizeTTF(s);
}
inline float FQFontScaleBM(float s) {
    return FQUtil::sharedManager()->_FQFontScaleBM(s);
}
inline float FQParticleScale(float s) {
    return FQUtil::sharedManager()->_FQParticleScale(s);
}
inline float FQPngScale(float s) {
    return FQUtil::sharedManager()->_FQPngScale(s);
}
inline eng::Vec2 FQPBNccp(float x, float y) {
    return FQUtil::sharedManager()->_FQPBNccp(x, y);
}
// Ends in the same member as FQPBNccp(point.x, point.y). Unlike FQccp, the point form is no
// overload, so passing a point to FQPBNccp does not compile.
inline eng::Vec2 FQPBNccpp(eng::Vec2 point) {
    return FQUtil::sharedManager()->_FQPBNccpp(point);
}
// The member is const: the node changes, not the manager. Returning the call is legal because both
// functions are void.
inline void FQSprite(eng::Node* sprite, eng::Vec2 anchor) {
    return FQUtil::sharedManager()->_FQSprite(sprite, anchor);
}
// Gives the place of one sprite, so a row takes one call per index with the same x, gap and list.
// The list goes by reference and is not copied.
inline eng::Vec2 FQalignSpritesHorizontalAtX(float x, float gap, int index,
                                             const std::vector<eng::Node*>& sprites) {
    return FQUtil::sharedManager()->_FQalignSpritesHorizontalAtX(x, gap, index, sprites);
}
inline void FQdumpScreenDesignParams(float s) {
    return FQUtil::sharedManager()->_FQdumpScreenDesignParams(s);
}
