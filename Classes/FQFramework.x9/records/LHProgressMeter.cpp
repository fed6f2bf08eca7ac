/*
 * Fills a meter record from seven numeric dictionary entries, storing the numbers as read, with no
 * check that the minimum degree lies below the maximum.
 */
#include "FQFramework.x9/records/LHProgressMeter.h"

void LHProgressMeter::setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) {
    read(dictionary, "AnchorPointX", anchorPointX);
    read(dictionary, "AnchorPointY", anchorPointY);
    read(dictionary, "DefaultValue", defaultValue);
    read(dictionary, "MaximumDegree", maximumDegree);
    read(dictionary, "Style", style);
    read(dictionary, "ProgressSpeed", progressSpeed);
    read(dictionary, "MinimumDegree", minimumDegree);
}
