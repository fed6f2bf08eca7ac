/*
 * Turns a stored setting into the type its reader asks for. The converters test for an integer,
 * then a real, and take what is left as text; a number held in text is parsed and then treated
 * like a stored one. An empty result means no conversion, which is distinct from false or zero.
 */
#include "engine/SettingsValue.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ParseWhole.h"

namespace eng {
namespace {

// Limits before narrowing, so 3000000000 becomes 2147483647 instead of wrapping.
int clampToInt(long long number) {
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

// NaN has to leave first: clamp would pass it through, and casting it to int is undefined.
// Infinities end at the int limits, and -2.7 gives -2.
std::optional<int> realToInt(double number) {
    if (std::isnan(number)) return std::nullopt;
    return static_cast<int>(std::clamp<double>(std::trunc(number), INT_MIN, INT_MAX));
}

// to_chars writes no terminating zero, so the text ends at stop.
template <class Number> std::string shortest(Number number) {
    char buffer[64];
    auto [stop, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, stop);
}

} // namespace

std::optional<bool> settingAsBool(const SettingsValue& value) {
    if (auto* integer = std::get_if<long long>(&value)) return *integer != 0;
    if (auto* real = std::get_if<double>(&value)) {
        if (std::isnan(*real)) return std::nullopt;
        return *real != 0.0;
    }
    const auto& text = std::get<std::string>(value);
    if (text == "true") return true;
    if (text == "false") return false;
    if (auto real = parseWhole<double>(text); real && !std::isnan(*real)) return *real != 0.0;
    return std::nullopt;
}

std::optional<int> settingAsInteger(const SettingsValue& value) {
    if (auto* integer = std::get_if<long long>(&value)) return clampToInt(*integer);
    if (auto* real = std::get_if<double>(&value)) return realToInt(*real);
    const auto& text = std::get<std::string>(value);
    // Text the integer parse turns down gets a second try as a real.
    if (auto integer = parseWhole<long long>(text)) return clampToInt(*integer);
    if (auto real = parseWhole<double>(text)) return realToInt(*real);
    return std::nullopt;
}

std::optional<float> settingAsFloat(const SettingsValue& value) {
    if (auto* integer = std::get_if<long long>(&value)) return static_cast<float>(*integer);
    if (auto* real = std::get_if<double>(&value)) return static_cast<float>(*real);
    if (auto real = parseWhole<double>(std::get<std::string>(value))) return static_cast<float>(*real);
    return std::nullopt;
}

std::string settingAsString(const SettingsValue& value) {
    if (auto* integer = std::get_if<long long>(&value)) return std::to_string(*integer);
    if (auto* real = std::get_if<double>(&value)) {
        // Reals written by the float setter print as the float they were, 0.1 and not 0.100000001.
        auto asFloat = static_cast<float>(*real);
        // A double that changes on its way through float, such as 0.123456789, prints from the
        // double and keeps its digits.
        return static_cast<double>(asFloat) == *real ? shortest(asFloat) : shortest(*real);
    }
    return std::get<std::string>(value);
}

} // namespace eng
