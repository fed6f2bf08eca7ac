/*
 * Fills a slide bar record from five dictionary entries: the unique name of a button and four
 * numbers.
 */
#include "FQFramework.x9/records/LHSlideBar.h"

void LHSlideBar::setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) {
    read(dictionary, "BtnUniqueName", btnUniqueName);
    read(dictionary, "Direction", direction);
    read(dictionary, "BtnOffsetLeft", btnOffsetLeft);
    read(dictionary, "BtnOffsetRight", btnOffsetRight);
    read(dictionary, "DefaultValue", defaultValue);
}
