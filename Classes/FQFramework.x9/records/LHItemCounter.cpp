/*
 * Copies six dictionary entries into the matching fields of a counter record, one read call per
 * key; other entries are not looked at here.
 */
#include "FQFramework.x9/records/LHItemCounter.h"

void LHItemCounter::setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) {
    read(dictionary, "Offset", offset);
    read(dictionary, "SFX", sfx);
    read(dictionary, "Alignment", alignment);
    read(dictionary, "Style", style);
    read(dictionary, "MaxValue", maxValue);
    read(dictionary, "DefaultValue", defaultValue);
}
