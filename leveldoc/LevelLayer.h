// A layer of a level document, found by its unique name ("MAIN_LAYER").
#pragma once

#include "engine/Node.h"
#include "leveldoc/DocumentObject.h"

namespace lh {

class LevelLayer : public eng::Node, public DocumentObject {
public:
    static LevelLayer* create(const NodeDescription& description);

private:
    LevelLayer() = default;
};

} // namespace lh
