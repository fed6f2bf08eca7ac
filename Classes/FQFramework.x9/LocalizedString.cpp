/*
 * Returns the key itself as the text and ignores the second argument.
 */
#include "FQFramework.x9/LocalizedString.h"

std::string LocalizedString(const std::string& key, const std::string&) {
    return key;
}
