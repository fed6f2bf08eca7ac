// What a FQButton tells the layer it belongs to.
#pragma once

#include <string>

class FQButtonDelegate {
public:
    virtual ~FQButtonDelegate() = default;
    virtual void FQButtonClickedForUniqueName(const std::string& uniqueName) = 0;
};
