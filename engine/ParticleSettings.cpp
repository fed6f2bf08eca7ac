/*
 * Turns an XML property list into ParticleSettings, or into nothing when the text cannot be used.
 * The top dictionary is first flattened to a map of strings, then a Reader converts entries into
 * fields, leaving the defaults where a key is absent. A bad number does not stop the reading but
 * sets a flag that is checked once at the end, so one load logs all the bad numbers it meets.
 * Range checks and the mapping of numeric codes to enums come last.
 */
#include "engine/ParticleSettings.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <map>

#include "engine/Log.h"

namespace eng {
namespace {

constexpr int kGlOne = 1;

// The top dictionary as key -> text; booleans read as "1" or "0".
std::optional<std::map<std::string, std::string>> readDictionary(const std::string& xml,
                                                                 const std::string& fileName) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        logError("ParticleSystem: %s is not XML: %s", fileName.c_str(), parsed.description());
        return std::nullopt;
    }
    const pugi::xml_node dict = document.child("plist").child("dict");
    if (!dict) {
        logError("ParticleSystem: %s has no plist dictionary", fileName.c_str());
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    // Keys and values alternate as siblings, so the node after a key is its value. This relies on
    // pugixml's default parsing, which drops comments and whitespace-only text between elements. A
    // repeated key keeps its last value.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node value = key.next_sibling();
        const std::string kind = value.name();
        // A boolean has its value in the element's name and no text to read.
        if (kind == "true" || kind == "false") {
            values[key.text().get()] = kind == "true" ? "1" : "0";
        } else {
            values[key.text().get()] = value.text().get();
        }
    }
    return values;
}

// Holds references to the map and the file name, so both must outlive it. ok_ starts true and can
// only turn false, so one check after the last read covers them all.
class Reader {
public:
    Reader(const std::map<std::string, std::string>& values, const std::string& fileName)
        : values_(values), fileName_(fileName) {}

    // Leaves `out` as it is when the key is absent; a value that is not a finite number fails.
    void number(const char* key, float& out) {
        auto found = values_.find(key);
        if (found == values_.end()) return;
        std::string text = found->second;
        // from_chars skips no leading whitespace, so the text is trimmed first. A blank value
        // becomes empty and then fails to parse; it does not count as absent.
        const std::size_t begin = text.find_first_not_of(" \t\r\n");
        const std::size_t end = text.find_last_not_of(" \t\r\n");
        text = begin == std::string::npos ? "" : text.substr(begin, end - begin + 1);
        float value = 0;
        auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Comparing with the end rejects trailing characters: "12px" parses as 12 but leaves "px".
        // from_chars also accepts "inf" and "nan", hence the finite check.
        if (error != std::errc() || last != text.data() + text.size() || !std::isfinite(value)) {
            logError("ParticleSystem: %s: %s is not a number: \"%s\"", fileName_.c_str(), key,
                     found->second.c_str());
            ok_ = false;
            return;
        }
        out = value;
    }
    // Each channel is a key of its own, such as startColorRed, so a file may give some channels
    // and leave the others at their defaults.
    void color(const char* prefix, Color4F& out) {
        const std::string p = prefix;
        number((p + "Red").c_str(), out.r);
        number((p + "Green").c_str(), out.g);
        number((p + "Blue").c_str(), out.b);
        number((p + "Alpha").c_str(), out.a);
    }
    // An absent key and an empty value look the same to the caller.
    std::string text(const char* key) const {
        auto found = values_.find(key);
        return found == values_.end() ? "" : found->second;
    }
    bool ok() const { return ok_; }

private:
    const std::map<std::string, std::string>& values_;
    const std::string& fileName_;
    bool ok_ = true;
};

} // namespace

