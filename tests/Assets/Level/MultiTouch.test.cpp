// Touch as a phone gives it, on the level at 2340x1080 (420 dpi, a 100-pixel notch on the
// left): one finger walks with the stick while another looks around and a third taps a
// button; a finger that slides off the screen's edge and lifts there, and touches the system
// cancels (it takes the focus away mid-gesture), leave no control stuck.

#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Assets/Scripts/GameManager.h"
#include "Assets/Scripts/Joystick.h"
#include "Assets/Scripts/PlayerController.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/RectTransform.h"
#include "tests/Assets/Level/LevelFixture.h"

namespace {

class MultiTouchTest : public grell::testing::LevelFixture {
protected:
    ~MultiTouchTest() override {
        engine::Screen::SetDpi(0.0f);
        engine::Screen::SetSafeInsets({});
        engine::Screen::SetSize(1280, 720);
    }
    void StartLevel() {
        engine::ApplicationConfig config = engine::Application::Config();
        config.isMobile = true;
        engine::Application::Configure(config);
        engine::Screen::SetSize(2340, 1080);
        engine::Screen::SetDpi(420.0f);
        engine::Screen::SetSafeInsets({100, 0, 0, 0});
        ASSERT_NO_FATAL_FAILURE(StartGaneRound(30));
        player = engine_->FindObjectOfType<PlayerController>();
        ASSERT_NE(player, nullptr);
        stick = player->movementJoystick.Get();
        ASSERT_NE(stick, nullptr);
        rest = stick->background->WorldBounds().center();
    }
    glm::vec3 Position() const { return player->transform().Position(); }
    glm::vec3 Facing() const { return player->transform().Forward(); }
    float Walked(const glm::vec3& from) const {
        const glm::vec3 now = Position();
        return glm::length(glm::vec2(now.x - from.x, now.z - from.z));
    }
    float Turned(const glm::vec3& from) const {
        return glm::degrees(
            std::acos(std::clamp(glm::dot(glm::normalize(from), glm::normalize(Facing())), -1.0f, 1.0f)));
    }
    // A point of the look zone: the right half, clear of the buttons.
    glm::vec2 LookPoint() const { return {1700.0f, 620.0f}; }
    glm::vec2 CentreOf(const std::string& name) {
        engine::GameObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetComponent<engine::RectTransform>()->WorldBounds().center() : glm::vec2(0.0f);
    }
    // Walking stopped: over a second with no finger down the player stays put.
    void ExpectStill(const char* when) {
        const glm::vec3 at = Position();
        const glm::vec3 facing = Facing();
        RunFor(1.0);
        EXPECT_LT(Walked(at), 0.05f) << when << ": the stick is stuck";
        EXPECT_LT(Turned(facing), 0.5f) << when << ": the look is stuck";
    }

    PlayerController* player = nullptr;
    Joystick* stick = nullptr;
    glm::vec2 rest{0.0f};
};

TEST_F(MultiTouchTest, OneFingerWalksWhileAnotherLooksAndAThirdTaps) {
    StartLevel();
    const glm::vec3 start = Position();
    const glm::vec3 facing = Facing();
    scripted.TouchDown(11, rest);
    Tick();
    scripted.TouchMove(11, rest + glm::vec2(0.0f, 90.0f));
    scripted.TouchDown(12, LookPoint());
    Tick();
    for (int step = 1; step <= 20; ++step) {  // the look finger drags left while the stick is held
        scripted.TouchMove(12, LookPoint() - glm::vec2(12.0f * static_cast<float>(step), 0.0f));
        Tick();
    }
    EXPECT_GT(Walked(start), 0.5f) << "the stick walks while the other finger looks";
    EXPECT_GT(Turned(facing), 5.0f) << "the look turns while the stick is held";

    // A third finger taps the pause button while both others stay down.
    const glm::vec2 pause = CentreOf("PauseButton");
    TouchTap(13, pause);
    EXPECT_TRUE(Find("PauseMenu")->ActiveSelf()) << "the tap of a third finger is a click";
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    scripted.TouchUp(11, rest + glm::vec2(0.0f, 90.0f));
    scripted.TouchUp(12, LookPoint() - glm::vec2(240.0f, 0.0f));
    Tick();
    const glm::vec2 resume = CentreOf("ResumeButton");
    TouchTap(14, resume);
    ASSERT_EQ(engine::Time::TimeScale(), 1.0f);
    ExpectStill("all fingers up");
}

TEST_F(MultiTouchTest, AFingerThatSlidesOffTheScreenAndLiftsThereLetsGo) {
    StartLevel();
    scripted.TouchDown(21, rest);
    Tick();
    // Off the left edge (into and past the notch) and down past the bottom, lifted out there:
    // phones report such positions below 0 until the finger is up.
    for (int step = 1; step <= 10; ++step) {
        scripted.TouchMove(21, rest - glm::vec2(60.0f * static_cast<float>(step), 60.0f * static_cast<float>(step)));
        Tick();
    }
    const glm::vec2 outside = rest - glm::vec2(600.0f, 600.0f);
    ASSERT_LT(outside.x, 0.0f);
    ASSERT_LT(outside.y, 0.0f);
    scripted.TouchUp(21, outside);
    Tick(2);
    ExpectStill("after the finger left the screen");
    RunFor(3.0);
    EXPECT_NEAR(stick->background->WorldBounds().center().x, rest.x, 0.5f) << "the stick goes back to its rest";
    // And it works again.
    const glm::vec3 before = Position();
    TouchHold(22, rest, rest + glm::vec2(0.0f, 90.0f), 1.0);
    EXPECT_GT(Walked(before), 0.5f);
}

TEST_F(MultiTouchTest, TouchesTheSystemCancelsLeaveNothingHeld) {
    StartLevel();
    scripted.TouchDown(31, rest);
    Tick();
    scripted.TouchMove(31, rest + glm::vec2(0.0f, 90.0f));
    scripted.TouchDown(32, LookPoint());
    Tick();
    scripted.TouchMove(32, LookPoint() - glm::vec2(100.0f, 0.0f));
    Tick();
    // A call comes in: the system takes the focus and the fingers' ups never arrive. The
    // window lets go of everything then (GameWindow on focus loss), as here.
    input.ReleaseAll();
    Tick(2);
    ExpectStill("after the system cancelled both touches");
    // The same finger ids come back later as new touches and work.
    const glm::vec3 before = Position();
    TouchHold(31, rest, rest + glm::vec2(0.0f, 90.0f), 1.0);
    EXPECT_GT(Walked(before), 0.5f);
}

}  // namespace
