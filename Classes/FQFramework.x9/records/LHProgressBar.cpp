/*
 * Fills a progress bar record from eight dictionary entries, all numeric; each read writes a field
 * of its own, so their order does not matter.
 */
#include "FQFramework.x9/records/LHProgressBar.h"

void LHProgressBar::setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) {
    read(dictionary, "DefaultValue", defaultValue);
    read(dictionary, "Style", style);
    read(dictionary, "EffectParam", effectParam);
    read(dictionary, "OffsetLeft", offsetLeft);
    read(dictionary, "OffsetRight", offsetRight);
    read(dictionary, "DecaySpeed", decaySpeed);
    read(dictionary, "EffectStyle", effectStyle);
    read(dictionary, "ProgressSpeed", progressSpeed);
}
