// The answer of a list to a tapped cell button: a click and a grey tint on the first registered
// button of that unique name.
#pragma once

#include <string>

#include "FQFramework.x9/table/FQTableCells.h"

void clickCellButton(const FQTableCells& cells, const std::string& name);
