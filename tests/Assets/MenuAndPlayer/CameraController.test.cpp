/*
 * Drives the first-person camera with scripted mouse and key input and checks where the body and
 * the view end up. Each test calls Start, which builds the scene, lets it settle and sets a
 * sensitivity of one degree per pixel, so the expected angles equal the pixels moved. Yaw is read
 * from the player's body and pitch from the camera, while the head bob is read from the camera's
 * local height.
 */
#include "Assets/Scripts/CameraController.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "tests/Assets/MenuAndPlayer/MenuAndPlayerFixture.h"
#include "tests/Assets/MenuAndPlayer/PlayerScene.h"

namespace {

class CameraControllerTest : public grell::testing::MenuAndPlayerFixture {
protected:
    // The scene is a parameter so that a test can pass an altered one. It must still hold a
    // PlayerCamera object, which is used here without a check.
    void Start(const std::string& scene = grell::testing::PlayerScene()) {
        StartSdk();
        Build(scene);
        Tick(10);
        camera = Find("PlayerCamera")->GetComponent<CameraController>();
        // One look unit per degree, so a mouse motion of one pixel turns by one degree.
        camera->mouseSensitivity = 1.0f;
    }
    engine::Transform& Body() { return Find("Player")->transform(); }
    engine::Transform& View() { return Find("PlayerCamera")->transform(); }

    CameraController* camera = nullptr;
};

TEST_F(CameraControllerTest, HorizontalLookTurnsTheBodyVerticalLookTiltsTheCamera) {
    Start();
    scripted.MoveMouse({90.0f, 0.0f});
    Tick();
    EXPECT_NEAR(Body().Forward().x, 1.0f, 1e-3f) << "90 degrees to the right";
    EXPECT_NEAR(View().LocalRotation().x, 0.0f, 1e-4f) << "no pitch from horizontal motion";
    scripted.MoveMouse({0.0f, 30.0f});
    Tick();
    // Upward motion lowers xRotation, so 30 pixels give -30. The view's y is then sin(30) = 0.5,
    // just above the bound below.
    EXPECT_FLOAT_EQ(camera->xRotation, -30.0f);
    EXPECT_GT(View().Forward().y, 0.49f) << "mouse up looks up";
}

struct PitchCase {
    float pixels;
    float pitch;
};

class CameraPitchTest : public CameraControllerTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(CameraPitchTest, PitchStopsAtTheLimit) {
    Start();
    scripted.MoveMouse({0.0f, GetParam().pixels});
    Tick();
    EXPECT_FLOAT_EQ(camera->xRotation, GetParam().pitch);
    // The second push would show a pitch that is limited per motion rather than in total.
    scripted.MoveMouse({0.0f, GetParam().pixels});
    Tick();
    EXPECT_FLOAT_EQ(camera->xRotation, GetParam().pitch) << "further motion stays at the limit";
    // At either limit the view is vertical; the absolute value covers both straight up and
    // straight down.
    EXPECT_NEAR(std::abs(View().Forward().y), 1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Limits, CameraPitchTest,
                         ::testing::Values(PitchCase{500.0f, -90.0f}, PitchCase{-500.0f, 90.0f}));

TEST_F(CameraControllerTest, HeadBobWhileMovingAndSettlingWhenStill) {
    Start();
    const float rest = camera->defaultYPos;
    EXPECT_FLOAT_EQ(rest, 0.35f);
    scripted.KeyDown(engine::KeyCode::W);
    Tick(15);
    EXPECT_GT(camera->timer, 0.0f);
    // The height follows the controller's own timer, so it swings at most 0.1 around the rest
    // height of 0.35, between 0.25 and 0.45.
    EXPECT_NEAR(View().LocalPosition().y, rest + std::sin(camera->timer) * 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(View().LocalPosition().x, camera->startPos.x);
    scripted.KeyUp(engine::KeyCode::W);
    Tick();
    // The timer resets on the first still tick, but the height gets 1.5 seconds to ease back.
    EXPECT_FLOAT_EQ(camera->timer, 0.0f);
    RunFor(1.5);
    EXPECT_NEAR(View().LocalPosition().y, rest, 1e-3f);
}

TEST_F(CameraControllerTest, WithoutABodyItLogsAndStaysDisabled) {
    std::string scene = grell::testing::PlayerScene();
    const std::string body = R"("playerBody": "/Player", )";
    // If PlayerScene no longer contained exactly this text, find would return npos and erase would
    // throw, so the test cannot run on an unaltered scene.
    scene.erase(scene.find(body), body.size());
    Start(scene);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Player body reference not set in CameraController!"));
    EXPECT_FALSE(camera->Enabled());
    const glm::quat before = View().LocalRotation();
    scripted.MoveMouse({0.0f, 300.0f});
    Tick();
    EXPECT_EQ(View().LocalRotation(), before);
}

}  // namespace
