// What a FQProgressBar tells the layer it belongs to.
#pragma once

#include <string>

class FQProgressBarDelegate {
public:
    virtual ~FQProgressBarDelegate() = default;
    virtual void FQProgressBarValueChanged(float value, const std::string& uniqueName) = 0;
};
