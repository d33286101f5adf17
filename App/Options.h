#pragma once
// The command line of `grell`.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct WindowShape {
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowShape&, const WindowShape&) = default;
};

// Pixels cut off each edge of the screen, in the order --safe-area takes them.
struct SafeAreaInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const SafeAreaInsets&, const SafeAreaInsets&) = default;
};

struct AppOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool autoplay = false;
    // --autoplay=ear: the built-in player finds the voices by listening to the rendered mix.
    bool autoplayByEar = false;
    // --headphones on|off: binaural (HRTF) rendering for headphones; without the option the
    // saved setting "Headphones (3D audio)" decides (on unless the player turned it off).
    std::optional<bool> headphones;
    bool mobile = false;
    bool editor = false;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> language;
    std::optional<std::string> scene;
    std::optional<std::string> dataDir;
    std::optional<std::string> configDir;
    std::optional<long long> frames;
    std::optional<int> rounds;
    std::optional<std::string> screenshot;
    std::optional<std::string> logFile;
    std::optional<std::string> assets;
    std::optional<double> adFillRate;  // 0..1: overrides the simulated ad networks' fill rate
    bool gles = false;                 // draw through an OpenGL ES 3.0 context, as on a phone
    bool steppedClock = false;         // 1/60 s per frame with a window too: repeatable pictures
    bool fullscreen = false;
    std::optional<WindowShape> window;       // --window WxH, screen coordinates
    std::optional<float> dpi;                // pixels per inch of the screen, instead of what the display reports
    std::optional<SafeAreaInsets> safeArea;  // pixels kept clear at each edge (a notch, rounded corners)
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // non-empty: the arguments are wrong (exit status 2)
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
std::string UsageText();

// What the command line answers without running the game: wrong arguments (printed to stderr,
// status 2), --help or --version (printed to stdout, status 0). Empty when the game must run.
std::optional<int> AnswerWithoutTheGame(const ParsedOptions& parsed, const char* version);
