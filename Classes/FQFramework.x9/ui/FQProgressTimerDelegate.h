// What a FQProgressTimer tells the layer it belongs to.
#pragma once

#include <string>

class FQProgressTimerDelegate {
public:
    virtual ~FQProgressTimerDelegate() = default;
    virtual void FQProgressTimerValueChanged(float value, const std::string& uniqueName) = 0;
};
