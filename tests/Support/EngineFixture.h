#pragma once
// A fresh engine per test: simulated clock (1/60 s per frame unless changed), an input state
// with a scripted source, a temporary data folder removed afterwards, and the log captured.

#include <filesystem>
#include <memory>
#include <string>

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
