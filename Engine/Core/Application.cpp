/*
 * Keeps the process-wide settings of the application, its quality switch and its screen in one
 * static ApplicationState, which the static methods read and write without locking. DetectDefaults
 * only builds a configuration from the build platform and the environment; it takes effect once
 * passed to Configure. The folder getters prefer the configured directories and otherwise work out
 * XDG paths on each call. Addresses pass IsOpenableURL before the installed opener sees them, and
 * screen values are sanitised either when set or, for the insets, when read.
 */
#include "Engine/Core/Application.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "Engine/Core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The initial values apply until a setter runs: 1280x720 pixels, unknown density (0), no frame
// rate limit (-1), shadows on and no opener for addresses.
struct ApplicationState {
    ApplicationConfig config;
    bool quit = false;
    int exitCode = 0;
    int targetFrameRate = -1;
    bool shadows = true;
    int screenWidth = 1280;
    float screenDpi = 0.0f;
    ScreenInsets safeInsets;
    int screenHeight = 720;
    std::function<bool(const std::string&)> urlOpener;
    bool mailtoAllowed = false;
};

// A function-local static is built on first use, so these settings can be used even during the
// initialisation of other static objects.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// An unset variable and an empty one both give "", so callers need a single test; it also avoids
// building a string from null, which is undefined.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Picks the first usable base folder and appends "grell": the XDG variable if it holds an absolute
// path, then the fallback below HOME, then the temporary folder. A relative value such as "data"
// is ignored, since it would depend on the working directory. The folder is only named here, not
// created.
fs::path XdgFolder(const char* variable, const char* fallbackBelowHome) {
    std::string value = Env(variable);
    if (!value.empty() && fs::path(value).is_absolute()) return fs::path(value) / "grell";
    std::string home = Env("HOME");
    if (home.empty()) return fs::temp_directory_path() / "grell";
    return fs::path(home) / fallbackBelowHome / "grell";
}

}  // namespace

