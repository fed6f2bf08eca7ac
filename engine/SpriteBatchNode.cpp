/*
 * Makes a batch node for one sheet and hands it the texture that it then keeps a reference to.
 */
#include "engine/SpriteBatchNode.h"

#include "engine/TextureCache.h"

namespace eng {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file) {
    // A picture that could not be loaded arrives as null and is turned away by createWithTexture.
    return createWithTexture(TextureCache::getInstance()->addImage(file));
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createAutoreleased(new SpriteBatchNode,
                              [&](SpriteBatchNode* b) { return b->initWithTexture(texture); });
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture) {
    texture_ = texture;
    return init();
}

} // namespace eng