std::optional<ParticleSettings> ParticleSettings::fromPropertyList(const std::string& xml,
                                                                   const std::string& fileName) {
    const auto values = readDictionary(xml, fileName);
    if (!values) return std::nullopt;
    Reader read(*values, fileName);
    ParticleSettings s;
    // Read as floats because that is what Reader::number fills, and converted after the checks.
    // Zero stands for an absent key: without maxParticles the file fails the range check below,
    // while the other three fall back to Gravity, Free and Alpha.
    float maxParticles = 0, emitterType = 0, positionType = 0, blendDestination = 0;
    read.number("maxParticles", maxParticles);
    read.number("emitterType", emitterType);
    read.number("positionType", positionType);
    read.number("blendFuncDestination", blendDestination);
    read.number("duration", s.duration);
    read.number("emissionRate", s.emissionRate);
    read.number("particleLifespan", s.life);
    read.number("particleLifespanVariance", s.lifeVariance);
    read.number("angle", s.angle);
    read.number("angleVariance", s.angleVariance);
    read.number("sourcePositionVariancex", s.positionVariance.x);
    read.number("sourcePositionVariancey", s.positionVariance.y);
    read.number("startParticleSize", s.startSize);
    read.number("startParticleSizeVariance", s.startSizeVariance);
    read.number("finishParticleSize", s.endSize);
    read.number("finishParticleSizeVariance", s.endSizeVariance);
    read.number("rotationStart", s.startSpin);
    read.number("rotationStartVariance", s.startSpinVariance);
    read.number("rotationEnd", s.endSpin);
    read.number("rotationEndVariance", s.endSpinVariance);
    read.color("startColor", s.startColor);
    read.color("startColorVariance", s.startColorVariance);
    read.color("finishColor", s.endColor);
    read.color("finishColorVariance", s.endColorVariance);
    read.number("gravityx", s.gravity.x);
    read.number("gravityy", s.gravity.y);
    read.number("speed", s.speed);
    read.number("speedVariance", s.speedVariance);
    read.number("radialAcceleration", s.radialAccel);
    read.number("radialAccelVariance", s.radialAccelVariance);
    read.number("tangentialAcceleration", s.tangentialAccel);
    read.number("tangentialAccelVariance", s.tangentialAccelVariance);
    // A particle starts at the maximum radius and heads for the minimum, so the max keys fill the
    // start fields and the min keys the end fields.
    read.number("maxRadius", s.startRadius);
    read.number("maxRadiusVariance", s.startRadiusVariance);
    read.number("minRadius", s.endRadius);
    read.number("minRadiusVariance", s.endRadiusVariance);
    read.number("rotatePerSecond", s.rotatePerSecond);
    read.number("rotatePerSecondVariance", s.rotatePerSecondVariance);
    if (!read.ok()) return std::nullopt;
    // Checked before the cast to unsigned, which is undefined for values that do not fit. A
    // fraction inside the range is cut off: 250.7 gives 250.
    if (maxParticles < 1 || maxParticles > 100000) {
        logError("ParticleSystem: %s: maxParticles must be 1 to 100000, not %g", fileName.c_str(),
                 maxParticles);
        return std::nullopt;
    }
    // With a positive variance this sum is the longest life a particle can draw. Life 0 with
    // variance 0.5 passes, since some particles live up to 0.5 s; life 0 with variance 0 fails.
    if (s.life + s.lifeVariance <= 0) {
        logError("ParticleSystem: %s: particles must live longer than 0 s", fileName.c_str());
        return std::nullopt;
    }
    s.totalParticles = static_cast<unsigned>(maxParticles);
    // Unknown codes are not errors: anything but 1 gives Gravity, anything but 2 gives Free, and a
    // destination factor other than kGlOne gives Alpha.
    s.mode = emitterType == 1 ? Mode::Radius : Mode::Gravity;
    s.positionType = positionType == 2 ? PositionType::Grouped : PositionType::Free;
    s.blend = blendDestination == kGlOne ? BlendMode::Additive : BlendMode::Alpha;
    s.textureFile = read.text("textureFileName");
    return s;
}

} // namespace eng
