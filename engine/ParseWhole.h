// A number read from the whole of a text, within its type: nothing before, after or beyond.
#pragma once

#include <charconv>
#include <optional>
#include <string>

namespace eng {

template <class Number> std::optional<Number> parseWhole(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return number;
}

} // namespace eng
