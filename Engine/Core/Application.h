#pragma once
// Facts about the running application and the few process-wide switches the game uses:
// authoring host (--editor), mobile behaviour (--mobile, or a mobile build), platform, device
// model, system language, quitting, the browser, target frame rate, real-time shadows,
// the screen size and the user's data, state and configuration folders.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/EnumNames.h"

namespace engine {

enum class RuntimePlatform {
    LinuxPlayer,
    LinuxEditor,
    WindowsPlayer,
    WindowsEditor,
    OSXPlayer,
    OSXEditor,
    Android,
    IPhonePlayer,
    WebGLPlayer,
    Unknown,
};

// The engine's own language numbering; stored language codes are these numbers.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Hindi = 42,
    Unknown = 43,
};

// A locale or language name ("uk_UA.UTF-8", "zh_CN", "pt", "Russian") as a SystemLanguage.
SystemLanguage SystemLanguageFromLocale(const std::string& locale);

struct ApplicationConfig {
    bool isEditor = false;
    bool isMobile = false;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string deviceModel;
    engine::SystemLanguage systemLanguage = engine::SystemLanguage::English;
    std::filesystem::path dataDir;    // saves; empty: the user's data folder
    std::filesystem::path stateDir;   // logs; empty: the user's state folder
    std::filesystem::path configDir;  // settings; empty: the user's configuration folder
};

class Application {
public:
    // Detects platform, device model and system language from the environment, and the XDG
    // folders; the command line then overrides what it names.
    static ApplicationConfig DetectDefaults();
    static void Configure(const ApplicationConfig& config);
    static const ApplicationConfig& Config();

    static bool IsEditor() { return Config().isEditor; }
    static bool IsMobilePlatform() { return Config().isMobile; }
    static RuntimePlatform Platform() { return Config().platform; }
    static const std::string& DeviceModel() { return Config().deviceModel; }
    static engine::SystemLanguage SystemLanguage() { return Config().systemLanguage; }
    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path StateDataPath();
    // The user's configuration folder ($XDG_CONFIG_HOME/grell, else ~/.config/grell).
    static std::filesystem::path ConfigDataPath();
    static std::filesystem::path StreamingAssetsPath();

    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();
    // The process exit status the application asks for when it quits (0 by default).
    static void SetExitCode(int code);
    static int ExitCode();

    // Opens an address in the system's browser through the platform layer (never a shell).
    // Only http:// and https:// addresses with a host are opened (and mailto: ones once
    // SetMailtoAllowed(true)); any other address is refused with a warning and never reaches
    // the opener.
    static void OpenURL(const std::string& url);
    static bool IsOpenableURL(std::string_view url);
    static void SetMailtoAllowed(bool allowed);
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    // -1: as fast as the platform allows (or vsync).
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

// The real-time-shadows quality switch, for the whole application.
class QualitySettings {
public:
    static bool ShadowsEnabled();
    static void SetShadowsEnabled(bool enabled);
};

// Pixels at each edge of the screen that a notch, a camera cut-out or rounded corners hide.
struct ScreenInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const ScreenInsets&, const ScreenInsets&) = default;
};

// The drawable size in pixels; the window (or the headless default 1280x720) keeps it current,
// together with the screen's density and safe area.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);

    // Pixels per inch; 0 when the display does not say.
    static float Dpi();
    static void SetDpi(float dpi);
    // Pixels per density-independent pixel (1 dp = 1/160 inch); 1 when the density is unknown.
    static float DensityScale();

    // What the screen hides at its edges. Insets that leave less than a quarter of the screen
    // are cut down to that, so a wrong report cannot hide the whole interface.
    static ScreenInsets SafeInsets();
    static void SetSafeInsets(const ScreenInsets& insets);
};

}  // namespace engine

template <>
struct engine::EnumTraits<engine::RuntimePlatform> {
    static constexpr engine::EnumEntry<engine::RuntimePlatform> entries[] = {
        {engine::RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
        {engine::RuntimePlatform::LinuxEditor, "LinuxEditor"},
        {engine::RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
        {engine::RuntimePlatform::WindowsEditor, "WindowsEditor"},
        {engine::RuntimePlatform::OSXPlayer, "OSXPlayer"},
        {engine::RuntimePlatform::OSXEditor, "OSXEditor"},
        {engine::RuntimePlatform::Android, "Android"},
        {engine::RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
        {engine::RuntimePlatform::WebGLPlayer, "WebGLPlayer"},
        {engine::RuntimePlatform::Unknown, "Unknown"},
    };
};
