/*
 * Fills a table record from its single dictionary entry, Direction.
 */
#include "FQFramework.x9/records/LHTableView.h"

void LHTableView::setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) {
    read(dictionary, "Direction", direction);
}
