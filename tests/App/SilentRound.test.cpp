// A whole autoplayed round, menu to win panel, mixed through the loopback audio device: what
// a player would hear, sample for sample. Each case runs in a child process of its own (the
// SDK and the engine are one per process).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "App/GameApp.h"
#include "App/Options.h"
#include "Assets/Scripts/AutoPlayer.h"
#include "Engine/Audio/LoopbackAudioBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Time.h"
#include "tests/Support/EngineFixture.h"

namespace grell::testing {
namespace {

constexpr int kFrequency = 48000;

struct MixFigures {
    bool won = false;
    long long samples = 0;
    long long nonZero = 0;
    float peak = 0.0f;
};

MixFigures PlayOneRound(bool soundOff, const std::string& dataDir) {
    AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.seed = 1;
    options.dataDir = dataDir;
    GameApp app(options, GRELL_EXECUTABLE);
    auto loopback = engine::LoopbackAudioBackend::Open(kFrequency);
    if (!loopback) return {};
    engine::LoopbackAudioBackend* mix = loopback.get();
    app.UseAudioBackend(std::move(loopback));
    app.Start();
    if (auto* player = app.engine().FindObjectOfType<AutoPlayer>(true)) player->soundOff = soundOff;

    MixFigures figures;
    double owed = 0.0;  // frames of sound owed to the clock, carried between ticks
    for (long long frame = 0; frame < 200000 && !engine::Application::QuitRequested(); ++frame) {
        app.engine().Tick();
        owed += static_cast<double>(engine::Time::UnscaledDeltaTime()) * kFrequency;
        const int frames = static_cast<int>(owed);
        owed -= frames;
        if (frames <= 0) continue;
        for (float sample : mix->Render(frames)) {
            ++figures.samples;
            if (sample != 0.0f) ++figures.nonZero;
            figures.peak = std::max(figures.peak, std::abs(sample));
        }
    }
    const AutoPlayer* player = app.engine().FindObjectOfType<AutoPlayer>(true);
    figures.won = player && player->Finished() && player->RoundsWon() == 1;
    return figures;
}

// The child reports through its exit code and one line on stderr.
void RoundInChild(bool soundOff, const std::string& dataDir) {
    const MixFigures f = PlayOneRound(soundOff, dataDir);
    std::fprintf(stderr, "mix: won %d, %lld samples, %lld not zero, peak %.6f\n", f.won ? 1 : 0, f.samples, f.nonZero,
                 static_cast<double>(f.peak));
    const bool heardAsExpected = soundOff ? f.nonZero == 0 : f.nonZero > f.samples / 10 && f.peak > 0.01f;
    std::exit(f.won && f.samples > 60LL * kFrequency && heardAsExpected ? 0 : 1);
}

TEST(SilentRoundTest, WithSoundOffAWholeRoundIsDigitallySilent) {
    if (!engine::LoopbackAudioBackend::Open(kFrequency)) GTEST_SKIP() << "no loopback audio device";
    TempFolder data;
    EXPECT_EXIT(RoundInChild(true, data.Path().string()), ::testing::ExitedWithCode(0), "not zero, peak 0.000000");
}

TEST(SilentRoundTest, WithSoundOnTheRoundIsHeard) {
    if (!engine::LoopbackAudioBackend::Open(kFrequency)) GTEST_SKIP() << "no loopback audio device";
    TempFolder data;
    EXPECT_EXIT(RoundInChild(false, data.Path().string()), ::testing::ExitedWithCode(0), "mix: won 1");
}

}  // namespace
}  // namespace grell::testing
