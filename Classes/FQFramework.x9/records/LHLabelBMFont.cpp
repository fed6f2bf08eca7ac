/*
 * Fills a bitmap-font label record from three dictionary entries: two texts and one number.
 */
#include "FQFramework.x9/records/LHLabelBMFont.h"

void LHLabelBMFont::setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) {
    read(dictionary, "FntFile", fntFile);
    read(dictionary, "DefaultText", defaultText);
    read(dictionary, "Alignment", alignment);
}
