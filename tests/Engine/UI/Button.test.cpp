/*
 * Drives a button built from scene text with simulated mouse input and checks what a click calls
 * and how the button tints its image. The scene wires two operations on a counter component to the
 * click, and the tests add a listener in code to compare the order. Mouse changes are followed by
 * ticks before their effect is read.
 */
#include "Engine/UI/Button.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneFile.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "UIFixture.h"

namespace engine::test {
namespace {

// Hit adds 1 and the scene passes 10 to Add, so the total shows which calls ran: 1 or 10 for just
// one of them, 11 for both once.
class ClickCounter final : public Component {
public:
    void Hit() { ++hits; }
    void Add(int amount) { hits += amount; }
    int hits = 0;
};

class ButtonTest : public UIFixture {
protected:
    void SetUp() override {
        // SetUp runs for each test, but the type registry is a shared instance. The static
        // initialiser makes the registration happen once per process, and it must come before the
        // scene text that names ClickCounter.
        static const bool registered = [] {
            TypeRegistry::Instance()
                .AddComponent<ClickCounter>("ClickCounter")
                .Operation("Hit", &ClickCounter::Hit)
                .Operation("Add", &ClickCounter::Add);
            return true;
        }();
        (void)registered;
        // The tests rely on this layout: (640, 360) hits the 200 x 80 button, while (100, 100) and
        // (10, 10) miss it.
        SceneFile::BuildFromText(*engine_, R"({"objects": [
            {"name": "Counter", "components": [{"type": "ClickCounter"}]},
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
             "children": [
               {"name": "Play", "components": [
                 {"type": "RectTransform", "sizeDelta": [200, 80], "anchoredPosition": [0, 0]},
                 {"type": "Image", "color": [0.2, 0.4, 0.6, 1]},
                 {"type": "Button", "onClick": [
                   {"target": "/Counter", "component": "ClickCounter", "operation": "Hit"},
                   {"target": "/Counter", "component": "ClickCounter", "operation": "Add", "argument": 10}]}]}]}]})",
                                 "buttons");
        Tick();
        counter = engine_->FindGameObject("Counter")->GetComponent<ClickCounter>();
        button = engine_->FindGameObject("Play")->GetComponent<Button>();
        image = engine_->FindGameObject("Play")->GetComponent<Image>();
    }
    ClickCounter* counter = nullptr;
    Button* button = nullptr;
    Image* image = nullptr;
};

TEST_F(ButtonTest, ClickRunsTheSceneCallsThenTheListeners) {
    std::vector<int> seen;
    // Records the total at the moment the listener runs. It would see 0 if it ran before the
    // scene's calls and 1 if it ran between them.
    engine::Connection listener = button->OnClick().AddListener([&] { seen.push_back(counter->hits); });
    Click({640, 360});
    EXPECT_EQ(counter->hits, 11);
    EXPECT_EQ(seen, std::vector<int>{11}) << "listeners run after the scene's calls";
}

TEST_F(ButtonTest, ReleasingElsewhereOrANonInteractableButtonDoesNothing) {
    int listened = 0;
    engine::Connection listener = button->OnClick().AddListener([&] { ++listened; });
    // Press and release get a tick each, so the button sees them in separate frames. Only the
    // release is off the button, which must cancel the click.
    Press({640, 360});
    Tick();
    Release({100, 100});
    Tick();
    // From here the click is a complete one on the button, so being non-interactable is the only
    // thing that stops it. The zero counts below cover both attempts.
    button->SetInteractable(false);
    Click({640, 360});
    EXPECT_EQ(counter->hits, 0);
    EXPECT_EQ(listened, 0);
    EXPECT_EQ(image->Tint(), Button::kDisabledColor);
}

TEST_F(ButtonTest, TintsItsImageForHoverAndPressWithoutChangingItsColour) {
    MouseTo({640, 360});
    Tick();
    EXPECT_EQ(image->Tint(), Button::kHighlightedColor);
    Press({640, 360});
    Tick();
    EXPECT_EQ(image->Tint(), Button::kPressedColor);
    // The tint is kept apart from the image's own colour, so the scene's value survives every
    // change of button state.
    EXPECT_EQ(image->Color(), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    const auto& frame = backend_->LastFrame();
    ASSERT_EQ(frame.size(), 1u);
    // Red is multiplied by the pressed tint when drawn: 0.2 * 0.78 = 0.156.
    EXPECT_NEAR(frame[0].fillColor.r, 0.2f * 0.78f, 1e-5f) << "the drawn colour carries the tint";
    Release({640, 360});
    // The pointer has to leave as well, because a released button that is still under it would
    // count as hovered.
    MouseTo({10, 10});
    Tick();
    EXPECT_EQ(image->Tint(), Button::kNormalColor);
}

}  // namespace
}  // namespace engine::test
