/*
 * Turns the command line into a HostOptions, or into one message saying what is wrong with it. The
 * parser walks the arguments once from left to right, and small helpers fetch and check the value
 * of each option before it is stored. The first problem ends the walk, so an error never comes
 * with half-filled options. Rules between two options are checked after the walk, which lets the
 * options come in any order. Repeating an option is allowed, and the last value stands.
 */
#include "HostOptions.h"

#include <charconv>
#include <cmath>

#include "player/Player.h"

namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" parses as 12 but leaves the end short and is refused. Empty text, a leading space or plus
// sign, and a value too large for T fail too. In the "12x" case `out` has already been written, so
// callers must not use it after a false.
template <class T> bool parseNumber(const std::string& text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

// A string literal, so the caller neither frees nor copies it. Nothing ties it to the branches in
// parse: an option added there has to be added here by hand.
const char* HostOptions::usage() {
    return "usage: rivavede3 [OPTION]...\n"
           "A match-3 game: drag a row or column of candies; three or more of a colour pop.\n"
           "\n"
           "  --headless              no window, a fixed 1/60 s step (--autoplay plays)\n"
           "  --frames N              stop after N frames\n"
           "  --screenshot-every N    save every Nth frame as a PNG (with --screenshots)\n"
           "  --screenshots DIR       the folder the screenshots go to\n"
           "  --data-dir DIR          where the record, settings and downloads live\n"
           "  --resources DIR         where the game's pictures, sounds and documents are\n"
           "  --scale F               window size against the 640 x 960 frame, 0.1 to 4\n"
           "  --tall                  the 568-point-high design (a 16:9 phone)\n"
           "  --scene NAME            open a screen after loading (--scene x lists them)\n"
           "  --autoplay              the game plays itself, tapping and dragging\n"
           "  --autoplay-style STYLE  how it plays itself: strong (the default) or casual\n"
           "  --start MODE            begin at a play scene: classic, puzzle:L or libra:L\n"
           "  --levels N              end after N finished levels\n"
           "  --seed S                fix every random draw of the run\n"
           "  --record FILE           write the seed and every input by frame to FILE\n"
           "  --replay FILE           play a recording back exactly\n"
           "  --level-params          print each Puzzle level's kind, limits and stars (CSV)\n"
           "  --verbose               every log line, not only notices, warnings, errors\n"
           "  -V, --version           print the version and exit\n"
           "  -h, --help              print this help and exit\n"
           "\n"
           "Keys: Escape or Backspace is the back key, the arrows tilt, F11 or Alt+Enter\n"
           "toggles full screen; the mouse is the finger.\n"
           "\n"
           "Data folder: $XDG_DATA_HOME/rivavede3 (when absolute),\n"
           "else ~/.local/share/rivavede3.\n"
           "Environment: XDG_DATA_HOME and HOME (the data folder), RIVAVEDE3_VERBOSE=1\n"
           "(as --verbose), DISPLAY and WAYLAND_DISPLAY (the window; without either the\n"
           "game plays itself headless).\n"
           "Exit status: 0 when the run ends, 1 when it cannot start or save its recording,\n"
           "2 on a bad command line, 3 when the game playing itself gets stuck.\n";
}

// `arguments` must not include the program name, since the first element is already read as an
// option. `error` is written only on failure. Help and version merely set their flags here, so a
// bad option after --help still fails.
std::optional<HostOptions> HostOptions::parse(const std::vector<std::string>& arguments, std::string& error) {
    HostOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // "--flag=value" reads like "--flag value".
        std::string flag = arguments[i];
        std::optional<std::string> attached;
        // Splits at the first equals sign, so "--data-dir=a=b" gives the value "a=b". Only a
        // double dash counts: "-h=1" stays whole and ends as an unknown option. The value is
        // copied out before the flag is cut, because afterwards the position would lie past the
        // end of the string.
        if (const auto equals = flag.find('='); flag.rfind("--", 0) == 0 && equals != std::string::npos) {
            attached = flag.substr(equals + 1);
            flag.resize(equals);
        }
        // Call it at most once per option: without an attached value it moves `i` on, so that the
        // loop does not read the value as an option. The next argument is taken whatever it looks
        // like, which is how "--frames -5" reaches the number check. The pointer may refer to
        // `attached`, which lasts for this pass of the loop only.
        auto value = [&]() -> const std::string* {
            if (attached) return &*attached;
            if (i + 1 >= arguments.size()) {
                error = flag + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        // Zero is refused along with negatives, so a count that was given can be told from the
        // defaults of 0 and -1.
        auto count = [&](long& out) {
            const std::string* text = value();
            if (!text) return false;
            if (!parseNumber(*text, out) || out <= 0) {
                error = flag + " needs a whole number above 0, not \"" + *text + "\"";
                return false;
            }
            return true;
        };
        // Refuses an empty value, as in "--record=", because an empty string in the options means
        // that the option was not given.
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
        // Rejects "--tall=yes" but does not look at the next argument: in "--tall yes" the "yes"
        // is read as an option of its own and fails there.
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
        } else if (flag == "--version" || flag == "-V") {
            ok = noValue(options.version);
        } else if (flag == "--verbose") {
            ok = noValue(options.verbose);
        } else if (flag == "--autoplay") {
            ok = noValue(options.autoplay);
        } else if (flag == "--level-params") {
            ok = noValue(options.levelParams);
        } else if (flag == "--autoplay-style") {
            const std::string* text = value();
            ok = text != nullptr;
            if (ok && *text != "strong" && *text != "casual") {
                error = "--autoplay-style needs strong or casual, not \"" + *text + "\"";
                ok = false;
            }
            // Assigned for both styles, so a later "strong" undoes an earlier "casual".
            if (ok) options.casualPlayer = *text == "casual";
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
            // An unsigned type makes from_chars refuse a minus sign, and 4294967296 is out of
            // range where unsigned has 32 bits. Seed 0 is valid, which is why the option is an
            // optional and not a number with a special value.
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
            // With no value there is nothing to parse, and testing `ok` again below keeps the
            // "needs a value" message from being replaced.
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
            // from_chars accepts "nan" and "inf" for a float. NaN would slip through both range
            // comparisons, as each is false for it, so the finite test is needed. The default of 0
            // lies outside the range and cannot be asked for.
            if (ok && (!parseNumber(*text, options.scale) || !std::isfinite(options.scale) ||
                       options.scale < 0.1f || options.scale > 4)) {
                error = "--scale needs a number from 0.1 to 4, not \"" + *text + "\"";
                ok = false;
            }
        } else {
            error = "unknown option \"" + flag + "\"";
            ok = false;
        }
        // Leaves at the first failure, before a later argument could overwrite its message.
        if (!ok) return std::nullopt;
    }
    // True when exactly one of the two was given. The helpers let neither a zero count nor an
    // empty folder through, so the defaults reliably mean absent.
    if ((options.screenshotEvery > 0) != !options.screenshotDir.empty()) {
        error = "--screenshot-every and --screenshots go together";
        return std::nullopt;
    }
    if (!options.recordFile.empty() && !options.replayFile.empty()) {
        error = "--record and --replay cannot go together";
        return std::nullopt;
    }
    // A start mode of 0 counts as no start chosen and does not clash with --scene.
    if (!options.scene.empty() && options.start.mode != 0) {
        error = "--scene and --start cannot go together";
        return std::nullopt;
    }
    return options;
}
