/*
 * Fills a button's record from the document's dictionary. The keys are the document's spelling and
 * differ from the field names in their capitals.
 */
#include "FQFramework.x9/records/LHButton.h"

void LHButton::setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) {
    read(dictionary, "DownEffect", downEffect);
    read(dictionary, "EnableEffect", enableEffect);
    read(dictionary, "DisableUniqueName", disableUniqueName);
    read(dictionary, "ClickedEffect", clickedEffect);
    read(dictionary, "SFX", sfx);
    read(dictionary, "DisableEffect", disableEffect);
    read(dictionary, "DownUniqueName", downUniqueName);
}
