// Number and time formatting, and a few operations on UTF-8 text and lists of strings.
#pragma once

#include <string>
#include <vector>

class FQString {
public:
    // 1234567 -> "1,234,567".
    static std::string localizedNumber(long value);
    static std::string stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static std::string secondsConvertToHHMM(int seconds);
    static std::string secondsConvertToMMSS(int seconds);
    static std::string secondsConvertToMM(int seconds);
    // Down to whole thousands.
    static std::string roundedNumber(long value);

    static bool isArray(const std::vector<std::string>& array, const std::string& text);
    static int indexOfArray(const std::vector<std::string>& array, const std::string& text);
    // The non-empty pieces between separators.
    static std::vector<std::string> componentsSeparatedByString(const std::string& text,
                                                                const std::string& separator);

    // Characters of UTF-8 text, each counted from its first byte.
    static int lengthOf(const std::string& text);
    static std::string characterAtIndex(const std::string& text, int index);
};
