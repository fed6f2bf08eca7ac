// The browser build's C++ library neither reads nor writes floating-point numbers with
// std::from_chars and std::to_chars; these give it the overloads the game uses, on strtof/strtod
// and snprintf (a browser's C locale is fixed). Written text is the shortest that reads back.
#pragma once

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std {

template <class Real>
from_chars_result rvFromChars(const char* first, const char* last, Real& value,
                              Real (*parse)(const char*, char**)) {
    // strtof would also take leading blanks, a plus sign and hexadecimal; from_chars takes none.
    const bool hex = last - first > 1 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X');
    if (first == last || *first == ' ' || *first == '\t' || *first == '\n' || *first == '+' || hex)
        return {first, errc::invalid_argument};
    const string text(first, last);
    char* end = nullptr;
    errno = 0;
    const Real parsed = parse(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc{}};
}

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return rvFromChars<float>(first, last, value, std::strtof);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return rvFromChars<double>(first, last, value, std::strtod);
}

template <class Real>
to_chars_result rvToChars(char* first, char* last, Real value, int mostDigits,
                          Real (*parse)(const char*, char**)) {
    char text[40];
    int length = 0;
    for (int digits = 1; digits <= mostDigits; ++digits) {
        length = snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (parse(text, nullptr) == value) break;
    }
    if (length > last - first) return {last, errc::value_too_large};
    return {copy(text, text + length, first), errc{}};
}

inline to_chars_result to_chars(char* first, char* last, float value) {
    return rvToChars<float>(first, last, value, 9, std::strtof);
}

inline to_chars_result to_chars(char* first, char* last, double value) {
    return rvToChars<double>(first, last, value, 17, std::strtod);
}

} // namespace std
