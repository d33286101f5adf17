// Doors, lamps, the moving decorations and the pixelation pass.

#include <cmath>

#include <gtest/gtest.h>

#include "Assets/Scripts/Door.h"
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/LightSwitcher.h"
#include "Assets/Scripts/MoveMe.h"
#include "Assets/Scripts/PixelizeEffect.h"
#include "Assets/Scripts/RotateMe.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderFrame.h"
#include "Engine/Render/RenderImage.h"
#include "Engine/Render/Renderer.h"
#include "tests/Assets/Level/LevelFixture.h"

namespace {

class PropsTest : public grell::testing::LevelFixture {};

// The name becomes the suffix of the generated test; the flag picks both the door's kind and how
// its progress is measured.
struct DoorCase {
    const char* name;
    bool sliding;
};

class DoorApproach : public PropsTest, public ::testing::WithParamInterface<DoorCase> {};

// Opens the door and checks it on each frame, then toggles it again and checks that it closes.
// Both kinds share the checks because their movement is first turned into one progress value.
TEST_P(DoorApproach, ReachesTheTargetWithoutOvershootAndReversesMidway) {
    const bool sliding = GetParam().sliding;
    Build(std::string(R"({"objects": [{"name": "Door", "position": [1, 0, 2], "components": [
        {"type": "AudioSource"},
        {"type": "Door", "isPutForward": )") +
          (sliding ? "true" : "false") + R"(, "slideDistance": 1.5,
         "openDoor": "Sounds/Props/door_open", "closeDoor": "Sounds/Props/door_close"}]}]})");
    Tick();
    auto* door = Find("Door")->GetComponent<Door>();
    // Progress towards open: 0 closed, 1 open, for both kinds.
    auto progress = [&] {
        // The door starts at z 2 and slides 1.5, so z 2.75 gives 0.5 and z 3.5 gives 1.
        if (sliding) return (door->transform().Position().z - 2.0f) / 1.5f;
        // The engine reads yaw back in [0, 360): bring it to (-180, 180] so -90 reads as -90.
        float yaw = door->transform().LocalEulerAngles().y;
        if (yaw > 180.0f) yaw -= 360.0f;
        // Opening turns the yaw negative: a reading of 315 becomes -45 and gives 0.5, and 270
        // becomes -90 and gives 1.
        return -yaw / 90.0f;
    };
    door->OpenDoor();
    float last = progress();
    for (int frame = 0; frame < 600; ++frame) {
        Tick();
        const float now = progress();
        // Progress may not fall from one frame to the next beyond rounding. ASSERT ends the test
        // at the first bad frame instead of reporting hundreds.
        ASSERT_GE(now, last - 1e-4f) << "frame " << frame;
        ASSERT_LE(now, 1.0f + 1e-3f) << "overshoot at frame " << frame;
        last = now;
        // Early in the movement the door must be on its way: a door that jumps open or never
        // starts would fail here.
        if (frame == 30) {
            EXPECT_GT(now, 0.05f);
            EXPECT_LT(now, 0.95f);
        }
    }
    EXPECT_NEAR(last, 1.0f, 0.01f);
    // The same call toggles, so on an open door it starts closing. After 0.2 seconds the door must
    // have left the open end without having reached the closed one.
    door->OpenDoor();
    RunFor(0.2);
    const float mid = progress();
    EXPECT_LT(mid, 1.0f);
    EXPECT_GT(mid, 0.0f);
    RunFor(10.0);
    EXPECT_NEAR(progress(), 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DoorApproach, ::testing::Values(DoorCase{"Hinged", false}, DoorCase{"Sliding", true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PropsTest, DoorSeriesAlternatesOpeningAndClosingSounds) {
    Build(R"({"objects": [{"name": "Door", "components": [{"type": "AudioSource"},
        {"type": "Door", "openDoor": "Sounds/Props/door_open", "closeDoor": "Sounds/Props/door_close"}]}]})");
    Tick();
    auto* door = Find("Door")->GetComponent<Door>();
    auto* source = Find("Door")->GetComponent<engine::AudioSource>();
    // With equal clips the sequence below would pass whichever one was played, so they must differ
    // first.
    ASSERT_NE(door->openDoor, door->closeDoor);
    const std::shared_ptr<const engine::AudioClip> expected[] = {door->openDoor, door->closeDoor, door->openDoor};
    for (int i = 0; i < 3; ++i) {
        door->OpenDoor();
        // The flag is read before any frame runs, so it must flip in the call itself and not when
        // the movement ends: true, false, true for toggles 0, 1 and 2.
        EXPECT_EQ(door->open, i % 2 == 0);
        // Shared pointers compare by address, so the source must hold the door's own clip object.
        EXPECT_EQ(source->Clip(), expected[i]) << "toggle " << i;
        EXPECT_TRUE(source->IsPlaying());
        RunFor(0.5);
    }
}

