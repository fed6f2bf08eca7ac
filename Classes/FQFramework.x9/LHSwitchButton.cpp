/*
 * Copies three entries of a property dictionary into the switch button's fields, by key.
 */
#include "FQFramework.x9/LHSwitchButton.h"

void LHSwitchButton::setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) {
    read(dictionary, "SFX", sfx);
    read(dictionary, "DefaultStatus", defaultStatus);
    read(dictionary, "OffUniqueName", offUniqueName);
}
