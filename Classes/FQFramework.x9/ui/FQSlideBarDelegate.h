// What a FQSlideBar tells the layer it belongs to.
#pragma once

#include <string>

class FQSlideBarDelegate {
public:
    virtual ~FQSlideBarDelegate() = default;
    virtual void FQSlideBarValueChanged(float value, const std::string& uniqueName) = 0;
};