TEST_F(PropsTest, TogglingALampTwiceRestoresLightAndGlow) {
    Build(R"({"objects": [{"name": "Lamp", "components": [{"type": "AudioSource", "clip": "Sounds/Props/light_switch"},
        {"type": "LightSwitcher", "light": "/Lamp/Bulb", "emissionObject": "/Lamp/Shade",
         "emissionColor": [1, 0.8, 0.5, 1]}],
      "children": [{"name": "Bulb", "components": [{"type": "Light"}]},
                   {"name": "Shade", "components": [{"type": "MeshRenderer", "primitive": "Cylinder",
                                                     "materials": ["Materials/LampShade"]}]}]}]})");
    Tick();
    auto* lamp = Find("Lamp")->GetComponent<LightSwitcher>();
    // The renderer's own instance, held by reference through both toggles, so each check below
    // reads what the last switch wrote.
    engine::Material& glow = Find("Shade")->GetComponent<engine::Renderer>()->Material(0);
    const glm::vec4 on(1, 0.8f, 0.5f, 1);

    // The lamp starts lit, so the first switch turns it off. The bulb object, the shader keyword
    // and the glow colour must change together.
    lamp->SwitchLight();
    EXPECT_FALSE(Find("Bulb")->ActiveSelf());
    EXPECT_FALSE(glow.IsKeywordEnabled("_EMISSION"));
    // Off means black with alpha still 1, not a colour of four zeros.
    EXPECT_EQ(glow.GetColor("_EmissionColor"), glm::vec4(0, 0, 0, 1));
    EXPECT_TRUE(Find("Lamp")->GetComponent<engine::AudioSource>()->IsPlaying());

    lamp->SwitchLight();
    EXPECT_TRUE(Find("Bulb")->ActiveSelf());
    EXPECT_TRUE(glow.IsKeywordEnabled("_EMISSION"));
    // The colour must come back as the scene's emissionColor, since the first switch overwrote the
    // instance's own value with black.
    EXPECT_EQ(glow.GetColor("_EmissionColor"), on);
    // The shared asset keeps its own glow: only this lamp's instance changed.
    EXPECT_EQ(Find("Shade")->GetComponent<engine::Renderer>()->SharedMaterials()[0]->GetColor("_EmissionColor"), on);
}

TEST_F(PropsTest, RotateMeTurnsAboutItsRendererCentreOrItselfWithoutRenderers) {
    Build(R"({"objects": [
      {"name": "WithMesh", "position": [5, 1, 0], "components": [{"type": "RotateMe"}],
       "children": [{"name": "Mesh", "position": [2, 0, 0], "components": [{"type": "MeshRenderer", "primitive": "Box"}]}]},
      {"name": "Empty", "position": [-3, 2, 4], "components": [{"type": "RotateMe"}]}]})");
    Tick();
    // The parent at (5, 1, 0) plus the mesh's local offset (2, 0, 0) puts the centre at (7, 1, 0).
    EXPECT_NEAR(glm::distance(Find("WithMesh")->GetComponent<RotateMe>()->center_to_ratate, glm::vec3(7, 1, 0)), 0.0f,
                1e-4f);
    const glm::vec3 meshCentre = Find("Mesh")->transform().Position();
    RunFor(3.0);
    // The pivot is the mesh's centre, so the mesh turns on the spot while its parent, 2 units
    // away, circles around it.
    EXPECT_NEAR(glm::distance(Find("Mesh")->transform().Position(), meshCentre), 0.0f, 1e-3f);
    EXPECT_NE(Find("WithMesh")->transform().Position(), glm::vec3(5, 1, 0));

    auto* empty = Find("Empty")->GetComponent<RotateMe>();
    // An average over no renderers would be 0/0, and a NaN pivot would spread into the position.
    // With the object itself as pivot, turning leaves the position unchanged.
    EXPECT_FALSE(std::isnan(empty->center_to_ratate.x));
    EXPECT_NEAR(glm::distance(Find("Empty")->transform().Position(), glm::vec3(-3, 2, 4)), 0.0f, 1e-4f);
}

