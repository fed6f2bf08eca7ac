// The properties a document gives a FQProgressRadial.
#pragma once

#include <string>

#include "leveldoc/PropertyRecord.h"

// Holds values only and does no drawing or timing. The anchor starts at (0, 0) and the other
// numbers at 0 until setPropertiesFromDictionary runs.
class LHProgressRadial : public lh::PropertyRecord {
public:
    static constexpr const char* kClassName = "LHProgressRadial";
    std::string className() const override { return kClassName; }
    void setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) override;

    float progressSpeed = 0;
    float anchorPointX = 0;
    float anchorPointY = 0;
    float style = 0;
    float defaultValue = 0;
};
