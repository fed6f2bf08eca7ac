// Maps design points of the 320 x 480 screen onto the design resolution chosen at launch; on a
// 568-high design the content is lifted by 44 points. Callers use the short forms of
// FQUtilShortForms.h.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {
class Node;
}

class FQUtil : public eng::Ref {
public:
    // Created on first use, from the director's design resolution at that moment.
    static FQUtil* sharedManager();
    static void destroyInstance();

    virtual bool init();

    eng::Vec2 _FQccp(float x, float y) const;
    eng::Vec2 _FQccp(eng::Vec2 point) const { return _FQccp(point.x, point.y); }
    float _FQccpX(float x) const;
    float _FQccpY(float y) const;
    eng::Vec2 _convertToDesignResolution(eng::Vec2 point) const;
    eng::Rect _FQrect(float x, float y, float w, float h) const;
    eng::Size _FQsize(float w, float h) const;
    eng::Size _FQsizeS(eng::Size size) const;
    eng::Vec2 _FQdistp(eng::Vec2 point) const;
    eng::Vec2 _FQdistWH(float w, float h) const;
    float _FQdistW(float w) const;
    float _FQdistH(float h) const;
    eng::Vec2 _FQdistChildp(eng::Vec2 point) const;
    eng::Vec2 _FQdistChildWH(float w, float h) const;
    float _FQdistChildW(float w) const;
    float _FQdistChildH(float h) const;
    eng::Vec2 _FQdistChildRevertp(eng::Vec2 point) const;
    eng::Vec2 _FQdistChildRevertWH(float w, float h) const;
    float _FQscale(float s) const;
    float _FQscaleX(float s) const;
    float _FQscaleY(float s) const;
    float _FQscaleChild(float s) const;
    float _FQscaleRaw(float s) const;
    float _FQscaleXRaw(float s) const;
    float _FQscaleYRaw(float s) const;
    float _FQscaleChildRaw(float s) const;
    float _FQFontSizeTTF(float s) const;
    float _FQFontScaleBM(float s) const;
    float _FQParticleScale(float s) const;
    float _FQPngScale(float s) const;
    eng::Vec2 _FQPBNccp(float x, float y) const;
    eng::Vec2 _FQPBNccpp(eng::Vec2 point) const { return _FQPBNccp(point.x, point.y); }

    // Moves the anchor without moving the picture.
    void _FQSprite(eng::Node* sprite, eng::Vec2 anchor) const;
    // Where sprite `index` of a row centred on x goes; the list ends at its end or a null entry.
    eng::Vec2 _FQalignSpritesHorizontalAtX(float x, float gap, int index,
                                           const std::vector<eng::Node*>& sprites) const;
    void _FQdumpScreenDesignParams(float s) const;

    void _counterIncrease(const std::string& name);
    void _counterDecrease(const std::string& name);
    void _counterPrint(const std::string& name) const;
    void _counterPrintAll() const;

    bool isFileExist(const std::string&) const { return true; }
    void checkAndRateApp() const {}

    eng::Size screenSize;
    eng::Vec2 actualScreenOffset;
    eng::Vec2 contentScaleFactor;
    float averageScale = 1;
    float childScale = 1;
    eng::Vec2 positionScaleFactor;
    float minScale = 1;
    float childDistanceScale = 1;
    int32_t aspectSixteenNine = 0;
    bool halveWidths = false;
    float fontSizeTTFFactor = 1;
    float fontScaleBMFactor = 1;
    float particleScaleFactor = 1;
    float pngScaleFactor = 1;
    std::map<std::string, int> counters;

    ~FQUtil() override;

private:
    FQUtil() = default;
    void transformationInit();
};
