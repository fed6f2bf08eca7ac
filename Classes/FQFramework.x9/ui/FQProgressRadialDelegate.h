// What a FQProgressRadial tells the layer it belongs to.
#pragma once

#include <string>

class FQProgressRadialDelegate {
public:
    virtual ~FQProgressRadialDelegate() = default;
    virtual void FQProgressRadialValueChanged(float value, const std::string& uniqueName) = 0;
};
