// The level scene loads with every field known and runs.

#include <gtest/gtest.h>

#include "Assets/Scripts/AutoPlayWaypoint.h"
#include "Assets/Scripts/GameManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneFile.h"
#include "tests/Assets/Level/LevelFixture.h"

namespace {

class GaneSceneTest : public grell::testing::LevelFixture {};

TEST_F(GaneSceneTest, LoadsAndRunsAFewFrames) {
    engine::SceneFile::Install(*engine_, grell::testing::SourceAssets() / "Scenes");
    engine_->LoadSceneNow("Gane");
    Tick(10);
    auto* manager = engine_->FindObjectOfType<GameManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_GE(manager->audioGrellObjects.size(), 5u);
    for (const auto& voice : manager->audioGrellObjects) {
        ASSERT_TRUE(voice);
        EXPECT_EQ(voice->Tag(), "soundgrell");
        // Every voice can be reached by the built-in player from the spawn.
        auto* spawn = AutoPlayWaypoint::Nearest(engine_->FindGameObject("Player")->transform().Position());
        ASSERT_NE(spawn, nullptr);
        EXPECT_FALSE(AutoPlayWaypoint::PathTo(*spawn, *voice).empty()) << voice->Name();
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << "errors while loading";
}

}  // namespace
