/*
 * Runs an Animator through a small state machine defined in JSON and checks the current state and
 * the values it writes to an object and its child. Each test sets a bool or trigger, then advances
 * frames, because state changes are looked for after a tick and not straight after the set call.
 * Blends are checked partway, at their end and with time stopped.
 */
#include "Engine/UI/Animator.h"

#include <gtest/gtest.h>

#include "Engine/Core/Resources.h"
#include "Engine/Core/Time.h"
#include "UIFixture.h"

namespace engine::test {
namespace {

// Closed -> Open on the bool "Open" (and back on its absence); any state -> Shaken on the
// trigger "Shake", which shows the child "Glow".
constexpr const char* kController = R"({"$type": "AnimatorController",
    "parameters": [{"name": "Open", "type": "Bool"}, {"name": "Shake", "type": "Trigger"}],
    "defaultState": "Closed",
    "states": [
      {"name": "Closed", "duration": 0.5, "curves": [{"path": "", "property": "LocalPosition", "value": [0, 0, 0]}]},
      {"name": "Open", "duration": 1.0, "curves": [{"path": "", "property": "LocalPosition", "value": [10, 0, 0]},
                                                  {"path": "Glow", "property": "LocalScale", "value": [2, 2, 2]}]},
      {"name": "Shaken", "duration": 0, "curves": [{"path": "Glow", "property": "Active", "active": true}]}],
    "transitions": [
      {"from": "Closed", "to": "Open", "conditions": [{"parameter": "Open", "mode": "If"}]},
      {"from": "Open", "to": "Closed", "conditions": [{"parameter": "Open", "mode": "IfNot"}]},
      {"from": "Any", "to": "Shaken", "conditions": [{"parameter": "Shake", "mode": "If"}]}]})";

class AnimatorTest : public UIFixture {
protected:
    // The child has to be called Glow and sit under the door, because the curves address it by
    // that path. It starts inactive so that the Shaken state has a visible effect. The closing
    // tick lets the animator settle in its default state before a test begins.
    void SetUp() override {
        object = engine_->CreateGameObject("Door");
        glow = engine_->CreateGameObject("Glow");
        glow->transform().SetParent(&object->transform(), false);
        glow->SetActive(false);
        animator = object->AddComponent<Animator>();
        // The loader returns a general asset pointer; the cast gives null if the JSON did not
        // produce an AnimatorController.
        animator->SetController(
            std::dynamic_pointer_cast<AnimatorController>(Resources::ReadDataAsset(kController, "door")));
        Tick();
    }
    GameObject* object = nullptr;
    GameObject* glow = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, BoolMovesBetweenStatesOverTheirDuration) {
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
    animator->SetBool("Open", true);
    EXPECT_TRUE(animator->GetBool("Open"));
    Tick();
    // The new state's name is reported as soon as the transition starts, while the values are
    // still blending towards it.
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    RunFor(0.5);
    const float halfway = object->transform().LocalPosition().x;
    // Open takes 1.0 s to move x from 0 to 10, so about 5 is expected after half of it. The range
    // leaves room for the extra tick and for frame steps.
    EXPECT_GT(halfway, 4.0f);
    EXPECT_LT(halfway, 6.5f);
    // Brings the total to at least 1.1 s, past the duration, so the target must be reached exactly
    // and not just approached.
    RunFor(0.6);
    EXPECT_FLOAT_EQ(object->transform().LocalPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(glow->transform().LocalScale().x, 2.0f);

    animator->SetBool("Open", false);
    Tick();
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
    // Closed has its own duration of 0.5 s, so the way back is shorter than the way out.
    RunFor(0.6);
    EXPECT_FLOAT_EQ(object->transform().LocalPosition().x, 0.0f);
}

TEST_F(AnimatorTest, TriggerFiresOnceAndSetsTheChildActive) {
    animator->SetTrigger("Shake");
    Tick();
    EXPECT_EQ(animator->CurrentStateName(), "Shaken");
    // Shaken has duration 0, so its curve takes effect in the same tick that enters the state.
    EXPECT_TRUE(glow->ActiveSelf());
    Tick(3);
    EXPECT_EQ(animator->CurrentStateName(), "Shaken") << "a consumed trigger does not fire again";
    animator->SetTrigger("Shake");
    Tick();
    EXPECT_EQ(animator->CurrentStateName(), "Shaken") << "no transition from Any into the state itself";
}

TEST_F(AnimatorTest, FreezesWhileTheTimeScaleIsZero) {
    animator->SetBool("Open", true);
    // Starts the blend with one frame before time stops, so there is a movement in progress to
    // freeze.
    Tick();
    Time::SetTimeScale(0.0f);
    const float before = object->transform().LocalPosition().x;
    RunFor(1.0);
    EXPECT_FLOAT_EQ(object->transform().LocalPosition().x, before);
    // Proves that the freeze happened near the start; a blend that had already finished at 10
    // would also have stayed still.
    EXPECT_LT(before, 1.0f);
    // The blend picks up where it stopped, and 1.1 s covers its full 1.0 s.
    Time::SetTimeScale(1.0f);
    RunFor(1.1);
    EXPECT_FLOAT_EQ(object->transform().LocalPosition().x, 10.0f);
}

TEST_F(AnimatorTest, UnknownParametersAreReportedAndReadFalse) {
    // The name is misspelt on purpose. Setting it must not create a parameter, so the read that
    // follows still gives false, and the warning names the object by its path.
    animator->SetBool("Opne", true);
    EXPECT_FALSE(animator->GetBool("Opne"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator on '/Door': parameter 'Opne' does not exist."));
}

}  // namespace
}  // namespace engine::test
