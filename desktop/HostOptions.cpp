#include "HostOptions.h"

#include <charconv>
#include <cmath>

#include "player/Player.h"

namespace {

template <class T> bool parseNumber(const std::string& text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

const char* HostOptions::usage() {
    return "usage: rivavede3 [--headless] [--frames N] [--screenshot-every N --screenshots DIR]\n"
           "                 [--data-dir DIR] [--resources DIR] [--scale F] [--tall] [--scene NAME]\n"
           "                 [--autoplay] [--start classic|puzzle:L|libra:L] [--levels N] [--seed S]\n"
           "                 [--record FILE | --replay FILE] [--version] [--help]\n"
           "  Escape or Backspace: back key; arrow keys: tilt; F11: full screen; mouse: finger.\n";
}

std::optional<HostOptions> HostOptions::parse(const std::vector<std::string>& arguments, std::string& error) {
    HostOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // "--flag=value" reads like "--flag value".
        std::string flag = arguments[i];
        std::optional<std::string> attached;
        if (const auto equals = flag.find('='); flag.rfind("--", 0) == 0 && equals != std::string::npos) {
            attached = flag.substr(equals + 1);
            flag.resize(equals);
        }
        auto value = [&]() -> const std::string* {
            if (attached) return &*attached;
            if (i + 1 >= arguments.size()) {
                error = flag + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        auto count = [&](long& out) {
            const std::string* text = value();
            if (!text) return false;
            if (!parseNumber(*text, out) || out <= 0) {
                error = flag + " needs a whole number above 0, not \"" + *text + "\"";
                return false;
            }
            return true;
        };
        auto path = [&](std::string& out, const char* what) {
            const std::string* text = value();
            if (!text) return false;
            if (text->empty()) {
                error = flag + " needs " + what;
                return false;
            }
            out = *text;
            return true;
        };
        auto noValue = [&](bool& out) {
            if (attached) {
                error = flag + " takes no value";
                return false;
            }
            out = true;
            return true;
        };
        bool ok = true;
        if (flag == "--headless") {
            ok = noValue(options.headless);
        } else if (flag == "--tall") {
            ok = noValue(options.tall);
        } else if (flag == "--help" || flag == "-h") {
            ok = noValue(options.help);
        } else if (flag == "--version") {
            ok = noValue(options.version);
        } else if (flag == "--autoplay") {
            ok = noValue(options.autoplay);
        } else if (flag == "--frames") {
            ok = count(options.frames);
        } else if (flag == "--levels") {
            ok = count(options.levels);
        } else if (flag == "--screenshot-every") {
            ok = count(options.screenshotEvery);
        } else if (flag == "--screenshots") {
            ok = path(options.screenshotDir, "a directory");
        } else if (flag == "--data-dir") {
            ok = path(options.dataDir, "a directory");
        } else if (flag == "--resources") {
            ok = path(options.resourcesDir, "a directory");
        } else if (flag == "--record") {
            ok = path(options.recordFile, "a file");
        } else if (flag == "--replay") {
            ok = path(options.replayFile, "a file");
        } else if (flag == "--scene") {
            ok = path(options.scene, "a scene name");
        } else if (flag == "--seed") {
            const std::string* text = value();
            unsigned seed = 0;
            ok = text != nullptr;
            if (ok && !parseNumber(*text, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not \"" + *text + "\"";
                ok = false;
            }
            if (ok) options.seed = seed;
        } else if (flag == "--start") {
            const std::string* text = value();
            ok = text != nullptr;
            const auto start = ok ? RunStart::parse(*text) : std::nullopt;
            if (ok && !start) {
                error = "--start needs classic, puzzle:L or libra:L (L from 1 to " +
                        std::to_string(Player::kMaxLevel) + "), not \"" + *text + "\"";
                ok = false;
            }
            if (start) options.start = *start;
        } else if (flag == "--scale") {
            const std::string* text = value();
            ok = text != nullptr;
            if (ok && (!parseNumber(*text, options.scale) || !std::isfinite(options.scale) ||
                       options.scale < 0.1f || options.scale > 4)) {
                error = "--scale needs a number from 0.1 to 4, not \"" + *text + "\"";
                ok = false;
            }
        } else {
            error = "unknown option \"" + flag + "\"";
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    if ((options.screenshotEvery > 0) != !options.screenshotDir.empty()) {
        error = "--screenshot-every and --screenshots go together";
        return std::nullopt;
    }
    if (!options.recordFile.empty() && !options.replayFile.empty()) {
        error = "--record and --replay cannot go together";
        return std::nullopt;
    }
    if (!options.scene.empty() && options.start.mode != 0) {
        error = "--scene and --start cannot go together";
        return std::nullopt;
    }
    return options;
}
