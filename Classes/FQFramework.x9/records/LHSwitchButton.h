// The properties a document gives a FQSwitchButton.
#pragma once

#include <string>

#include "leveldoc/PropertyRecord.h"

// defaultStatus starts false and both strings start empty. offUniqueName is a name only; nothing
// here ties it to a live object.
class LHSwitchButton : public lh::PropertyRecord {
public:
    static constexpr const char* kClassName = "LHSwitchButton";
    std::string className() const override { return kClassName; }
    void setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) override;

    std::string sfx;
    bool defaultStatus = false;
    std::string offUniqueName;
};
