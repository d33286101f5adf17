/*
 * Turns the command line into an AppOptions value and answers the runs that need no game.
 * ParseOptions walks the arguments once, fills the options and stops at the first bad argument.
 * Checks that involve several options come after the walk, because the options may stand in any
 * order. A failure travels as text in ParsedOptions::error, and AnswerWithoutTheGame turns it into
 * a message and an exit status. The small parsers at the top accept a text only as a whole and
 * report failure by returning false.
 */
#include "App/Options.h"

#include <charconv>
#include <cstdio>

namespace {

// Succeeds only when the number takes up the whole text. from_chars skips no blanks, accepts no
// leading plus and ignores the locale, so " 5", "+5" and "5x" all fail. Empty text and a number
// too large for T fail through ec. An unsigned T also refuses "-1".
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // For "12x" ec reports success but end points at the x, so the second test is the one that
    // refuses it.
    return ec == std::errc() && end == text.data() + text.size();
}

// "2340x1080": two positive whole numbers, at most 16384 each (no GPU draws larger).
bool ParseShape(const std::string& text, WindowShape& out) {
    const auto x = text.find('x');
    // The split is at the first x. "10x20x30" therefore leaves "20x30" as the height, which
    // ParseNumber refuses.
    if (x == std::string::npos) return false;
    // A refused shape may already have changed `out`, for example the width of "800x0", so callers
    // use it only after a true result.
    return ParseNumber(text.substr(0, x), out.width) && ParseNumber(text.substr(x + 1), out.height) && out.width > 0 &&
           out.height > 0 && out.width <= 16384 && out.height <= 16384;
}

// Reads exactly four whole numbers from 0 to 4096 with commas between them. `out` is written only
// once all four have passed.
bool ParseInsets(const std::string& text, SafeAreaInsets& out) {
    int values[4] = {};
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = text.find(',', start);
        // A comma must follow each of the first three parts and none may follow the fourth.
        // "1,2,3" fails at i = 2 because the comma is missing, and "1,2,3,4,5" fails at i = 3
        // because there is one.
        if ((comma == std::string::npos) != (i == 3)) return false;
        const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!ParseNumber(part, values[i]) || values[i] < 0 || values[i] > 4096) return false;
        // After the fourth part comma is npos and this sum wraps round to 0. That does no harm, as
        // the loop ends there.
        start = comma + 1;
    }
    out = {values[0], values[1], values[2], values[3]};
    return true;
}

}  // namespace

std::optional<int> AnswerWithoutTheGame(const ParsedOptions& parsed, const char* version) {
    // Errors come first, so "--help --bogus" prints the error and gives status 2, not the help
    // text. With both --help and --version, the help text wins.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "grell: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        // fputs adds no line end of its own; the text already finishes with one.
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("grell %s\n", version);
        return 0;
    }
    return std::nullopt;
}

// The text is written by hand, apart from the chain of names in ParseOptions, so a new option has
// to be added in both places.
std::string UsageText() {
    return "Usage: grell [options]\n"
           "Grell: find the object that speaks, by ear, before the minute runs out.\n"
           "\n"
           "  --help              show this text and exit\n"
           "  --version           print the version and exit\n"
           "  --headless          no window, GPU or sound device; simulated clock, as fast as it can\n"
           "  --autoplay          a built-in player plays from the menu to the end of a round;\n"
           "                      exits 0 on a win\n"
           "  --autoplay=ear      the same, but it finds each voice only by listening to the mix\n"
           "  --headphones on|off 3D audio for headphones (HRTF), on by default; off for loudspeakers\n"
           "  --rounds N          with --autoplay: play N rounds back to back\n"
           "  --mobile            behave as a mobile device (touch controls, mouse as touch)\n"
           "  --editor            behave as inside the authoring host (editor pop-ups and settings)\n"
           "  --seed N            seed the shared random generator\n"
           "  --language NAME     system language (a name such as Russian, or a locale such as uk_UA)\n"
           "  --scene NAME        start in this scene instead of the menu\n"
           "  --data-dir DIR      keep saves in DIR instead of the user's data folder\n"
           "  --config-dir DIR    keep settings in DIR instead of the user's configuration folder\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   write the last frame to FILE (PNG)\n"
           "  --log-file FILE     also write the log to FILE\n"
           "  --assets DIR        read the game's data from DIR instead of next to the program\n"
           "  --ad-fill-rate X    chance from 0 to 1 that a simulated ad load fills (soak and fault runs)\n"
           "  --gles              draw through an OpenGL ES 3.0 context, as on a phone\n"
           "  --stepped-clock     advance time by 1/60 s per frame, as fast as it draws (repeatable runs)\n"
           "  --window WxH        open a window of W by H (for example 2340x1080)\n"
           "  --fullscreen        fill the screen (F11 toggles)\n"
           "  --dpi N             the screen's pixels per inch, for the interface's scale\n"
           "  --safe-area L,T,R,B pixels kept clear at the left, top, right and bottom edges (a notch)\n";
}

