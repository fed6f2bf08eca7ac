/*
 * Fills a radial progress record from five numeric dictionary entries, with no conversion or range
 * check in this step.
 */
#include "FQFramework.x9/records/LHProgressRadial.h"

void LHProgressRadial::setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) {
    read(dictionary, "ProgressSpeed", progressSpeed);
    read(dictionary, "AnchorPointX", anchorPointX);
    read(dictionary, "AnchorPointY", anchorPointY);
    read(dictionary, "Style", style);
    read(dictionary, "DefaultValue", defaultValue);
}
