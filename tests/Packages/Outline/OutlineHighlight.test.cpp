/*
 * Loads a small scene from text and checks which renderers carry an outline material while the
 * highlight component is enabled, disabled and recoloured. The fixture's constructor registers the
 * types, builds the scene, looks up the components and runs one frame, so a test begins with Door
 * already outlined. The tests then change the highlight and read the result back through each
 * renderer's outline material.
 */
#include "Packages/Outline/OutlineHighlight.h"

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderTypes.h"
#include "tests/Support/EngineFixture.h"

namespace {

class OutlineHighlightTest : public grell::testing::EngineFixture {
protected:
    OutlineHighlightTest() {
        engine::RegisterRenderTypes(engine::TypeRegistry::Instance());
        outline::RegisterOutlineTypes();
        // Handle and Hidden sit under Door and Wall stands beside it, so Wall shows whether the
        // outline leaks out of the hierarchy. Types are registered first because the text refers
        // to components by name.
        engine::SceneFile::BuildFromText(*engine_, R"({"objects": [
          {"name": "Door", "components": [{"type": "MeshRenderer", "primitive": "Box"},
             {"type": "OutlineHighlight", "outlineColor": [1, 0, 0, 1], "outlineWidth": 3}],
           "children": [{"name": "Handle", "components": [{"type": "MeshRenderer", "primitive": "Sphere"}]},
                        {"name": "Hidden", "active": false, "components": [{"type": "MeshRenderer", "primitive": "Box"}]}]},
          {"name": "Wall", "components": [{"type": "MeshRenderer", "primitive": "Box"}]}]})");
        door = engine_->FindGameObject("Door");
        highlight = door->GetComponent<outline::OutlineHighlight>();
        handle = door->transform().Find("Handle")->gameObject().GetComponent<engine::Renderer>();
        hidden = door->transform().Find("Hidden")->gameObject().GetComponent<engine::Renderer>();
        wall = engine_->FindGameObject("Wall")->GetComponent<engine::Renderer>();
        Tick();
    }
    engine::Renderer* Own() { return door->GetComponent<engine::Renderer>(); }

    engine::GameObject* door = nullptr;
    outline::OutlineHighlight* highlight = nullptr;
    engine::Renderer* handle = nullptr;
    engine::Renderer* hidden = nullptr;
    engine::Renderer* wall = nullptr;
};

TEST_F(OutlineHighlightTest, EnabledOutlinesTheObjectAndItsChildrenOnly) {
    // Hidden is inactive, yet it is expected to carry the same material values as the active
    // renderers.
    for (engine::Renderer* renderer : {Own(), handle, hidden}) {
        ASSERT_NE(renderer->OutlineMaterial(), nullptr);
        EXPECT_EQ(renderer->OutlineMaterial()->GetColor("_OutlineColor"), glm::vec4(1, 0, 0, 1));
        EXPECT_FLOAT_EQ(renderer->OutlineMaterial()->GetFloat("_OutlineWidth"), 3.0f);
    }
    EXPECT_EQ(wall->OutlineMaterial(), nullptr);
}

TEST_F(OutlineHighlightTest, DisablingRemovesTheOutlineAndEnablingBringsItBack) {
    // No frame runs between SetEnabled and the checks, so both directions must take effect within
    // the call.
    highlight->SetEnabled(false);
    EXPECT_EQ(Own()->OutlineMaterial(), nullptr);
    EXPECT_EQ(handle->OutlineMaterial(), nullptr);
    highlight->SetEnabled(true);
    EXPECT_NE(handle->OutlineMaterial(), nullptr);
}

TEST_F(OutlineHighlightTest, ColourChangesShowFromTheNextFrame) {
    highlight->outlineColor = glm::vec4(0, 1, 0, 1);
    highlight->outlineWidth = 5.0f;
    // The two fields are written directly; the materials are read only after this frame has
    // carried the values over.
    Tick();
    EXPECT_EQ(handle->OutlineMaterial()->GetColor("_OutlineColor"), glm::vec4(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(Own()->OutlineMaterial()->GetFloat("_OutlineWidth"), 5.0f);
}

}  // namespace
