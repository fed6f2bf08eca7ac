/*
 * Fills a timer record from six dictionary entries: five numbers and the Increase flag, which is
 * read as a bool.
 */
#include "FQFramework.x9/records/LHProgressTimer.h"

void LHProgressTimer::setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) {
    read(dictionary, "OffsetLeft", offsetLeft);
    read(dictionary, "MaxSeconds", maxSeconds);
    read(dictionary, "Increase", increase);
    read(dictionary, "OffsetRight", offsetRight);
    read(dictionary, "Style", style);
    read(dictionary, "DefaultValue", defaultValue);
}
