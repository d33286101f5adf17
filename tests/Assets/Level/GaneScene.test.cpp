// The level scene loads with every field known and runs.

#include <gtest/gtest.h>

#include "Assets/Scripts/AutoPlayWaypoint.h"
#include "Assets/Scripts/GameManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/MeshRenderer.h"
#include "tests/Assets/Level/LevelFixture.h"

namespace {

class GaneSceneTest : public grell::testing::LevelFixture {
protected:
    GameManager* LoadGane() {
        engine::SceneFile::Install(*engine_, grell::testing::SourceAssets() / "Scenes");
        engine_->LoadSceneNow("Gane");
        Tick(2);
        return engine_->FindObjectOfType<GameManager>();
    }
};

bool DrawnInHierarchy(engine::GameObject& object) {
    for (auto* renderer : object.GetComponentsInChildren<engine::MeshRenderer>())
        if (renderer->Enabled() && renderer->gameObject().ActiveInHierarchy()) return true;
    return false;
}

// The round shows a voice object's children at 25 s and hides them after a correct answer:
// they are the hint alone. The object itself must stay drawn and solid throughout, or an
// answered object vanishes while its prompt and collider stay behind.
TEST_F(GaneSceneTest, EveryVoiceObjectStaysDrawnAndSolidWhenTheRoundHidesItsChildren) {
    GameManager* manager = LoadGane();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->audioGrellObjects.empty());
    for (const auto& voice : manager->audioGrellObjects) {
        ASSERT_TRUE(voice);
        const std::string name = voice->Name();
        auto* collider = voice->GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr) << name;
        for (engine::Transform* child : voice->transform().Children()) {
            EXPECT_FALSE(child->gameObject().ActiveSelf()) << name << ": the hint " << child->gameObject().Name()
                                                           << " shows before 25 s";
            EXPECT_TRUE(child->gameObject().GetComponentsInChildren<engine::Collider>(true).empty())
                << name << ": the hint " << child->gameObject().Name() << " is solid";
        }
        EXPECT_TRUE(DrawnInHierarchy(*voice)) << name << " before the round";
        for (engine::Transform* child : voice->transform().Children()) child->gameObject().SetActive(true);
        EXPECT_TRUE(DrawnInHierarchy(*voice)) << name << " with its hint (25 s left)";
        for (engine::Transform* child : voice->transform().Children()) child->gameObject().SetActive(false);
        EXPECT_TRUE(DrawnInHierarchy(*voice)) << name << " after a correct answer";
        EXPECT_TRUE(collider->Enabled() && voice->ActiveInHierarchy()) << name;
    }
}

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
