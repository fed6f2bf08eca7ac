// One stored setting, as SQLite keeps it: an integer, a real or a text. Bools are the integers
// 0 and 1, floats are reals. Each reader yields nothing when the value does not convert.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace eng {

using SettingsValue = std::variant<long long, double, std::string>;

std::optional<bool> settingAsBool(const SettingsValue& value);
std::optional<int> settingAsInteger(const SettingsValue& value);
std::optional<float> settingAsFloat(const SettingsValue& value);
std::string settingAsString(const SettingsValue& value);

} // namespace eng
