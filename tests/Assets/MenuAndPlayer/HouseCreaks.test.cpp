/*
 * Checks how often, with which clips and from where HouseCreaks plays its one-shots. Each test
 * builds a small scene from JSON, lets simulated time run, then reads what the recording audio
 * backend caught. The expected counts are the elapsed time divided by the pause limits, so they
 * hold whichever pauses are drawn.
 */
#include "Assets/Scripts/HouseCreaks.h"

#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "tests/Assets/MenuAndPlayer/MenuAndPlayerFixture.h"

namespace {

// The menu-and-player fixture records one-shots; the level's types are not in it, so the one
// component under test is added here.
class HouseCreaksTest : public grell::testing::MenuAndPlayerFixture {
protected:
    HouseCreaksTest() {
        auto& registry = engine::TypeRegistry::Instance();
        // The registry is shared through Instance(), so an earlier test may already have added the
        // type; asking first keeps the name from being added twice.
        if (!registry.FindComponent("HouseCreaks")) registry.AddComponent<HouseCreaks>("HouseCreaks");
    }
    // `fields` is spliced in right after the type, so it must start without a comma.
    HouseCreaks* BuildCreaks(const std::string& fields) {
        Build(R"({"objects": [{"name": "Creaks", "components": [{"type": "AudioSource", "spatialBlend": 1},
            {"type": "HouseCreaks", )" +
              fields + "}]}]}");
        Tick(1);
        return Find("Creaks")->GetComponent<HouseCreaks>();
    }
};

TEST_F(HouseCreaksTest, CreaksNowAndThenFromOneOfItsSpots) {
    HouseCreaks* creaks = BuildCreaks(R"("clips": ["Sounds/Ambience/creak_1", "Sounds/Ambience/creak_2"],
        "spots": [[5, 0, 0], [-5, 0, 0]], "minInterval": 2, "maxInterval": 4)");
    ASSERT_NE(creaks, nullptr);
    // The tick in BuildCreaks may already have used some of the shortest pause, hence 1.9 and not
    // 2.
    EXPECT_GE(creaks->TimeToNext(), 1.9f);
    EXPECT_LE(creaks->TimeToNext(), 4.0f);
    RunFor(1.9);
    EXPECT_TRUE(audio().OneShots().empty()) << "not before the shortest pause";
    RunFor(20.0);
    // 21.9 s at 2..4 s a creak: between 5 and 10 of them.
    const auto& shots = audio().OneShots();
    EXPECT_GE(shots.size(), 5u);
    EXPECT_LE(shots.size(), 10u);
    for (const auto& shot : shots) {
        EXPECT_TRUE(shot.clip == "creak_1" || shot.clip == "creak_2") << shot.clip;
        EXPECT_TRUE(shot.spatial);
    }
    // Both spots lie 5 from the origin along x, so the absolute value accepts either.
    EXPECT_NEAR(std::abs(Find("Creaks")->transform().Position().x), 5.0f, 1e-4f) << "moved to a spot";
}

TEST_F(HouseCreaksTest, NoClipsOrAZeroPauseNeverFloodsTheMix) {
    BuildCreaks(R"("clips": [], "minInterval": 0, "maxInterval": 0)");
    RunFor(5.0);
    EXPECT_TRUE(audio().OneShots().empty());
    Build(R"({"objects": [{"name": "Fast", "components": [{"type": "AudioSource"},
        {"type": "HouseCreaks", "clips": ["Sounds/Ambience/creak_1"], "minInterval": -1, "maxInterval": 0}]}]})");
    RunFor(5.0);
    // At least half a second between creaks, whatever the fields say.
    EXPECT_LE(audio().OneShots().size(), 10u);
    // Five seconds at half a second a creak make 10; 8 leaves room for pauses that end a frame
    // late.
    EXPECT_GE(audio().OneShots().size(), 8u);
}

}  // namespace
