#pragma once
// The command line of `grell`.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // non-empty: the arguments are wrong (exit status 2)
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
std::string UsageText();