// Tries an exact, case-sensitive language name first, then splits a locale into language and
// region. "uk_UA.UTF-8" becomes "uk_ua.utf-8", which gives the language "uk" and so Ukrainian. A
// code in neither table gives Unknown.
SystemLanguage SystemLanguageFromLocale(const std::string& locale) {
    struct Entry {
        const char* code;
        engine::SystemLanguage language;
    };
    using L = engine::SystemLanguage;
    static const Entry names[] = {{"Afrikaans", L::Afrikaans},
                                  {"Arabic", L::Arabic},
                                  {"Chinese", L::Chinese},
                                  {"ChineseSimplified", L::ChineseSimplified},
                                  {"ChineseTraditional", L::ChineseTraditional},
                                  {"English", L::English},
                                  {"Estonian", L::Estonian},
                                  {"French", L::French},
                                  {"German", L::German},
                                  {"Hindi", L::Hindi},
                                  {"Indonesian", L::Indonesian},
                                  {"Italian", L::Italian},
                                  {"Japanese", L::Japanese},
                                  {"Korean", L::Korean},
                                  {"Polish", L::Polish},
                                  {"Portuguese", L::Portuguese},
                                  {"Russian", L::Russian},
                                  {"Spanish", L::Spanish},
                                  {"Turkish", L::Turkish},
                                  {"Ukrainian", L::Ukrainian},
                                  {"Dutch", L::Dutch},
                                  {"Swedish", L::Swedish},
                                  {"Czech", L::Czech}};
    for (const Entry& entry : names)
        if (locale == entry.code) return entry.language;

    std::string lower;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes above 0x7F are where char is signed.
    for (char c : locale) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    std::string language = lower.substr(0, lower.find_first_of("_-.@"));
    std::string region;
    // The region runs from the first separator to the encoding or modifier: in "zh_tw.utf-8" they
    // are at 2 and 5, so 5 - 2 - 1 = 2 letters, "tw". Without either, find_first_of returns npos
    // and the huge count makes substr stop at the end of the string.
    if (std::size_t sep = lower.find_first_of("_-"); sep != std::string::npos)
        region = lower.substr(sep + 1, lower.find_first_of(".@", sep) - sep - 1);
    // Chinese is the one language whose region matters, as it selects the script; a bare "zh" or
    // another region stays plain Chinese.
    if (language == "zh") {
        if (region == "cn" || region == "sg" || region == "hans") return L::ChineseSimplified;
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return L::ChineseTraditional;
        return L::Chinese;
    }
    static const Entry codes[] = {
        {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},        {"be", L::Belarusian},
        {"bg", L::Bulgarian},     {"ca", L::Catalan},       {"cs", L::Czech},         {"da", L::Danish},
        {"nl", L::Dutch},         {"en", L::English},       {"et", L::Estonian},      {"fo", L::Faroese},
        {"fi", L::Finnish},       {"fr", L::French},        {"de", L::German},        {"el", L::Greek},
        {"he", L::Hebrew},        {"hu", L::Hungarian},     {"is", L::Icelandic},     {"id", L::Indonesian},
        {"it", L::Italian},       {"ja", L::Japanese},      {"ko", L::Korean},        {"lv", L::Latvian},
        {"lt", L::Lithuanian},    {"nb", L::Norwegian},     {"nn", L::Norwegian},     {"no", L::Norwegian},
        {"pl", L::Polish},        {"pt", L::Portuguese},    {"ro", L::Romanian},      {"ru", L::Russian},
        {"sh", L::SerboCroatian}, {"hr", L::SerboCroatian}, {"sr", L::SerboCroatian}, {"sk", L::Slovak},
        {"sl", L::Slovenian},     {"es", L::Spanish},       {"sv", L::Swedish},       {"th", L::Thai},
        {"tr", L::Turkish},       {"uk", L::Ukrainian},     {"vi", L::Vietnamese},    {"hi", L::Hindi}};
    for (const Entry& entry : codes)
        if (language == entry.code) return entry.language;
    // "C" and "POSIX" are locales without a language, also when written "C.UTF-8"; they and an
    // empty code count as English rather than Unknown.
    if (language == "c" || language == "posix" || language.empty()) return L::English;
    return L::Unknown;
}

// The three folders stay empty, which makes the path getters below use the XDG locations. isEditor
// stays false, and isMobile is set on Android alone.
ApplicationConfig Application::DetectDefaults() {
    ApplicationConfig config;
#if defined(__ANDROID__)
    config.platform = RuntimePlatform::Android;
    config.isMobile = true;
#elif defined(_WIN32)
    config.platform = RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    config.platform = RuntimePlatform::OSXPlayer;
#else
    config.platform = RuntimePlatform::LinuxPlayer;
#endif
    config.deviceModel = "PC";
    std::string locale;
    // The first variable that is not empty wins, so LANGUAGE overrides the others and LANG is the
    // last resort.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Env(variable);
        if (!locale.empty()) break;
    }
    // LANGUAGE may list several ("uk:en"); the first is the user's choice.
    locale = locale.substr(0, locale.find(':'));
    config.systemLanguage = locale.empty() ? engine::SystemLanguage::English : SystemLanguageFromLocale(locale);
    return config;
}

// Replaces the whole configuration, so start from DetectDefaults() or Config() to keep the other
// fields. References from Config() refer to the stored object and see the new values.
void Application::Configure(const ApplicationConfig& config) { State().config = config; }
const ApplicationConfig& Application::Config() { return State().config; }

fs::path Application::PersistentDataPath() {
    const fs::path& dir = State().config.dataDir;
    return dir.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : dir;
}

fs::path Application::StateDataPath() {
    const fs::path& dir = State().config.stateDir;
    return dir.empty() ? XdgFolder("XDG_STATE_HOME", ".local/state") : dir;
}

fs::path Application::ConfigDataPath() {
    const fs::path& dir = State().config.configDir;
    return dir.empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") : dir;
}

