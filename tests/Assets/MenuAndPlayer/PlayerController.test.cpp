/*
 * Runs the player on a small physics scene and checks its movement, stance, jumping, footsteps and
 * platform set-up. Start brings up the SDK, builds the scene and lets the body settle before
 * handing out the controller. Scripted keys then act over the following ticks, and results are
 * read from the rigidbody, the transform and the recorded one-shots. Speeds and positions are
 * compared with a tolerance, because the physics needs some frames to follow the input.
 */
#include "Assets/Scripts/PlayerController.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "tests/Assets/MenuAndPlayer/MenuAndPlayerFixture.h"
#include "tests/Assets/MenuAndPlayer/PlayerScene.h"

namespace {

using grell::testing::PlayerScene;

class PlayerControllerTest : public grell::testing::MenuAndPlayerFixture {
protected:
    // A test for a mobile device must call SetMobile before this, since the SDK starts here.
    void Start(const std::string& scene) {
        StartSdk();
        Build(scene);
        Tick(10);  // settle on the ground
        player = Find("Player")->GetComponent<PlayerController>();
    }
    glm::vec3 Position() { return Find("Player")->transform().Position(); }
    // Game times at which footsteps started during `seconds` of play.
    std::vector<float> FootstepTimes(double seconds) {
        std::vector<float> times;
        // Clears earlier recordings, so only steps from this stretch count. The recording is left
        // in place afterwards, and callers read clips and gains from it.
        audio().Clear();
        const double end = clock().Now() + seconds;
        // Each tick adds one time for every one-shot that is new since the last, so the list grows
        // in step with the recording and the times are exact to a frame.
        while (clock().Now() < end) {
            Tick();
            while (times.size() < audio().OneShots().size()) times.push_back(engine::Time::GameTime());
        }
        return times;
    }

