/*
 * Fills a label record from five dictionary entries; the type of each field selects how read is
 * called.
 */
#include "FQFramework.x9/records/LHLabelTTF.h"

void LHLabelTTF::setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) {
    read(dictionary, "DefaultText", defaultText);
    read(dictionary, "FntSize", fntSize);
    read(dictionary, "DropShadow", dropShadow);
    read(dictionary, "Alignment", alignment);
    read(dictionary, "FntName", fntName);
}
