// The properties a document gives a FQProgressTimer.
#pragma once

#include <string>

#include "leveldoc/PropertyRecord.h"

// increase starts false and maxSeconds starts at 0, so before the dictionary is read the record
// describes a timer of no length that does not increase.
class LHProgressTimer : public lh::PropertyRecord {
public:
    static constexpr const char* kClassName = "LHProgressTimer";
    std::string className() const override { return kClassName; }
    void setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) override;

    float offsetLeft = 0;
    float maxSeconds = 0;
    bool increase = false;
    float offsetRight = 0;
    float style = 0;
    float defaultValue = 0;
};
