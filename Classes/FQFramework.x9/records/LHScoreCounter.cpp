/*
 * Fills a score counter record from nine dictionary entries, mixing texts, numbers and flags; each
 * key goes to one field and none depends on another.
 */
#include "FQFramework.x9/records/LHScoreCounter.h"

void LHScoreCounter::setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) {
    read(dictionary, "FntName", fntName);
    read(dictionary, "DefaultValue", defaultValue);
    read(dictionary, "Alignment", alignment);
    read(dictionary, "DropShadow", dropShadow);
    read(dictionary, "Style", style);
    read(dictionary, "TTF", ttf);
    read(dictionary, "SFX", sfx);
    read(dictionary, "FntSize", fntSize);
    read(dictionary, "Localized", localized);
}
