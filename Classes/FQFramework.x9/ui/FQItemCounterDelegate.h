// What a FQItemCounter tells the layer it belongs to.
#pragma once

#include <string>

class FQItemCounterDelegate {
public:
    virtual ~FQItemCounterDelegate() = default;
    virtual void FQItemCounterValueChanged(long value, const std::string& uniqueName) = 0;
};
