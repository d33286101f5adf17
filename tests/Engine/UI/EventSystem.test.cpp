#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/UI/Image.h"
#include "Engine/UI/PointerHandlers.h"
#include "UIFixture.h"

namespace engine::test {
namespace {

// Writes "<object>:<event>" for every pointer event it gets.
class PointerProbe final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IDragHandler,
                           public IPointerClickHandler {
public:
    explicit PointerProbe(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(PointerEventData& e) override { Record("down", e); }
    void OnPointerUp(PointerEventData& e) override { Record("up", e); }
    void OnDrag(PointerEventData& e) override { Record("drag", e); }
    void OnPointerClick(PointerEventData& e) override { Record("click", e); }
    PointerEventData last;
    // Runs after each event is recorded, with the event's name.
    std::function<void(const std::string&)> after;

private:
    void Record(const char* what, PointerEventData& e) {
        log_.push_back(gameObject().Name() + ":" + what);
        last = e;
        if (after) after(what);
    }
    std::vector<std::string>& log_;
};

class EventSystemTest : public UIFixture {
protected:
    // Two 200x200 images on a 1280x720 canvas: "Back" centred at (640, 360) and "Front",
    // created later (so drawn on top), overlapping its right half, centred at (740, 360).
    void SetUp() override {
        canvas = MakeCanvas();
        back = MakeElement(canvas, "Back", {0, 0}, {200, 200});
        back->AddComponent<Image>();
        back->AddComponent<PointerProbe>(log);
        front = MakeElement(canvas, "Front", {100, 0}, {200, 200});
        front->AddComponent<Image>();
        front->AddComponent<PointerProbe>(log);
        system = engine_->CreateGameObject("EventSystem")->AddComponent<EventSystem>();
        Tick();
    }
    GameObject* canvas = nullptr;
    GameObject* back = nullptr;
    GameObject* front = nullptr;
    EventSystem* system = nullptr;
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, ClickGoesToTheTopMostOfOverlappingElements) {
    Click({700, 360});  // inside both
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up", "Front:click"}));
    log.clear();
    Click({560, 360});  // only the back one
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"}));
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsOnTopWhateverTheCreationOrder) {
    GameObject* overlay = MakeCanvas("Overlay", 5);
    GameObject* cover = MakeElement(overlay, "Cover", {0, 0}, {1280, 720});
    cover->AddComponent<Image>();
    cover->AddComponent<PointerProbe>(log);
    canvas->GetComponent<Canvas>()->SetSortingOrder(10);
    Tick();
    Click({700, 360});
    EXPECT_EQ(log.front(), "Front:down");
}

TEST_F(EventSystemTest, DragAndUpStayWithThePressedElementAndClickNeedsTheSameElement) {
    Press({560, 360});
    Tick();
    MouseTo({800, 360});  // now over the front element only
    Tick();
    Release({800, 360});
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Back:drag", "Back:up"}));
    auto* probe = back->GetComponent<PointerProbe>();
    EXPECT_EQ(probe->last.position, glm::vec2(800, 360));
    EXPECT_EQ(probe->last.pressPosition, glm::vec2(560, 360));
    EXPECT_EQ(probe->last.pointerId, -1);
}

TEST_F(EventSystemTest, NonRaycastTargetImagesAreSkipped) {
    front->GetComponent<Image>()->SetRaycastTarget(false);
    Click({700, 360});
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"}));
}

TEST_F(EventSystemTest, InactiveElementsAndEmptySpaceGetNothing) {
    front->SetActive(false);
    Click({800, 360});  // where only the inactive one was
    Click({50, 50});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, RoutesNothingWhileDisabled) {
    system->SetEnabled(false);
    Click({700, 360});
    EXPECT_TRUE(log.empty());

    // A press that began while disabled does not turn into a click after re-enabling.
    Press({700, 360});
    Tick();
    system->SetEnabled(true);
    Release({700, 360});
    Tick();
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerUpTheHierarchy) {
    // A label over the front element without handlers of its own.
    GameObject* label = MakeElement(front, "Label", {0, 0}, {50, 50});
    label->AddComponent<Image>();
    Tick();
    Click({740, 360});
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up", "Front:click"}));
}

TEST_F(EventSystemTest, EachTouchIsRoutedToItsOwnElement) {
    scripted.TouchDown(3, {560, 360});
    scripted.TouchDown(4, {800, 360});
    Tick();
    scripted.TouchMove(3, {570, 370});
    Tick();
    scripted.TouchUp(4, {800, 360});
    scripted.TouchUp(3, {570, 370});
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Front:down", "Back:drag", "Back:up", "Back:click",
                                             "Front:up", "Front:click"}));
    EXPECT_EQ(front->GetComponent<PointerProbe>()->last.pointerId, 4);
    EXPECT_EQ(back->GetComponent<PointerProbe>()->last.delta, glm::vec2(0.0f)) << "no movement between move and up";
}

// A fast tap, or any tap at a low frame rate, brings its press and its release in one frame.
TEST_F(EventSystemTest, APressAndReleaseInOneFrameClickOnceWithMouseAndTouch) {
    Press({560, 360});
    Release({560, 360});
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"})) << "mouse";
    Tick(3);
    EXPECT_EQ(log.size(), 3u) << "once";

    log.clear();
    scripted.TouchDown(5, {560, 360});
    scripted.TouchUp(5, {560, 360});
    Tick(3);
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"})) << "touch";

    // Two quick taps by two fingers in one frame each click their own element.
    log.clear();
    scripted.TouchDown(6, {560, 360});
    scripted.TouchUp(6, {560, 360});
    scripted.TouchDown(7, {800, 360});
    scripted.TouchUp(7, {800, 360});
    Tick(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Back:click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Front:click"), 1);
}

TEST_F(EventSystemTest, AHandlerDestroyedMidPressGetsNoMoreEvents) {
    Press({560, 360});
    Tick();
    GameObject::Destroy(back);
    Tick();
    Release({560, 360});
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down"}));
}

TEST_F(EventSystemTest, AHandlerThatDisablesTheSystemEndsTheRoutingAtOnce) {
    // Finger 3 on the front element, finger 4 on the back one; the front element's handler
    // turns the system off (a menu button closing its menu) at the given event.
    struct Case {
        const char* event;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"down", {"Front:down"}},
        {"up", {"Front:down", "Back:down", "Front:up"}},
        {"click", {"Front:down", "Back:down", "Front:up", "Front:click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        log.clear();
        system->SetEnabled(true);
        front->GetComponent<PointerProbe>()->after = [&](const std::string& what) {
            if (what == c.event) system->SetEnabled(false);
        };
        scripted.TouchDown(3, {800, 360});
        scripted.TouchDown(4, {560, 360});
        Tick();
        scripted.TouchUp(3, {800, 360});
        scripted.TouchUp(4, {560, 360});
        Tick();
        EXPECT_EQ(log, c.expected);
        Tick();

        // Turned on again it starts from nothing: a new press clicks as usual.
        front->GetComponent<PointerProbe>()->after = nullptr;
        log.clear();
        system->SetEnabled(true);
        Click({560, 360});
        EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"}));
    }
}

}  // namespace
}  // namespace engine::test
