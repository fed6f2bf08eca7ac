/*
 * Fills a switch button record from three dictionary entries: two texts and a flag.
 */
#include "FQFramework.x9/records/LHSwitchButton.h"

void LHSwitchButton::setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) {
    read(dictionary, "SFX", sfx);
    read(dictionary, "DefaultStatus", defaultStatus);
    read(dictionary, "OffUniqueName", offUniqueName);
}
