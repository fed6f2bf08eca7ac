// The properties a document gives a FQLabelTTF.
#pragma once

#include <string>

#include "leveldoc/PropertyRecord.h"

// The key strings in setPropertiesFromDictionary, not these field names, tie the record to the
// document, so renaming a field leaves the document format unchanged.
class LHLabelTTF : public lh::PropertyRecord {
public:
    static constexpr const char* kClassName = "LHLabelTTF";
    std::string className() const override { return kClassName; }
    void setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) override;

    std::string defaultText;
    float fntSize = 0;
    bool dropShadow = false;
    float alignment = 0;
    std::string fntName;
};
