/*
 * Copies a node's names and properties, then builds its record from those copies, so
 * takeDescription must run before attachRecord.
 */
#include "leveldoc/DocumentObject.h"

#include "leveldoc/RecordRegistry.h"

namespace lh {

void DocumentObject::takeDescription(const NodeDescription& description) {
    uniqueName_ = description.uniqueName;
    className_ = description.className;
    properties_ = description.properties;
}

void DocumentObject::attachRecord() {
    record_ = RecordRegistry::getInstance()->create(className_, properties_);
}

} // namespace lh