TEST_F(PropsTest, MoveMeShuttlesBetweenZeroAndMinus260) {
    Build(R"({"objects": [{"name": "Cart", "components": [{"type": "MoveMe"}]}]})");
    auto* cart = Find("Cart");
    Tick();
    // One tick moves the cart by -0.5, starting from zero.
    EXPECT_FLOAT_EQ(cart->transform().Position().z, -0.5f);
    float lowest = 0.0f;
    // Counts the ticks of both legs: the first may use up to 1000, and both together about 3000,
    // so a cart that never turns fails the checks instead of hanging the test.
    int frames = 0;
    // At 0.5 per tick the 260 units take about 520 ticks, well under the cap. The lowest z is
    // recorded on the way, since the position may already have risen when the flag is seen.
    while (!cart->GetComponent<MoveMe>()->forwarding && frames++ < 1000) {
        Tick();
        lowest = std::min(lowest, cart->transform().Position().z);
    }
    // The cart turns only after passing -260, and by no more than one unit: with half-unit steps,
    // -260.5 or -261 would do.
    EXPECT_LT(lowest, -260.0f);
    EXPECT_GE(lowest, -261.0f);
    while (cart->GetComponent<MoveMe>()->forwarding && frames++ < 3000) Tick();
    // The way back ends around zero, with the same small allowance for the last step.
    EXPECT_GT(cart->transform().Position().z, -0.5f);
    EXPECT_LE(cart->transform().Position().z, 1.0f);
}

TEST_F(PropsTest, PixelizeEffectSetsPixelSizeOnItsMaterial) {
    Build(R"({"objects": [{"name": "Cam", "components": [{"type": "Camera"},
        {"type": "PixelizeEffect", "pixelizeMaterial": "Materials/Pixelate", "pixelSize": 6}]}]})");
    Tick(2);
    auto* effect = Find("Cam")->GetComponent<PixelizeEffect>();
    ASSERT_NE(effect->pixelizeMaterial, nullptr);
    // The camera is dereferenced below to build the image, so the test must stop here if the
    // effect has not found it.
    ASSERT_TRUE(effect->cam);
    EXPECT_EQ(effect->pixelizeMaterial->Shader(), engine::ShaderKind::Pixelate);
    engine::RenderFrame frame;
    engine::RenderImage image(*effect->cam, frame);
    // The effect is called directly with an image made by hand, so the material can be checked
    // without drawing a frame.
    effect->OnRenderImage(image);
    EXPECT_FLOAT_EQ(effect->pixelizeMaterial->GetFloat("_PixelSize"), 6.0f);
}

TEST_F(PropsTest, PixelizeEffectDropsVignetteAndGrainUnderReduceFlicker) {
    Build(R"({"objects": [{"name": "Cam", "components": [{"type": "Camera"},
        {"type": "PixelizeEffect", "pixelizeMaterial": "Materials/Pixelate", "vignette": 0.5, "grain": 0.04}]}]})");
    Tick(2);
    auto* effect = Find("Cam")->GetComponent<PixelizeEffect>();
    ASSERT_TRUE(effect->cam);
    engine::RenderFrame frame;
    engine::RenderImage image(*effect->cam, frame);
    // A reference to the effect's material, so each read below sees the values of the latest
    // OnRenderImage call.
    const engine::Material& m = *effect->pixelizeMaterial;
    // The store is shared static state. The player's values are saved here, only the flicker
    // switch is changed in the copy, and the last line puts them back.
    const GameSettings saved = SettingsStore::Current();
    GameSettings calm = saved;
    calm.reduceFlicker = false;
    SettingsStore::Set(calm);
    effect->OnRenderImage(image);
    EXPECT_FLOAT_EQ(m.GetFloat("_Vignette"), 0.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Grain"), 0.04f);
    const float seed = m.GetFloat("_GrainSeed");
    // No tick runs between the two calls, so the seed must change with each call and not only with
    // the game clock.
    effect->OnRenderImage(image);
    EXPECT_NE(m.GetFloat("_GrainSeed"), seed) << "the grain must change from frame to frame";
    calm.reduceFlicker = true;
    SettingsStore::Set(calm);
    effect->OnRenderImage(image);
    // Exactly zero, not merely reduced: the scene's 0.5 and 0.04 must not reach the material while
    // the switch is on.
    EXPECT_EQ(m.GetFloat("_Vignette"), 0.0f);
    EXPECT_EQ(m.GetFloat("_Grain"), 0.0f);
    SettingsStore::Set(saved);
}

}  // namespace
