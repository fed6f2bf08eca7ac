/*
 * Loads the dialog's own document and closes the dialog towards the bottom edge when its close
 * button is clicked.
 */
#include "scenes/WidgetGalleryDialog.h"

void WidgetGalleryDialog::setupDialog() {
    lhStep1LoadLevel("galleryDialog");
    lhStep2RegisterCustomSpriteClass();
    lhStep3LoadObjects();
    lhStep4SetupCollisionsAndEvents();
}

void WidgetGalleryDialog::FQButtonClickedForUniqueName(const std::string& name) {
    if (name == "gald_btnClose") closeDialogWithFQButton(name, FQDialogStyleOutToBottom);
}
