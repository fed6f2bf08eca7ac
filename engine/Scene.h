// The root of a screen: as large as the design area.
#pragma once

#include "engine/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

} // namespace eng
