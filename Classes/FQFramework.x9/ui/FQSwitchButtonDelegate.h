// What a FQSwitchButton tells the layer it belongs to.
#pragma once

#include <string>

class FQSwitchButtonDelegate {
public:
    virtual ~FQSwitchButtonDelegate() = default;
    virtual void FQSwitchButtonValueChanged(bool status, const std::string& uniqueName) = 0;
};
