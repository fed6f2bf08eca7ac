// What a FQTableView tells the layer it belongs to.
#pragma once

#include <string>

// Receives button presses inside a table and movements of its container along either axis.
// Movement calls carry only numbers, without the table name that button calls include.
class FQTableViewDelegate {
public:
    virtual ~FQTableViewDelegate() = default;
    virtual void FQTableViewButton(const std::string& spriteName, int index, const std::string& cellName,
                                   const std::string& tableUniqueName) = 0;
    virtual void FQTableViewMovementW(float containerX, float containerWidth, float tableWidth) = 0;
    virtual void FQTableViewMovementH(float containerY, float containerHeight, float tableHeight) = 0;
};
