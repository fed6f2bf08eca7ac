/*
 * Loads whatever path the shared static `document` holds, so set it before setup runs.
 */
#include "common/DocumentDialog.h"

namespace rvtest {

std::string DocumentDialog::document;

void DocumentDialog::setupDialog() {
    lhStep1LoadLevel(document);
    lhStep2RegisterCustomSpriteClass();
    lhStep3LoadObjects();
    lhStep4SetupCollisionsAndEvents();
}

} // namespace rvtest
