/*
 * Links native code to a Java VM by holding the VM pointer, looking up static methods and
 * converting strings between UTF-16 and UTF-8. The pointer is process-wide and atomic, and every
 * lookup fails until setJavaVM has stored one. A successful getStaticMethodInfo hands the caller a
 * local class reference, so finishCall must follow the Java call to release it. Both conversions
 * pass through single code points, putting U+FFFD where the input is malformed.
 */
#include "engine/JniHelper.h"

#include <atomic>
#include <vector>

#include "engine/Log.h"

namespace eng {
namespace {

std::atomic<JavaVM*> javaVM{nullptr};

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at text[i], advancing i; a malformed or truncated sequence, an
// overlong form, a surrogate or a value past U+10FFFF yields U+FFFD and consumes one byte.
char32_t decodeUtf8(const std::string& text, size_t& i) {
    // Lead-byte patterns of the multi-byte forms, with the smallest value each may encode.
    struct Form {
        unsigned char mask, pattern;
        size_t length;
        char32_t minimum;
    };
    // The mask keeps the bits that mark the length and its inverse keeps the payload: 0xE2 & 0xF0
    // is 0xE0, so a three-byte form with payload 0x02. Continuation bytes and leads from 0xF8 up
    // match no row and end as U+FFFD.
    static constexpr Form forms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    for (const Form& form : forms) {
        if ((lead & form.mask) != form.pattern) continue;
        if (i + form.length > text.size()) break;
        char32_t value = lead & static_cast<unsigned char>(~form.mask);
        size_t k = 1;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC.
        // Stopping early leaves k below the length, which the next test reads as malformed.
        for (; k < form.length && (byte(i + k) & 0xC0) == 0x80; ++k)
            value = (value << 6) | (byte(i + k) & 0x3F);
        if (k < form.length || value < form.minimum || value > 0x10FFFF ||
            (value >= 0xD800 && value <= 0xDFFF))
            break;
        i += form.length;
        return value;
    }
    // Skipping just the lead lets a good character right after it survive: E2 41 gives U+FFFD,
    // then 'A'.
    ++i;
    return kReplacement;
}

// Picks the shortest form by range: U+00E9 becomes C3 A9. The value is not checked here, so the
// caller replaces lone surrogates first.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Most JNI functions must not be called while an exception is pending, so failures are cleared at
// once and reported through the result.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

} // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    javaVM.store(vm);
}

JavaVM* JniHelper::getJavaVM() {
    return javaVM.load();
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    // Emptied first, so a failed lookup cannot leave the fields of an earlier one.
    info = {};
    JavaVM* vm = getJavaVM();
    if (!vm) return false;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK || !env) return false;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK || !env) return false;
    jclass classID = env->FindClass(className);
    if (clearException(env) || !classID) return false;
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (clearException(env) || !methodID) {
        // On this path info stays empty, so the caller would have nothing to release the class
        // through.
        env->DeleteLocalRef(classID);
        return false;
    }
    info = {env, classID, methodID};
    return true;
}

// Needs an info filled by a successful lookup, as its env is used unchecked. Emptying info
// afterwards keeps the deleted reference from being used again.
bool JniHelper::finishCall(JniMethodInfo& info, const char* methodName) {
    const bool threw = clearException(info.env);
    if (threw) logWarning("JniHelper: %s threw an exception", methodName);
    info.env->DeleteLocalRef(info.classID);
    info = {};
    return !threw;
}

std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(length));
    // Copies UTF-16 units because JNI's own UTF-8 calls give a modified form that writes
    // characters above U+FFFF as two encoded surrogates. The copy also leaves nothing to release.
    env->GetStringRegion(text, 0, length, units.data());
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // Joins a pair and steps over its second half: D83D DE00 gives 0x10000 + 0xF400 +
            // 0x200 = U+1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

jstring JniHelper::newStringUTF8(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    // Enough for any input, since no byte yields more than one unit: four bytes make at most a
    // pair, and a broken byte makes one U+FFFD.
    units.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char32_t c = decodeUtf8(text, i);
        if (c >= 0x10000) {
            units.push_back(static_cast<jchar>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(c));
        }
    }
    // An empty vector may return a null data pointer, so an empty string passes this address with
    // length 0.
    static const jchar none = 0;
    jstring result = env->NewString(units.empty() ? &none : units.data(), static_cast<jsize>(units.size()));
    if (clearException(env)) return nullptr;
    return result;
}

} // namespace eng
