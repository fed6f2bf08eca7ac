/*
 * Returns the key itself as the text and ignores the comment.
 */
#include "FQFramework.x9/util/LocalizedString.h"

std::string LocalizedString(const std::string& key, const std::string&) {
    return key;
}
