#pragma once
// A fresh engine per test: simulated clock (1/60 s per frame unless changed), an input state
// with a scripted source, a temporary data folder removed afterwards, and the log captured.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInput.h"

namespace grell::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;
    // Destroys the scene while the derived test's members still exist (their OnDestroy may use them).
    void TearDown() override;

    // Runs `frames` frames.
    void Tick(int frames = 1);
    // Runs frames until `seconds` of simulated real time have passed.
    void RunFor(double seconds);
    engine::SimulatedClock& clock() { return *clock_; }

    // Touch gestures through `scripted`, screen pixels with y up.
    // A finger down at `at`, one frame, up again, then `framesAfter` frames.
    void TouchTap(std::int64_t finger, glm::vec2 at, int framesAfter = 1);
    // A finger down at `from`, one frame, moved to `to` and held there for `seconds` of
    // frames, then lifted (no frame runs after the lift).
    void TouchHold(std::int64_t finger, glm::vec2 from, glm::vec2 to, double seconds);
    // A finger down at `from`, one frame, then `steps` even moves to `to` with a frame after
    // each, lifted there and one more frame.
    void TouchSwipe(std::int64_t finger, glm::vec2 from, glm::vec2 to, int steps);

    TempFolder data;
    engine::LogCapture log;
    engine::SimulatedClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    engine::InputState input;
    engine::ScriptedInput scripted{input};
};

// The repository's Assets folder.
std::filesystem::path SourceAssets();

}  // namespace grell::testing
