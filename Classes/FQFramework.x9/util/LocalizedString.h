// The localization hook: every text is shown as written.
#pragma once

#include <string>

std::string LocalizedString(const std::string& key, const std::string& comment = "");
