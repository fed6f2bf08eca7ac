/*
 * Copies the Direction entry of a property dictionary into the table view.
 */
#include "FQFramework.x9/LHTableView.h"

void LHTableView::setPropertiesFromDictionary(const lh::PropertyDictionary& dictionary) {
    read(dictionary, "Direction", direction);
}
