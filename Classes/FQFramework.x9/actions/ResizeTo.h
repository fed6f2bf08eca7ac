// Scales a node so that its content fills the given size.
#pragma once

#include "engine/Geometry.h"

namespace eng {
class Node;
}

void resizeTo(eng::Node* sprite, eng::Size size);
