/*
 * Formats numbers and durations through stringWithFormat, and searches, splits and indexes
 * strings. lengthOf and characterAtIndex walk the text with forEachCharacter, which steps by the
 * length each lead byte announces, so they count characters, while componentsSeparatedByString
 * works on bytes. Nothing is kept between calls.
 */
#include "FQFramework.x9/util/FQString.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {
// Bytes of the UTF-8 character that starts with `lead`.
size_t characterLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    // Bytes 0x80 to 0xBF land here as well; the text is assumed to be valid UTF-8 and is not
    // checked.
    return 2;
}

// Byte offsets where characters start; a character cut short by the end still counts.
template <class Visit> void forEachCharacter(const std::string& text, Visit visit) {
    for (size_t at = 0; at < text.size();) {
        const size_t length =
            std::min(characterLength(static_cast<unsigned char>(text[at])), text.size() - at);
        if (!visit(at, length)) return;
        at += length;
    }
}
} // namespace

std::string FQString::localizedNumber(long value) {
    // Zero padding keeps the inner groups at three digits: 1000005 gives "1,000,005". Negative
    // values reach the last line and get no commas.
    if (value > 999999)
        return stringWithFormat("%ld,%03ld,%03ld", value / 1000000, value % 1000000 / 1000, value % 1000);
    if (value >= 1000) return stringWithFormat("%ld,%03ld", value / 1000, value % 1000);
    return stringWithFormat("%ld", value);
}

std::string FQString::stringWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list measure;
    // Measuring uses up an argument list, so it works on a copy and leaves args for the writing
    // pass. A formatting error gives a negative length and an empty result.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text(length > 0 ? length : 0, '\0');
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return text;
}

std::string FQString::secondsConvertToHHMM(int seconds) {
    // The started minute counts as a whole one, so 0 gives "00:01". Adding 60 carries this into
    // the hours: 3540 gives 1 hour and 59 + 1 - 60 = 0 minutes, "01:00".
    const int hours = (seconds + 60) / 3600;
    return stringWithFormat("%02d:%02d", hours, seconds / 60 + 1 - 60 * hours);
}

std::string FQString::secondsConvertToMMSS(int seconds) {
    // Whole hours are dropped: 3725 seconds give 62 - 60 = 2 minutes and 5 seconds, "02:05".
    return stringWithFormat("%02d:%02d", seconds / 60 - 60 * (seconds / 3600), seconds % 60);
}

std::string FQString::secondsConvertToMM(int seconds) {
    return stringWithFormat("%d", seconds / 60 + 1);
}

std::string FQString::roundedNumber(long value) {
    return stringWithFormat("%ld", value / 1000 * 1000);
}

bool FQString::isArray(const std::vector<std::string>& array, const std::string& text) {
    return indexOfArray(array, text) >= 0;
}

int FQString::indexOfArray(const std::vector<std::string>& array, const std::string& text) {
    auto it = std::find(array.begin(), array.end(), text);
    return it == array.end() ? -1 : static_cast<int>(it - array.begin());
}

std::vector<std::string> FQString::componentsSeparatedByString(const std::string& text,
                                                               const std::string& separator) {
    std::vector<std::string> pieces;
    size_t from = 0;
    // An empty separator would match at the same place forever, so the text then stays one piece.
    if (!separator.empty()) {
        for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
            if (at > from) pieces.push_back(text.substr(from, at - from));
    }
    if (from < text.size()) pieces.push_back(text.substr(from));
    return pieces;
}

int FQString::lengthOf(const std::string& text) {
    int count = 0;
    forEachCharacter(text, [&](size_t, size_t) { return ++count, true; });
    return count;
}

std::string FQString::characterAtIndex(const std::string& text, int index) {
    std::string character;
    if (index < 0) return character;
    forEachCharacter(text, [&](size_t at, size_t length) {
        // Counts down the characters still to skip; an index past the end never reaches 0 here and
        // leaves the result empty.
        if (index-- > 0) return true;
        character = text.substr(at, length);
        return false;
    });
    return character;
}
