#include "HostOptions.h"

#include <charconv>
#include <cmath>

namespace {

template <class T> bool parseNumber(const std::string& text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

const char* HostOptions::usage() {
    return "usage: rivavede3 [--headless] [--frames N] [--screenshot-every N --screenshots DIR]\n"
           "                 [--data-dir DIR] [--resources DIR] [--scale F] [--tall] [--help]\n"
           "  Escape or Backspace: back key; arrow keys: tilt; F11: full screen; mouse: finger.\n";
}

std::optional<HostOptions> HostOptions::parse(const std::vector<std::string>& arguments, std::string& error) {
    HostOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        auto value = [&]() -> const std::string* {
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
        auto directory = [&](std::string& out) {
            const std::string* text = value();
            if (!text) return false;
            if (text->empty()) {
                error = flag + " needs a directory";
                return false;
            }
            out = *text;
            return true;
        };
        bool ok = true;
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--tall") {
            options.tall = true;
        } else if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--frames") {
            ok = count(options.frames);
        } else if (flag == "--screenshot-every") {
            ok = count(options.screenshotEvery);
        } else if (flag == "--screenshots") {
            ok = directory(options.screenshotDir);
        } else if (flag == "--data-dir") {
            ok = directory(options.dataDir);
        } else if (flag == "--resources") {
            ok = directory(options.resourcesDir);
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
    return options;
}
