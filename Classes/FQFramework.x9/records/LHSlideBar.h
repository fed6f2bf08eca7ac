// The properties a document gives a FQSlideBar.
#pragma once

#include <string>

#include "leveldoc/PropertyRecord.h"

// The button is held by name, not by pointer, so this record neither owns it nor shows whether a
// sprite of that name exists.
class LHSlideBar : public lh::PropertyRecord {
public:
    static constexpr const char* kClassName = "LHSlideBar";
    std::string className() const override { return kClassName; }
    void setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) override;

    std::string btnUniqueName;
    float direction = 0;
    float btnOffsetLeft = 0;
    float btnOffsetRight = 0;
    float defaultValue = 0;
};
