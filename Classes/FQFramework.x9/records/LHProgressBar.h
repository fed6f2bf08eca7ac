// The properties a document gives a FQProgressBar.
#pragma once

#include <string>

#include "leveldoc/PropertyRecord.h"

// Every property is a float, style and effectStyle included, so code that uses one as a
// whole-number choice has to convert it. All start at 0 until the dictionary is read.
class LHProgressBar : public lh::PropertyRecord {
public:
    static constexpr const char* kClassName = "LHProgressBar";
    std::string className() const override { return kClassName; }
    void setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) override;

    float defaultValue = 0;
    float style = 0;
    float effectParam = 0;
    float offsetLeft = 0;
    float offsetRight = 0;
    float decaySpeed = 0;
    float effectStyle = 0;
    float progressSpeed = 0;
};
