// The properties a document gives a FQProgressMeter.
#pragma once

#include <string>

#include "leveldoc/PropertyRecord.h"

// The anchor point is kept as two separate floats because the document gives it under two keys,
// AnchorPointX and AnchorPointY. Both degree limits start at 0, an empty range.
class LHProgressMeter : public lh::PropertyRecord {
public:
    static constexpr const char* kClassName = "LHProgressMeter";
    std::string className() const override { return kClassName; }
    void setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) override;

    float anchorPointX = 0;
    float anchorPointY = 0;
    float defaultValue = 0;
    float maximumDegree = 0;
    float style = 0;
    float progressSpeed = 0;
    float minimumDegree = 0;
};
