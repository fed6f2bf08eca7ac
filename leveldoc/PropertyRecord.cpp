#include "leveldoc/PropertyRecord.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace lh {

void PropertyRecord::read(const PropertyDictionary& dictionary, const char* key, std::string& field) {
    if (auto it = dictionary.find(key); it != dictionary.end()) field = it->second;
}

void PropertyRecord::read(const PropertyDictionary& dictionary, const char* key, float& field) {
    auto it = dictionary.find(key);
    if (it == dictionary.end()) return;
    // The leading decimal number, after blanks and a plus sign; what follows it is ignored. Text
    // without one, and values out of range, read as 0 so a widget never computes with them.
    const std::string& text = it->second;
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && std::isspace(static_cast<unsigned char>(*begin)))
        ++begin;
    if (begin != end && *begin == '+') ++begin;
    float value = 0;
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    field = (result.ec == std::errc() && std::isfinite(value)) ? value : 0.0f;
}

void PropertyRecord::read(const PropertyDictionary& dictionary, const char* key, bool& field) {
    auto it = dictionary.find(key);
    if (it == dictionary.end()) return;
    const std::string& text = it->second;
    field = !(text.empty() || text == "0" || text == "false");
}

} // namespace lh
