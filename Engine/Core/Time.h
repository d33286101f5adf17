#pragma once
// Game and real clocks of the running engine, in seconds. Game time is real time scaled by
// the time scale: with a scale of 0, Update still runs (DeltaTime 0) while fixed steps,
// game-time waits and delayed calls stop; real-time waits go on.
// Inside FixedUpdate, DeltaTime() is the fixed step.

#include <cstdint>

namespace engine {

struct TimeState {
    double gameTime = 0.0;      // scaled seconds since start
    double unscaledTime = 0.0;  // unscaled seconds since start (frame clock)
    double realtime = 0.0;      // real seconds since start, read live from the clock
    double fixedTime = 0.0;     // game time of the current or last fixed step
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a slower frame counts as this long
    int maxFixedStepsPerFrame = 8;         // catch-up cap after a stall
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float GameTime() { return static_cast<float>(GameTimeD()); }
    static double GameTimeD();
    static float UnscaledTime();
    static float RealtimeSinceStartup() { return static_cast<float>(RealtimeD()); }
    static double RealtimeD();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float FixedTime();
    static float TimeScale();
    // Negative scales are refused (kept at 0), as a negative clock has no meaning.
    static void SetTimeScale(float scale);
    static std::int64_t FrameCount();

    // The engine that owns the clock points this at its state.
    static void Bind(TimeState* state);
    static TimeState& State();
};

}  // namespace engine
