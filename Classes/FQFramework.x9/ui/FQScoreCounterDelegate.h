// What a FQScoreCounter tells the layer it belongs to.
#pragma once

#include <string>

class FQScoreCounterDelegate {
public:
    virtual ~FQScoreCounterDelegate() = default;
    virtual void FQScoreCounterValueChanged(long value, const std::string& uniqueName) = 0;
};
