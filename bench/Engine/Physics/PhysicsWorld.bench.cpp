// A level-sized world: a floor, ~200 static boxes (walls, furniture) and a few moving bodies,
// stepped at the engine's fixed 0.02 s, and the per-frame queries the player makes.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "Engine/Physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float FixedStep = 0.02f;
constexpr int StaticBoxes = 200;

// Builds its world once, before any timed loop starts, so neither construction nor settling enters
// the measurements. The count passed in includes the player.
struct Level {
    PhysicsWorld world;
    std::vector<BodyId> movers;
    BodyId player;

    explicit Level(int dynamicBodies) {
        BodyDesc floor;
        floor.shape = BoxShape{{60.0f, 0.5f, 60.0f}};
        floor.position = {0.0f, -0.5f, 0.0f};
        world.AddBody(floor);
        for (int i = 0; i < StaticBoxes; ++i) {
            BodyDesc box;
            box.shape = BoxShape{{0.5f, 1.0f + static_cast<float>(i % 3) * 0.5f, 0.5f}};
            // Integer division gives the row and the remainder gives the column: box 47 is in row
            // 2, column 7, so it lands at x = 35 - 50 = -15 and z = 10 - 25 = -15. The whole grid
            // covers x from -50 to 45 and z from -25 to 20.
            const int row = i / 20;  // rows of 20, 5 m apart
            box.position = {static_cast<float>(i % 20) * 5.0f - 50.0f, 1.0f, static_cast<float>(row) * 5.0f - 25.0f};
            // Spreads the boxes evenly over layers 0 to 3, 50 on each, so a query with a
            // single-layer mask has to reject most of them.
            box.layer = i % 4;
            world.AddBody(box);
        }
        BodyDesc playerBody;
        playerBody.shape = CapsuleShape{0.4f, 1.6f};
        // Midway between grid columns and rows, so the player starts clear of the boxes.
        playerBody.position = {2.5f, 0.8f, 2.5f};
        playerBody.mass = 1.0f;
        playerBody.freezeRotation = true;
        playerBody.friction = 0.0f;
        playerBody.layer = 9;
        player = world.AddBody(playerBody);
        // One less because the player is already a moving body: 5 gives four balls, at x = -7.5,
        // -2.5, 2.5 and 7.5.
        for (int i = 0; i < dynamicBodies - 1; ++i) {
            BodyDesc ball;
            ball.shape = SphereShape{0.3f};
            ball.position = {static_cast<float>(i) * 5.0f - 7.5f, 3.0f, 7.5f};
            ball.mass = 2.0f;
            movers.push_back(world.AddBody(ball));
        }
        for (int i = 0; i < 50; ++i) world.Step(FixedStep);  // settle
    }
};

void BM_StepLevel(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    float t = 0.0f;
    for (auto _ : state) {
        // The player's fixed step: set the horizontal velocity, keep the vertical.
        const glm::vec3 v = level.world.LinearVelocity(level.player);
        // Carrying v.y over keeps whatever gravity and contacts did to the fall speed; writing 0
        // would cancel it on each step.
        level.world.SetLinearVelocity(level.player, {t < 1.0f ? 2.0f : -2.0f, v.y, 0.0f});
        level.world.Step(FixedStep);
        // Wraps after about 100 steps: one second at +2 m/s, one at -2 m/s, so the player paces
        // about 2 m out and back however long the run is.
        t = t < 2.0f ? t + FixedStep : 0.0f;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepLevel)->Arg(1)->Arg(5)->Arg(20);

void BM_LookRaycasts(benchmark::State& state) {
    Level level(5);
    const glm::vec3 eye{2.5f, 1.5f, 2.5f};
    int i = 0;
    for (auto _ : state) {
        // Turns one degree per iteration, converted to radians: i = 90 gives about 1.57, so
        // forward is close to +Z. Cosine and sine keep it at unit length.
        const float angle = static_cast<float>(i++ % 360) * 0.01745f;
        const glm::vec3 forward{std::cos(angle), 0.0f, std::sin(angle)};
        // The interaction probe: default layers first, then the interactable layer.
        benchmark::DoNotOptimize(level.world.Raycast(eye, forward, 3.0f, DefaultRaycastLayers));
        benchmark::DoNotOptimize(level.world.Raycast(eye, forward, 3.0f, LayerBit(1)));
    }
    // Two casts per iteration, so the reported rate is per raycast.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_LookRaycasts);

void BM_LongRaycast(benchmark::State& state) {
    Level level(5);
    // Starts 5 m before the first column and follows the row at z = 0, drifting only 0.01 m in z
    // per metre.
    for (auto _ : state)
        benchmark::DoNotOptimize(level.world.Raycast({-55.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.01f}, 200.0f, AllLayers));
}
BENCHMARK(BM_LongRaycast);

void BM_GroundCheck(benchmark::State& state) {
    Level level(5);
    // Declared outside the loop so that storage it has grown can be reused by later iterations.
    std::vector<OverlapHit> hits;
    for (auto _ : state) {
        // At the starting height of 0.8 the centre is at 0.3, so a 0.4 radius reaches down to
        // -0.1, just below floor level.
        const glm::vec3 center = level.world.Position(level.player) + glm::vec3(0.0f, -0.5f, 0.0f);
        benchmark::DoNotOptimize(level.world.CheckSphere(center, 0.4f, LayerBit(0)));
        benchmark::DoNotOptimize(level.world.OverlapSphere(center, 0.4f, LayerBit(0), false, hits));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_GroundCheck);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