    PlayerController* player = nullptr;
};

TEST_F(PlayerControllerTest, RestsOnTheGroundWithinTheGroundCheck) {
    Start(PlayerScene());
    EXPECT_TRUE(player->isGrounded);
    EXPECT_NEAR(Position().y, 0.8f, 0.05f);
    EXPECT_FLOAT_EQ(Find("Player")->transform().LocalScale().y, 2.0f);
    EXPECT_TRUE(player->rb->FreezeRotation());
}

// One combination of permission, key and stance, with the forward speed it should give in units
// per second.
struct SpeedCase {
    const char* name;
    bool canRun;
    bool shift;
    bool crouch;
    float speed;
};

class PlayerSpeedTest : public PlayerControllerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(PlayerSpeedTest, HoldingForwardMovesAtTheSpeedOfTheGait) {
    const SpeedCase& c = GetParam();
    Start(PlayerScene("Wood", std::string(",\"canRun\": ") + (c.canRun ? "true" : "false")));
    // Crouching is a toggle, so one tap before walking is enough, while Shift and W stay held
    // throughout.
    if (c.crouch) {
        scripted.Tap(engine::KeyCode::C);
        Tick();
        EXPECT_TRUE(player->isCrouching);
    }
    if (c.shift) scripted.KeyDown(engine::KeyCode::LeftShift);
    scripted.KeyDown(engine::KeyCode::W);
    Tick(6);
    const glm::vec3 velocity = player->rb->Velocity();
    EXPECT_NEAR(velocity.z, c.speed, 0.1f * c.speed);
    EXPECT_NEAR(velocity.x, 0.0f, 0.05f);
    const float z0 = Position().z;
    // The speed is checked a second time as distance covered: at 5 units per second, one second
    // must move the player between 4.5 and 5.5.
    RunFor(1.0);
    EXPECT_NEAR(Position().z - z0, c.speed, 0.1f * c.speed);
}

// Running needs both `canRun` and Shift; either one alone does not give 10. Crouching wins over
// both and halves the walking speed to 2.5.
INSTANTIATE_TEST_SUITE_P(Gaits, PlayerSpeedTest,
                         ::testing::Values(SpeedCase{"Walk", false, false, false, 5.0f},
                                           SpeedCase{"ShiftWithoutRunning", false, true, false, 5.0f},
                                           SpeedCase{"Run", true, true, false, 10.0f},
                                           SpeedCase{"Crouch", true, false, true, 2.5f},
                                           SpeedCase{"CrouchBeatsRun", true, true, true, 2.5f}),
                         [](const ::testing::TestParamInfo<SpeedCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

TEST_F(PlayerControllerTest, DiagonalInputIsNormalisedAndReleaseStopsAtOnce) {
    Start(PlayerScene());
    scripted.KeyDown(engine::KeyCode::W);
    scripted.KeyDown(engine::KeyCode::D);
    Tick(6);
    const glm::vec3 velocity = player->rb->Velocity();
    // Two full axes added without normalising would give 5 * 1.414 = 7.07, well outside the
    // tolerance of 0.5.
    EXPECT_NEAR(std::hypot(velocity.x, velocity.z), 5.0f, 0.5f);
    scripted.KeyUp(engine::KeyCode::W);
    scripted.KeyUp(engine::KeyCode::D);
    Tick(2);
    EXPECT_NEAR(player->rb->Velocity().x, 0.0f, 0.05f);
    EXPECT_NEAR(player->rb->Velocity().z, 0.0f, 0.05f);
}

TEST_F(PlayerControllerTest, CrouchingLowersTheBodyInTheFixedStepAndStandingRaisesIt) {
    Start(PlayerScene());
    player->ToggleCrouch();
    // The target changes at once, inside the call; the body's scale only reaches it over the
    // following fixed steps, hence the second of play before the next check.
    EXPECT_FLOAT_EQ(player->targetHeight, 0.5f);
    RunFor(1.0);
    EXPECT_NEAR(Find("Player")->transform().LocalScale().y, 0.5f, 0.01f);
    // Only the height shrinks; the width keeps its scale.
    EXPECT_FLOAT_EQ(Find("Player")->transform().LocalScale().x, 1.0f);
    EXPECT_TRUE(player->isGrounded) << "the crouched body still ends within the ground check";
    player->ToggleCrouch();
    RunFor(1.0);
    EXPECT_NEAR(Find("Player")->transform().LocalScale().y, 2.0f, 0.01f);
}

TEST_F(PlayerControllerTest, JumpsOnlyWhenAllowedAndGrounded) {
    Start(PlayerScene("Wood", ",\"canJump\": true"));
    scripted.Tap(engine::KeyCode::Space);
    // Three ticks catch the body while it is still rising. 0.85 is the top of the range accepted
    // for a body at rest, so anything above it has left the ground.
    Tick(3);
    EXPECT_GT(Position().y, 0.85f);
    EXPECT_GT(player->rb->Velocity().y, 0.0f);
}

TEST_F(PlayerControllerTest, NoJumpWithoutCanJump) {
    Start(PlayerScene());
    scripted.Tap(engine::KeyCode::Space);
    // More ticks than the jump test needs to see the body rise, so a jump would show here too.
    Tick(10);
    EXPECT_NEAR(Position().y, 0.8f, 0.05f);
}

TEST_F(PlayerControllerTest, WalkingStepsComeEveryHalfSecondRunningEveryQuarter) {
    Start(PlayerScene("Wood", ",\"canRun\": true"));
    scripted.KeyDown(engine::KeyCode::W);
    std::vector<float> walk = FootstepTimes(2.2);
    ASSERT_GE(walk.size(), 3u);
    // A step waits until more than the interval has passed, and is seen only at a frame, so a gap
    // runs from just over 0.5 s to two frames of 1/60 s more, about 0.533 s. The running gaps
    // below work the same way, from 0.25 to about 0.283 s.
    for (std::size_t i = 1; i < walk.size(); ++i) {
        EXPECT_GT(walk[i] - walk[i - 1], 0.5f);
        EXPECT_LT(walk[i] - walk[i - 1], 0.5f + 2.0f / 60.0f);
    }
    EXPECT_TRUE(audio().OneShots().front().spatial);

    scripted.KeyDown(engine::KeyCode::LeftShift);
    // W is still held from above; FootstepTimes clears the walking steps, so the two gaits do not
    // mix.
    std::vector<float> run = FootstepTimes(1.2);
    ASSERT_GE(run.size(), 4u);
    for (std::size_t i = 1; i < run.size(); ++i) {
        EXPECT_GT(run[i] - run[i - 1], 0.25f);
        EXPECT_LT(run[i] - run[i - 1], 0.25f + 2.0f / 60.0f);
    }
}

// The sound switch works on the mixer's master group: a footstep source outside it would be
// heard with sound off.
TEST_F(PlayerControllerTest, FootstepsPlayThroughTheMasterGroupSoTheSoundSwitchSilencesThem) {
    Start(PlayerScene());
    ASSERT_TRUE(player->audioSource);
    EXPECT_EQ(player->audioSource->OutputAudioMixerGroup(), "Audio/GameMixer/Master");
    auto mixer = engine::Resources::Load<engine::AudioMixer>("Audio/GameMixer");
    ASSERT_TRUE(mixer);
    scripted.KeyDown(engine::KeyCode::W);

    ASSERT_TRUE(mixer->SetFloat("MasterVolume", -80.0f));
    const std::vector<float> off = FootstepTimes(1.2);
    // Steps are still recorded with the sound off, only at zero gain. Without this check the loop
    // below would pass on an empty list.
    ASSERT_FALSE(off.empty());
    for (const auto& step : audio().OneShots()) EXPECT_EQ(step.gain, 0.0f) << "sound off: " << step.clip;

    // 0 dB is full level, so the same steps must now be heard; this shows that the silence came
    // from the master group and not from the source.
    ASSERT_TRUE(mixer->SetFloat("MasterVolume", 0.0f));
    const std::vector<float> on = FootstepTimes(1.2);
    ASSERT_FALSE(on.empty());
    for (const auto& step : audio().OneShots()) EXPECT_GT(step.gain, 0.01f) << "sound on: " << step.clip;
}

TEST_F(PlayerControllerTest, NoStepsWhileCrouchingStandingStillOrAirborne) {
    Start(PlayerScene());
    EXPECT_TRUE(FootstepTimes(1.0).empty()) << "standing still";
    player->ToggleCrouch();
    // W is held, so the player does move; it is the crouch that keeps the steps away.
    scripted.KeyDown(engine::KeyCode::W);
    EXPECT_TRUE(FootstepTimes(1.5).empty()) << "crouching";
}

TEST_F(PlayerControllerTest, NoStepsInTheAir) {
    // The starting height of 60 keeps the player falling through the settling ticks and the walk
    // that follows.
    Start(PlayerScene("Wood", "", "", 60.0f));
    scripted.KeyDown(engine::KeyCode::W);
    EXPECT_FALSE(player->isGrounded);
    EXPECT_TRUE(FootstepTimes(1.5).empty());
}

// A ground tag and the first clip of the set it should select.
struct SurfaceCase {
    const char* tag;
    const char* firstClip;
};

class PlayerSurfaceTest : public PlayerControllerTest, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(PlayerSurfaceTest, TheGroundTagPicksTheFootstepsIgnoringCase) {
    Start(PlayerScene(GetParam().tag));
    const auto& sounds = player->FootstepSoundsForGround();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front()->Name(), GetParam().firstClip);
    scripted.KeyDown(engine::KeyCode::W);
    // Only the recording matters here, not the times. 0.7 s is long enough for one walking step
    // and too short for a second.
    FootstepTimes(0.7);
    ASSERT_EQ(audio().OneShots().size(), 1u);
    // Any clip of the set may be played, so only the first four letters are compared: "wood_1" and
    // "wood_2" both give "wood".
    EXPECT_EQ(audio().OneShots()[0].clip.substr(0, 4), std::string(GetParam().firstClip).substr(0, 4));
}

// The rows with "WOOD" and "wood" show that case does not matter, and "woo" that part of a tag is
// not enough. Tags without a set of their own fall back to the default one.
INSTANTIATE_TEST_SUITE_P(Tags, PlayerSurfaceTest,
                         ::testing::Values(SurfaceCase{"Wood", "wood_1"}, SurfaceCase{"WOOD", "wood_1"},
                                           SurfaceCase{"wood", "wood_1"}, SurfaceCase{"TILE", "tile_1"},
                                           SurfaceCase{"Stone", "default_1"}, SurfaceCase{"Untagged", "default_1"},
                                           SurfaceCase{"woo", "default_1"}));

TEST_F(PlayerControllerTest, DesktopShowsThePcPanelsAndRaisesThePcEvent) {
    // The two events are wired in the scene data: each one, when raised, activates its own marker
    // object.
    const std::string fields = R"(, "pcPanel": "/PcPanel", "passTab": "/PassTab",
      "onPCPlatform": [{"target": "/PcMarker", "operation": "SetActive", "argument": true}],
      "onMobilePlatform": [{"target": "/MobileMarker", "operation": "SetActive", "argument": true}])";
    const std::string objects = R"(, {"name": "PcPanel", "active": false}, {"name": "PassTab", "active": false},
      {"name": "PcMarker", "active": false}, {"name": "MobileMarker", "active": false})";
    Start(PlayerScene("Wood", fields, objects));
    EXPECT_FALSE(player->isMobile);
    // Find returns only active objects, and these all start inactive, so a result means that the
    // player switched the panel on or raised the event.
    EXPECT_NE(Find("PcPanel"), nullptr);
    EXPECT_NE(Find("PassTab"), nullptr);
    EXPECT_NE(Find("PcMarker"), nullptr);
    EXPECT_EQ(Find("MobileMarker"), nullptr);
}

TEST_F(PlayerControllerTest, MobileHidesThePcPanelsAndRaisesTheMobileEvent) {
    SetMobile(true);
    const std::string fields = R"(, "pcPanel": "/PcPanel", "passTab": "/PassTab",
      "onPCPlatform": [{"target": "/PcMarker", "operation": "SetActive", "argument": true}],
      "onMobilePlatform": [{"target": "/MobileMarker", "operation": "SetActive", "argument": true}])";
    // Here the panels start active, the other way round from the desktop test, so that their
    // absence shows they were hidden.
    const std::string objects = R"(, {"name": "PcPanel"}, {"name": "PassTab"},
      {"name": "PcMarker", "active": false}, {"name": "MobileMarker", "active": false})";
    Start(PlayerScene("Wood", fields, objects));
    EXPECT_TRUE(player->isMobile);
    EXPECT_EQ(Find("PcPanel"), nullptr);
    EXPECT_EQ(Find("PassTab"), nullptr);
    EXPECT_EQ(Find("PcMarker"), nullptr);
    EXPECT_NE(Find("MobileMarker"), nullptr);
}

}  // namespace
