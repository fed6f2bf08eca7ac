// A plain parent for the sprites of one sheet: it draws its children and keeps the sheet's
// texture alive. Documents ask for one per sheet.
#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Texture2D.h"

namespace eng {

class SpriteBatchNode : public Node {
public:
    // The picture goes through the texture cache; a missing one is logged and yields none.
    static SpriteBatchNode* create(const std::string& file);
    static SpriteBatchNode* createWithTexture(Texture2D* texture);
    Texture2D* texture() const { return texture_.get(); }

private:
    SpriteBatchNode() = default;
    bool initWithTexture(Texture2D* texture);
    RefPtr<Texture2D> texture_;
};

} // namespace eng
