// The properties a document gives a FQScoreCounter.
#pragma once

#include <string>

#include "leveldoc/PropertyRecord.h"

// The font name and size sit beside the ttf flag without being checked against it, so code using
// the record has to look at the flag itself. The flags start false.
class LHScoreCounter : public lh::PropertyRecord {
public:
    static constexpr const char* kClassName = "LHScoreCounter";
    std::string className() const override { return kClassName; }
    void setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) override;

    std::string fntName;
    float defaultValue = 0;
    float alignment = 0;
    bool dropShadow = false;
    float style = 0;
    bool ttf = false;
    std::string sfx;
    float fntSize = 0;
    bool localized = false;
};
