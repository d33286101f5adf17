// The facade's cost: reading a module through a property (goal: under 20 ns, the per-type
// cache makes it a compare and a shared-pointer copy), and SDK start-up from
// Bootstrap::Initialize to the constructor-success event (goal: under 1 ms), with the settings
// assets already cached and read from disk.

#include <memory>

#include <benchmark/benchmark.h>

#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/UI/RegisterUITypes.h"
#include "Runtime/VantorSDK.h"

namespace {

using dorvane::VantorGames::VantorSDK;
namespace FM = dorvane::VantorGames::FactoryModules;

void Prepare() {
    static const bool once = [] {
        engine::Log::SetStderrEnabled(false);
        engine::Resources::SetAssetsRoot(GRELL_SOURCE_DIR "/Assets");
        engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
        engine::RegisterRenderTypes(registry);
        engine::RegisterUITypes(registry);
        engine::RegisterAudioTypes(registry);
        FM::RegisterSdkTypes();
        return true;
    }();
    (void)once;
}

void BM_FacadeProperty(benchmark::State& state) {
    Prepare();
    auto running = std::make_unique<engine::Engine>();
    FM::Bootstrap::Initialize();
    for (auto _ : state) benchmark::DoNotOptimize(VantorSDK::Prefs());
    running.reset();  // tears the facade down
}
BENCHMARK(BM_FacadeProperty);

void BM_FacadePropertyCall(benchmark::State& state) {
    Prepare();
    auto running = std::make_unique<engine::Engine>();
    FM::Bootstrap::Initialize();
    for (auto _ : state) benchmark::DoNotOptimize(VantorSDK::Device()->IsMobile());
    running.reset();
}
BENCHMARK(BM_FacadePropertyCall);

void StartUp(benchmark::State& state, bool coldAssets) {
    Prepare();
    for (auto _ : state) {
        state.PauseTiming();
        if (coldAssets) engine::Resources::ClearCache();
        auto running = std::make_unique<engine::Engine>();
        state.ResumeTiming();
        FM::Bootstrap::Initialize();
        state.PauseTiming();
        running.reset();
        state.ResumeTiming();
    }
}
// Every start-up keeps its modules for the process, so the runs are bounded.
void BM_StartupWarmAssets(benchmark::State& state) { StartUp(state, false); }
BENCHMARK(BM_StartupWarmAssets)->Iterations(300)->Unit(benchmark::kMicrosecond);
void BM_StartupColdAssets(benchmark::State& state) { StartUp(state, true); }
BENCHMARK(BM_StartupColdAssets)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
