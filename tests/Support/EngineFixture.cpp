/*
 * Builds an engine for a test and drives it frame by frame. The constructor points the
 * application's folders into a temporary one, resets shared state and seeds the random generator;
 * TearDown or the destructor destroys the engine. The touch helpers feed the scripted input and
 * run frames in between, so the press and the lift fall in different frames.
 */
#include "tests/Support/EngineFixture.h"

#include <cstdlib>
#include <random>

#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Resources.h"

namespace grell::testing {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::random_device seed;
    path_ = fs::temp_directory_path() / ("grell-test-" + std::to_string(seed()) + std::to_string(seed()));
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // A test may have taken permissions away, which would stop the removal. Errors go to ec
    // because a destructor must not throw.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

fs::path SourceAssets() { return fs::path(GRELL_SOURCE_DIR) / "Assets"; }

EngineFixture::EngineFixture() {
    auto clock = std::make_unique<engine::SimulatedClock>();
    // Ownership moves to the engine next, so this pointer is valid only while engine_ lives.
    clock_ = clock.get();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{std::move(clock)});
    engine_->AddSubsystem(&input);
    engine::ApplicationConfig config;
    config.dataDir = data.Path() / "data";
    config.stateDir = data.Path() / "state";
    config.configDir = data.Path() / "config";
    engine::Application::Configure(config);
    engine::Application::ResetQuit();
    engine::Resources::SetAssetsRoot(SourceAssets());
    engine::Random::InitState(1);
}

void EngineFixture::TearDown() { engine_.reset(); }

EngineFixture::~EngineFixture() {
    engine_.reset();
    engine::Resources::ClearCache();
}

void EngineFixture::Tick(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Tick();
}

// The tolerance keeps rounding from adding a frame, and one more frame follows the loop: 0.1 s at
// 1/60 s per frame runs 6 + 1 = 7 frames.
void EngineFixture::RunFor(double seconds) {
    double end = clock_->Now() + seconds;
    while (clock_->Now() < end - 1e-9) engine_->Tick();
    engine_->Tick();
}

void EngineFixture::TouchTap(std::int64_t finger, glm::vec2 at, int framesAfter) {
    scripted.TouchDown(finger, at);
    Tick();
    scripted.TouchUp(finger, at);
    Tick(framesAfter);
}

void EngineFixture::TouchHold(std::int64_t finger, glm::vec2 from, glm::vec2 to, double seconds) {
    scripted.TouchDown(finger, from);
    Tick();
    scripted.TouchMove(finger, to);
    RunFor(seconds);
    scripted.TouchUp(finger, to);
}

void EngineFixture::TouchSwipe(std::int64_t finger, glm::vec2 from, glm::vec2 to, int steps) {
    scripted.TouchDown(finger, from);
    Tick();
    for (int i = 1; i <= steps; ++i) {
        // Worked out from the start point, so rounding does not add up: 0 to 100 in 4 steps gives
        // 25, 50, 75 and 100.
        scripted.TouchMove(finger, from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
        Tick();
    }
    scripted.TouchUp(finger, to);
    Tick();
}

}  // namespace grell::testing
