// What a FQProgressMeter tells the layer it belongs to.
#pragma once

#include <string>

class FQProgressMeterDelegate {
public:
    virtual ~FQProgressMeterDelegate() = default;
    virtual void FQProgressMeterValueChanged(float value, const std::string& uniqueName) = 0;
};
