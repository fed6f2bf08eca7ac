// A record without properties; no document class name produces it.
#pragma once

#include <string>

#include "leveldoc/PropertyRecord.h"

class TemporaryDummyClass : public lh::PropertyRecord {
public:
    static constexpr const char* kClassName = "TemporaryDummyClass";
    std::string className() const override { return kClassName; }
    void setPropertiesFromDictionary(const lh::PropertyDictionary&) override {}
};