void Application::Quit() { State().quit = true; }
bool Application::QuitRequested() { return State().quit; }
// Clears the exit code too, so a code meant for the process must be set after this call.
void Application::ResetQuit() {
    State().quit = false;
    State().exitCode = 0;
}
void Application::SetExitCode(int code) { State().exitCode = code; }
int Application::ExitCode() { return State().exitCode; }

bool Application::IsOpenableURL(std::string_view url) {
    const auto startsWith = [url](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        // Only the address is lowered, so the prefixes given must be in lower case.
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    // A control character or blank could split or end the address on its way to the opener.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    if (startsWith("http://")) return url.size() > 7 && url[7] != '/';
    if (startsWith("https://")) return url.size() > 8 && url[8] != '/';
    if (startsWith("mailto:")) return State().mailtoAllowed && url.size() > 7;
    return false;
}

void Application::OpenURL(const std::string& url) {
    if (!IsOpenableURL(url)) {
        // Anything but a web address (a file, a script, another program, an option) is refused.
        Log::Warning("Refusing to open the address " + url.substr(0, 200) +
                     ": only http:// and https:// addresses are opened.");
        return;
    }
    auto& opener = State().urlOpener;
    // An opener that was never set and one that returns false end in the same warning; the caller
    // is told nothing.
    if (!opener || !opener(url)) Log::Warning("Cannot open the address " + url + " in a browser here.");
}

void Application::SetMailtoAllowed(bool allowed) { State().mailtoAllowed = allowed; }

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    State().urlOpener = std::move(opener);
}

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

bool QualitySettings::ShadowsEnabled() { return State().shadows; }
void QualitySettings::SetShadowsEnabled(bool enabled) { State().shadows = enabled; }

int Screen::Width() { return State().screenWidth; }
int Screen::Height() { return State().screenHeight; }
void Screen::SetSize(int width, int height) {
    // At least 1 pixel each way, so a minimised window reporting 0 does not lead to a division by
    // zero in aspect ratios.
    State().screenWidth = std::max(1, width);
    State().screenHeight = std::max(1, height);
}

float Screen::Dpi() { return State().screenDpi; }
// Zero, negative, infinite and NaN values all become 0, the mark for unknown; NaN already fails
// the first comparison.
void Screen::SetDpi(float dpi) { State().screenDpi = dpi > 0.0f && std::isfinite(dpi) ? dpi : 0.0f; }
float Screen::DensityScale() {
    const float dpi = State().screenDpi;
    // A 320 dpi display gives 2, so 10 density-independent pixels cover 20 real ones.
    return dpi > 0.0f ? dpi / 160.0f : 1.0f;
}

// Works on a copy and leaves the stored insets as reported, so the limits follow the current
// screen size even if that changes after SetSafeInsets.
ScreenInsets Screen::SafeInsets() {
    ScreenInsets insets = State().safeInsets;
    // Each pair of opposite insets keeps at least a quarter of its side visible.
    auto fit = [](int& a, int& b, int side) {
        a = std::max(0, a);
        b = std::max(0, b);
        const int most = side * 3 / 4;
        if (a + b > most) {
            // Shrinks both insets by the same factor, keeping their proportion: on a 1000 pixel
            // side the limit is 750, so 600 and 400 are scaled by 0.75 to 450 and 300. The
            // division must be in floating point, as integers would give 0; rounding down keeps
            // the sum within the limit.
            const double keep = static_cast<double>(most) / (a + b);
            a = static_cast<int>(a * keep);
            b = static_cast<int>(b * keep);
        }
    };
    fit(insets.left, insets.right, State().screenWidth);
    fit(insets.top, insets.bottom, State().screenHeight);
    return insets;
}
void Screen::SetSafeInsets(const ScreenInsets& insets) { State().safeInsets = insets; }

}  // namespace engine

#include "Engine/Core/Resources.h"

namespace engine {
// Follows the asset root on each call and, unlike the user's folders, cannot be set through
// ApplicationConfig.
std::filesystem::path Application::StreamingAssetsPath() { return Resources::AssetsRoot() / "StreamingAssets"; }
}  // namespace engine
