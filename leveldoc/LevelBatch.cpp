/*
 * Creates batch nodes bound to the texture of one sheet. Both ways of creating one end in the same
 * initialisation, which gets the texture first and fails before any of the description is applied.
 */
#include "leveldoc/LevelBatch.h"

#include "engine/Log.h"
#include "leveldoc/SheetLibrary.h"

namespace lh {

LevelBatch* LevelBatch::create(const NodeDescription& description) {
    return eng::createAutoreleased(
        new LevelBatch, [&](LevelBatch* batch) { return batch->initWithDescription(description); });
}

LevelBatch* LevelBatch::create(const std::string& sheet, const std::string& document) {
    NodeDescription description;
    description.kind = NodeDescription::Kind::Batch;
    description.where = document;
    description.sheet = sheet;
    // For example, sheet "tiles" with no document is looked up in "tiles.pshs".
    description.document = document.empty() ? sheet + ".pshs" : document;
    return create(description);
}

bool LevelBatch::initWithDescription(const NodeDescription& description) {
    if (!init()) return false;
    texture_ = SheetLibrary::getInstance()->texture(description.document, description.sheet);
    if (!texture_) {
        eng::logWarning("%s: no usable sheet \"%s\" in %s", description.where.c_str(),
                        description.sheet.c_str(), description.document.c_str());
        return false;
    }
    takeDescription(description);
    sheet_ = description.sheet;
    document_ = description.document;
    // Position is not applied here; LevelLoader::build sets it on the finished container.
    setName(description.uniqueName);
    setTag(description.tag);
    setZOrder(description.z);
    setVisible(description.visible);
    return true;
}

} // namespace lh
