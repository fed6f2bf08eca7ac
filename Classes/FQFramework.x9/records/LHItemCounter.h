// The properties a document gives a FQItemCounter.
#pragma once

#include <string>

#include "leveldoc/PropertyRecord.h"

// Numbers start at 0 and sfx starts empty until setPropertiesFromDictionary runs. A field added
// here needs its own read line there, or it keeps its start value.
class LHItemCounter : public lh::PropertyRecord {
public:
    static constexpr const char* kClassName = "LHItemCounter";
    std::string className() const override { return kClassName; }
    void setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) override;

    float offset = 0;
    std::string sfx;
    float alignment = 0;
    float style = 0;
    float maxValue = 0;
    float defaultValue = 0;
};
