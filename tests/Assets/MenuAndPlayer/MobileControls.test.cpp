/*
 * Drives the on-screen stick and the run zone with hand-made pointer events and checks both the
 * controls and the player they steer. Start builds a mobile scene whose player refers to the two
 * controls by path, and records every value the stick sends from then on. The tests call the
 * pointer handlers directly, without going through the UI's hit testing, then tick the engine so
 * that fading and player movement can follow. Stick values are offsets from the stick's centre
 * divided by half its size, limited to length one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Assets/Scripts/Joystick.h"
#include "Assets/Scripts/PlayerController.h"
#include "Assets/Scripts/RunField.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Outline.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "tests/Assets/MenuAndPlayer/MenuAndPlayerFixture.h"
#include "tests/Assets/MenuAndPlayer/PlayerScene.h"

namespace {

// A 1280x720 canvas (one unit per pixel) with the stick area on the left half (the stick,
// 200x200, rests centred at (200, 200)) and the run zone, 200x200 around (1100, 200).
constexpr const char* kControls = R"(,
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "StickArea", "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
       {"type": "Image", "color": [1, 1, 1, 0]},
       {"type": "Joystick", "joystick": "/Canvas/StickArea/Stick", "handle": "/Canvas/StickArea/Stick/Knob"}],
     "children": [{"name": "Stick", "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [200, 200],
          "sizeDelta": [200, 200]},
         {"type": "Image"}],
       "children": [{"name": "Knob", "components": [{"type": "RectTransform", "sizeDelta": [80, 80]}, {"type": "Image"}]}]}]},
    {"name": "RunZone", "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [1100, 200],
        "sizeDelta": [200, 200]},
       {"type": "Image"}, {"type": "Outline"}, {"type": "RunField"}]}]})";

// The press position equals the current one, even for events used as drags, so a drag made here
// does not carry the point where the finger first went down.
engine::PointerEventData At(glm::vec2 position) {
    engine::PointerEventData data;
    data.position = position;
    data.pressPosition = position;
    return data;
}

class MobileControlsTest : public grell::testing::MenuAndPlayerFixture {
protected:
    // The device kind has to be set before the SDK starts, and the listener is added only after
    // the scene has settled, so `sent` holds nothing from start-up. `playerFields` is appended to
    // existing fields and must begin with a comma.
    void Start(const std::string& playerFields = "") {
        SetMobile(true);
        StartSdk();
        Build(grell::testing::PlayerScene(
            "Wood", R"(, "movementJoystick": "/Canvas/StickArea", "runField": "/Canvas/RunZone")" + playerFields,
            kControls));
        Tick(10);
        player = Find("Player")->GetComponent<PlayerController>();
        stick = Find("StickArea")->GetComponent<Joystick>();
        run = Find("RunZone")->GetComponent<RunField>();
        sentListener = stick->OnJoystickDragged.AddListener([this](glm::vec2 v) { sent.push_back(v); });
    }
    glm::vec2 StickCentre() { return glm::vec2(Find("Stick")->GetComponent<engine::RectTransform>()->Position()); }
    float StickAlpha() { return Find("Stick")->GetComponent<engine::Image>()->Color().a; }
    glm::vec2 Knob() { return Find("Knob")->GetComponent<engine::RectTransform>()->AnchoredPosition(); }

    // These point into the scene made by Start and are valid only as long as its objects live.
    PlayerController* player = nullptr;
    Joystick* stick = nullptr;
    RunField* run = nullptr;
    std::vector<glm::vec2> sent;
    // Kept as a member beside `sent`, because the listener captures this fixture and writes to
    // that vector.
    engine::Connection sentListener;
};

TEST_F(MobileControlsTest, PressingMovesTheStickUnderTheFingerAndShowsIt) {
    Start();
    EXPECT_FLOAT_EQ(StickAlpha(), 0.0f) << "a fading stick starts hidden";
    EXPECT_FLOAT_EQ(StickCentre().x, 200.0f);
    EXPECT_FLOAT_EQ(StickCentre().y, 200.0f);
    // The rest position is the stick's anchored position, from its bottom-left anchors.
    EXPECT_FLOAT_EQ(stick->StartJostick.x, 200.0f);
    EXPECT_FLOAT_EQ(stick->StartJostick.y, 200.0f);
    auto press = At({300.0f, 250.0f});
    stick->OnPointerDown(press);
    EXPECT_FLOAT_EQ(StickCentre().x, 300.0f);
    EXPECT_FLOAT_EQ(StickCentre().y, 250.0f);
    EXPECT_FLOAT_EQ(StickAlpha(), 1.0f);
    // An assertion that ends the test, since the next line reads the first element.
    ASSERT_EQ(sent.size(), 1u) << "pressing runs the drag handler";
    // The stick has just been centred under the finger, so the offset, and with it the value, is
    // zero.
    EXPECT_FLOAT_EQ(sent[0].x, 0.0f);
}

// One drag and the stick value it should give, with y pointing up in both.
struct DragCase {
    glm::vec2 offset;  // from the stick centre, pixels (the stick is 200x200)
    glm::vec2 input;
};

class JoystickDragTest : public MobileControlsTest, public ::testing::WithParamInterface<DragCase> {};

// For an offset of (100, 100) the half size of 100 gives (1, 1), whose length of 1.414 is cut to
// one: (0.7071, 0.7071). The knob then sits at 70.71 on each axis, so it stays within the stick's
// radius.
TEST_P(JoystickDragTest, DragMapsToAStickValueOfAtMostLengthOne) {
    Start();
    auto press = At({300.0f, 250.0f});
    stick->OnPointerDown(press);
    auto drag = At(glm::vec2(300.0f, 250.0f) + GetParam().offset);
    stick->OnDrag(drag);
    EXPECT_NEAR(stick->InputV.x, GetParam().input.x, 1e-4f);
    EXPECT_NEAR(stick->InputV.y, GetParam().input.y, 1e-4f);
    EXPECT_NEAR(sent.back().x, GetParam().input.x, 1e-4f);
    EXPECT_NEAR(Knob().x, GetParam().input.x * 100.0f, 1e-2f);
    EXPECT_NEAR(Knob().y, GetParam().input.y * 100.0f, 1e-2f);
}

// The rows cover offsets inside the radius, exactly on it and beyond it. (-30, 40) has length 50
// and must stay (-0.3, 0.4): short drags are not stretched to full length.
INSTANTIATE_TEST_SUITE_P(Offsets, JoystickDragTest,
                         ::testing::Values(DragCase{{50.0f, 0.0f}, {0.5f, 0.0f}},
                                           DragCase{{0.0f, -100.0f}, {0.0f, -1.0f}},
                                           DragCase{{300.0f, 0.0f}, {1.0f, 0.0f}},
                                           DragCase{{100.0f, 100.0f}, {0.70710678f, 0.70710678f}},
                                           DragCase{{-30.0f, 40.0f}, {-0.3f, 0.4f}}));

TEST_F(MobileControlsTest, ReleaseSendsZeroFadesOutThenReturnsToRest) {
    Start();
    auto press = At({300.0f, 250.0f});
    stick->OnPointerDown(press);
    auto drag = At({350.0f, 250.0f});
    stick->OnDrag(drag);
    stick->OnPointerUp(drag);
    EXPECT_EQ(sent.back(), glm::vec2(0.0f));
    EXPECT_EQ(Knob(), glm::vec2(0.0f));
    // A few frames only, to catch the fade half way: no longer opaque, not yet hidden.
    Tick(6);
    EXPECT_LT(StickAlpha(), 1.0f);
    EXPECT_GT(StickAlpha(), 0.01f);
    EXPECT_FLOAT_EQ(StickCentre().x, 300.0f) << "the stick stays while it fades";
    RunFor(3.0);
    EXPECT_LE(StickAlpha(), 0.01f);
    // The return to rest comes after the fade, so the stick is not seen jumping back.
    EXPECT_FLOAT_EQ(StickCentre().x, 200.0f);
    EXPECT_FLOAT_EQ(StickCentre().y, 200.0f);
}

TEST_F(MobileControlsTest, AFixedStickStaysAndANonFadingOneReturnsAtOnce) {
    Start();
    stick->SetFixedJoystickState(true);
    stick->SetFadingJoystickState(false);
    // Turning fading off shows the stick at once, without a press or a tick.
    EXPECT_FLOAT_EQ(StickAlpha(), 1.0f);
    auto press = At({300.0f, 200.0f});
    stick->OnPointerDown(press);
    EXPECT_FLOAT_EQ(StickCentre().x, 200.0f);
    // The press is 100 to the right of the resting centre at (200, 200), which is the full half
    // size, so the value is 1.
    EXPECT_NEAR(stick->InputV.x, 1.0f, 1e-4f) << "measured from where the fixed stick is";
    stick->SetFixedJoystickState(false);
    stick->OnPointerDown(press);
    stick->OnPointerUp(press);
    // One tick is enough here, whereas a fading stick would still be at the press position.
    Tick();
    EXPECT_FLOAT_EQ(StickCentre().x, 200.0f);
    EXPECT_FLOAT_EQ(StickAlpha(), 1.0f);
}

TEST_F(MobileControlsTest, TheStickMovesThePlayerAndReleasingStopsItAtOnce) {
    Start();
    auto press = At({300.0f, 250.0f});
    stick->OnPointerDown(press);
    // 100 straight up from the press is full deflection, which the player turns into walking speed
    // along z.
    auto drag = At({300.0f, 350.0f});
    stick->OnDrag(drag);
    Tick(6);
    EXPECT_NEAR(player->rb->Velocity().z, 5.0f, 0.5f);
    stick->OnPointerUp(drag);
    Tick(2);
    EXPECT_NEAR(player->rb->Velocity().z, 0.0f, 0.05f);
    EXPECT_NEAR(player->rb->Velocity().x, 0.0f, 0.05f);
}

// The stick is never touched, so the forward speed of 10 comes from the zone alone.
TEST_F(MobileControlsTest, TheRunZoneRunsStraightAheadEvenWithTheStickCentred) {
    Start(R"(, "canRun": true)");
    auto inside = At({1120.0f, 180.0f});
    run->OnPointerDown(inside);
    EXPECT_TRUE(run->InRunField());
    Tick(6);
    EXPECT_TRUE(player->isRunning);
    EXPECT_NEAR(player->rb->Velocity().z, 10.0f, 1.0f);
    EXPECT_NEAR(player->rb->Velocity().x, 0.0f, 0.05f);
}

// The same press as in the test above, but with `canRun` left out of the player's fields: the zone
// neither runs nor walks the player.
TEST_F(MobileControlsTest, TheRunZoneDoesNothingWithoutCanRun) {
    Start();
    auto inside = At({1120.0f, 180.0f});
    run->OnPointerDown(inside);
    Tick(6);
    EXPECT_FALSE(player->isRunning);
    EXPECT_NEAR(player->rb->Velocity().z, 0.0f, 0.05f);
}

TEST_F(MobileControlsTest, TheRunZoneTracksThePointerAndItsOutline) {
    Start();
    auto* outline = Find("RunZone")->GetComponent<engine::Outline>();
    // The zone is 200 wide around (1100, 200), so it spans x 1000 to 1200 and y 100 to 300. The
    // first point lies in it; the second is 50 past its right edge.
    auto inside = At({1120.0f, 180.0f});
    auto outside = At({1250.0f, 180.0f});
    run->OnPointerDown(inside);
    EXPECT_TRUE(run->InRunField());
    EXPECT_TRUE(outline->Enabled());
    run->OnDrag(outside);
    EXPECT_FALSE(run->InRunField());
    EXPECT_FALSE(outline->Enabled());
    run->OnDrag(inside);
    EXPECT_TRUE(run->InRunField());
    run->OnPointerUp(inside);
    EXPECT_FALSE(run->InRunField());
    EXPECT_FALSE(outline->Enabled());

    // Pressed again because the release above already ended the run; otherwise disabling would
    // have nothing to stop.
    run->OnPointerDown(inside);
    run->SetEnabled(false);
    EXPECT_FALSE(run->InRunField()) << "disabling the zone stops the run";
    EXPECT_FALSE(outline->Enabled());
}

}  // namespace