// Options read before an error stay set in the result, so a caller must look at `error` before it
// uses `options`.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    AppOptions& o = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        // Only arguments that start with two dashes are split, and only at the first equals sign:
        // "--data-dir=a=b" gives the name "--data-dir" and the value "a=b". "-h=1" stays whole and
        // ends up as an unknown option.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // For options without a value. "--mobile=1" is refused instead of having its value
        // silently dropped.
        auto flag = [&](bool& target) {
            if (inlineValue) {
                parsed.error = "option " + name + " takes no value";
                return false;
            }
            target = true;
            return true;
        };
        // Fetches an option's value, either from after the equals sign or from the next argument.
        // In the second case it moves the loop's own index on, so that the value is not read again
        // as an option. The next argument is taken as it stands, even if it begins with dashes.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
            } else if (i + 1 < arguments.size()) {
                out = arguments[++i];
            } else {
                parsed.error = "option " + name + " needs a value";
                return false;
            }
            // Catches both "--scene=" and an empty next argument, so the text options below are
            // never set to an empty string.
            if (out.empty()) {
                parsed.error = "option " + name + " needs a non-empty value";
                return false;
            }
            return true;
        };
        std::string text;
        bool ok = true;
        if (name == "--help" || name == "-h")
            ok = flag(o.help);
        else if (name == "--version")
            ok = flag(o.version);
        else if (name == "--headless")
            ok = flag(o.headless);
        else if (name == "--autoplay") {
            // The value is optional here, so it counts only when attached with an equals sign. In
            // "--autoplay ear" the second word is read as an argument of its own and refused as
            // unknown.
            if (!inlineValue) {
                o.autoplay = true;
            } else if (*inlineValue == "ear") {
                // Both flags are set, so the checks on `autoplay` after the loop cover the
                // listening player too.
                o.autoplay = o.autoplayByEar = true;
            } else {
                parsed.error = "--autoplay takes no value or =ear, not '" + *inlineValue + "'";
                ok = false;
            }
        } else if (name == "--headphones") {
            // The assignment inside the condition is intended: `text` is looked at only when a
            // value was found, and otherwise the message from value() stands.
            if ((ok = value(text))) {
                if (text == "on")
                    o.headphones = true;
                else if (text == "off")
                    o.headphones = false;
                else {
                    parsed.error = "--headphones needs on or off, not '" + text + "'";
                    ok = false;
                }
            }
        } else if (name == "--mobile")
            ok = flag(o.mobile);
        else if (name == "--editor")
            ok = flag(o.editor);
        else if (name == "--gles")
            ok = flag(o.gles);
        else if (name == "--stepped-clock")
            ok = flag(o.steppedClock);
        else if (name == "--fullscreen")
            ok = flag(o.fullscreen);
        else if (name == "--window") {
            WindowShape shape;
            // The second half runs only if a value was there. A missing value thus keeps the
            // message from value(), and this one appears only for a value that does not parse. The
            // other checked options below follow the same pattern.
            if ((ok = value(text)) && !(ok = ParseShape(text, shape)))
                parsed.error = "--window needs WIDTHxHEIGHT such as 2340x1080, not '" + text + "'";
            if (ok) o.window = shape;
        } else if (name == "--dpi") {
            float dpi = 0.0f;
            // A text such as "nan" parses as a float, but it fails both comparisons and is refused
            // like any number out of range.
            if ((ok = value(text)) && !(ok = ParseNumber(text, dpi) && dpi >= 50.0f && dpi <= 1000.0f))
                parsed.error = "--dpi needs a number from 50 to 1000, not '" + text + "'";
            if (ok) o.dpi = dpi;
        } else if (name == "--safe-area") {
            SafeAreaInsets insets;
            if ((ok = value(text)) && !(ok = ParseInsets(text, insets)))
                parsed.error =
                    "--safe-area needs four whole numbers of pixels LEFT,TOP,RIGHT,BOTTOM, not '" + text + "'";
            if (ok) o.safeArea = insets;
        } else if (name == "--seed") {
            std::uint64_t seed = 0;
            // Zero is a valid seed. As the option is an optional, seed 0 still differs from no
            // seed given.
            if ((ok = value(text)) && !(ok = ParseNumber(text, seed)))
                parsed.error = "--seed needs a whole number, not '" + text + "'";
            if (ok) o.seed = seed;
        } else if (name == "--frames") {
            long long frames = 0;
            if ((ok = value(text)) && !(ok = ParseNumber(text, frames) && frames > 0))
                parsed.error = "--frames needs a positive whole number, not '" + text + "'";
            if (ok) o.frames = frames;
        } else if (name == "--rounds") {
            int rounds = 0;
            if ((ok = value(text)) && !(ok = ParseNumber(text, rounds) && rounds > 0))
                parsed.error = "--rounds needs a positive whole number, not '" + text + "'";
            if (ok) o.rounds = rounds;
        } else if (name == "--ad-fill-rate") {
            double rate = 0.0;
            // Both ends are allowed, and a rate of 0 still counts as given because adFillRate is
            // an optional.
            if ((ok = value(text)) && !(ok = ParseNumber(text, rate) && rate >= 0.0 && rate <= 1.0))
                parsed.error = "--ad-fill-rate needs a number from 0 to 1, not '" + text + "'";
            if (ok) o.adFillRate = rate;
        } else if (name == "--language") {
            if ((ok = value(text))) o.language = text;
        } else if (name == "--scene") {
            if ((ok = value(text))) o.scene = text;
        } else if (name == "--data-dir") {
            if ((ok = value(text))) o.dataDir = text;
        } else if (name == "--config-dir") {
            if ((ok = value(text))) o.configDir = text;
        } else if (name == "--screenshot") {
            if ((ok = value(text))) o.screenshot = text;
        } else if (name == "--log-file") {
            if ((ok = value(text))) o.logFile = text;
        } else if (name == "--assets") {
            if ((ok = value(text))) o.assets = text;
        } else {
            // Quotes the argument as it was typed, including any part after the equals sign that
            // was cut from `name`.
            parsed.error = "unknown option '" + arguments[i] + "' (see grell --help)";
            ok = false;
        }
        // Stopping here keeps the first error from being overwritten by a later one.
        if (!ok) return parsed;
    }
    // Tests whether --rounds was given at all, not its number. Waiting until the loop is over lets
    // "--rounds 3 --autoplay" pass as well as the reverse order.
    if (o.rounds && !o.autoplay)
        parsed.error = "--rounds goes with --autoplay";
    else if (o.headless && (o.gles || o.fullscreen))
        parsed.error = "--gles and --fullscreen need a window, not --headless";
    // Inside the authoring host the device is never mobile, so the touch controls --mobile asks
    // for have no device to stand on: the built-in player could not reach its buttons.
    if (o.autoplay && o.editor && o.mobile)
        parsed.error =
            "--autoplay cannot play with both --editor and --mobile: inside the authoring host the device "
            "is not a mobile one; drop one of the two";
    return parsed;
}
