// The properties a document gives a FQTableView.
#pragma once

#include <string>

#include "leveldoc/PropertyRecord.h"

class LHTableView : public lh::PropertyRecord {
public:
    static constexpr const char* kClassName = "LHTableView";
    std::string className() const override { return kClassName; }
    void setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) override;

    // FQTableView::postInit accepts values from 0 up to but not including 4 and drops the
    // fraction, so 1.5 counts as 1.
    float direction = 0;
};
