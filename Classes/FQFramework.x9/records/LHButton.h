// The properties a document gives a FQButton.
#pragma once

#include <string>

#include "leveldoc/PropertyRecord.h"

// Carries a button's settings from the document to the widget. The registry knows it by
// kClassName, and its numbers start at zero and its strings empty until
// setPropertiesFromDictionary() reads them.
class LHButton : public lh::PropertyRecord {
public:
    static constexpr const char* kClassName = "LHButton";
    std::string className() const override { return kClassName; }
    void setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) override;

    float downEffect = 0;
    float enableEffect = 0;
    std::string disableUniqueName;
    float clickedEffect = 0;
    std::string sfx;
    float disableEffect = 0;
    std::string downUniqueName;
};
