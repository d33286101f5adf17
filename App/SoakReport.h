#pragma once
// With GRELL_SOAK_REPORT=1 in the environment, an autoplay run logs one line per finished
// round, taken on the frame the round ends (so every round is measured at the same point):
//   "Soak: round 3: objects 412, routines 37, subscribers 58, peak KiB 81234, resident KiB 80012"
// objects and routines are the engine's live counts, subscribers the SDK aggregator's
// subscriptions over every event type (0 before the SDK started), peak and resident the
// process's memory high-water mark and current resident size (0 where the system does not say).
// A soak run (bench/Soak) reads these lines to see that nothing grows from round to round.

namespace engine {
class Engine;
}

class SoakReport {
public:
    // Whether the environment asks for the report.
    static bool Requested();

    explicit SoakReport(engine::Engine& engine) : engine_(engine) {}

    // Called by the main loop after each frame; logs when another round has been played.
    void AfterFrame();

private:
    engine::Engine& engine_;
    int reportedRounds_ = 0;
};
