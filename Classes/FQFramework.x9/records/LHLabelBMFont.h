// The properties a document gives a FQLabelBMFont.
#pragma once

#include <string>

#include "leveldoc/PropertyRecord.h"

// Both strings start empty and alignment at 0, so an unfilled record can be read without touching
// uninitialised memory.
class LHLabelBMFont : public lh::PropertyRecord {
public:
    static constexpr const char* kClassName = "LHLabelBMFont";
    std::string className() const override { return kClassName; }
    void setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) override;

    std::string fntFile;
    std::string defaultText;
    float alignment = 0;
};
