// The shipped scenes on the screens phones and tablets have: at each shape and density, every
// touch target is at least 48 density-independent pixels, lies inside the safe area (here with
// a 100-pixel notch on the left of the phones), and no target, text or picture is cut off by
// the screen's edge or overlaps another one.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Assets/Scripts/GameRegistration.h"
#include "Assets/Scripts/Joystick.h"
#include "Assets/Scripts/RunField.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "tests/Assets/MenuAndPlayer/MenuAndPlayerFixture.h"

namespace grell::testing {
namespace {

// One screen to test. Width and height are those of the final landscape position, also when
// `startsPortrait` is set.
struct Shape {
    const char* name;
    int width, height;
    float dpi;
    engine::ScreenInsets insets;
    bool startsPortrait = false;  // opened 90 degrees turned, then turned to landscape
};

constexpr float kMinTargetDp = 48.0f;

// A snapshot of one active rectangle. The bounds do not follow later layout changes, so the lists
// are built anew for each check.
struct Placed {
    std::string path;
    engine::Rect bounds;  // screen pixels, origin bottom left
    engine::GameObject* object;
    std::size_t order;  // drawing order within the scene's canvas (later is on top)
};

// Walks up from the object to its root and puts each name in front, giving for example
// "/PanelCanvas/WinPanel".
std::string PathOf(engine::GameObject& object) {
    std::string path;
    for (engine::Transform* t = &object.transform(); t; t = t->Parent()) path = "/" + t->gameObject().Name() + path;
    return path;
}

// Starts at the parent, so an object does not count as its own ancestor.
bool IsAncestor(engine::GameObject& maybeAncestor, engine::GameObject& object) {
    for (engine::Transform* t = object.transform().Parent(); t; t = t->Parent())
        if (&t->gameObject() == &maybeAncestor) return true;
    return false;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kSlack = 0.5f;  // shared edges are not overlaps
    // With a spanning 0 to 100, a neighbour starting at 99.8 passes because 99.8 is not below
    // 99.5, while one starting at 99 counts as an overlap.
    return a.x < b.xMax() - kSlack && b.x < a.xMax() - kSlack && a.y < b.yMax() - kSlack && b.y < a.yMax() - kSlack;
}

// Graphics that fill their parent (backgrounds, dimming panels) are meant to cover the others.
bool Fills(engine::GameObject& object) {
    // Goes by the anchors alone, so a graphic stretched over its parent with margins counts as
    // filling it too.
    auto* rect = object.GetComponent<engine::RectTransform>();
    return rect && rect->AnchorMin() == glm::vec2(0.0f) && rect->AnchorMax() == glm::vec2(1.0f);
}

class ScreenShapesTest : public MenuAndPlayerFixture, public ::testing::WithParamInterface<Shape> {
protected:
    // The screen's settings are static and outlive the test, so they are reset here, or the next
    // test would inherit this shape's density and notch.
    ~ScreenShapesTest() override {
        engine::Screen::SetDpi(0.0f);
        engine::Screen::SetSafeInsets({});
        engine::Screen::SetSize(1280, 720);
    }

    void Load(const std::string& scene, bool mobile) {
        // The scene names its component types as text, so the level's types have to be registered
        // before the loader meets them.
        RegisterLevelTypes();
        const Shape& s = GetParam();
        engine::Screen::SetDpi(s.dpi);
        engine::Screen::SetSafeInsets(s.insets);
        // Opens with the sides swapped, so a 2340x1080 shape starts as 1080x2340.
        if (s.startsPortrait)
            engine::Screen::SetSize(s.height, s.width);
        else
            engine::Screen::SetSize(s.width, s.height);
        SetMobile(mobile);
        StartSdk();
        engine::SceneFile::Install(*engine_);
        engine_->LoadSceneNow(scene);
        Tick(3);
        // The turn comes only after the scene has run for three frames, so a layout computed once
        // at start-up would still be the portrait one and fail the checks.
        if (s.startsPortrait) {
            engine::Screen::SetSize(s.width, s.height);  // the phone is turned: the layout follows
            Tick(2);
        }
    }

    void Click(const std::string& name) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->OnClick().Invoke();
    }

    // An enabled Image decides alone; the Text is consulted only when there is none. Anything with
    // an alpha of 0.01 or less counts as invisible, which leaves out graphics that are faded out
    // but still active.
    static bool Visible(engine::GameObject& object) {
        if (auto* image = object.GetComponent<engine::Image>(); image && image->IsActiveAndEnabled())
            return image->Color().a > 0.01f;
        if (auto* text = object.GetComponent<engine::Text>(); text && text->IsActiveAndEnabled())
            return !text->text().empty() && text->Color().a > 0.01f;
        return false;
    }

    // Checks what is on screen now; `when` names the moment in failures.
    void ExpectLayoutHolds(const std::string& when) {
        const Shape& s = GetParam();
        const float density = engine::Screen::DensityScale();
        const engine::ScreenInsets insets = engine::Screen::SafeInsets();
        const engine::Rect screen{0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
        // A left inset of 100 on a 2340-pixel screen leaves a safe area from x 100 to 2340, 2240
        // wide.
        const engine::Rect safe{static_cast<float>(insets.left), static_cast<float>(insets.bottom),
                                static_cast<float>(s.width - insets.left - insets.right),
                                static_cast<float>(s.height - insets.top - insets.bottom)};
        auto inside = [](const engine::Rect& outer, const engine::Rect& r) {
            constexpr float kSlack = 0.5f;
            return r.x >= outer.x - kSlack && r.y >= outer.y - kSlack && r.xMax() <= outer.xMax() + kSlack &&
                   r.yMax() <= outer.yMax() + kSlack;
        };

        std::vector<Placed> targets, shown, covers;
        std::size_t order = 0;
        for (engine::RectTransform* rect : engine_->FindObjectsOfType<engine::RectTransform>()) {
            engine::GameObject& object = rect->gameObject();
            if (!object.ActiveInHierarchy()) continue;
            // The counter advances only for active objects, in the sequence the search returns
            // them. The test for covered objects below reads that sequence as drawing order.
            const Placed placed{PathOf(object), rect->WorldBounds(), &object, order++};
            // A disabled button is not a target, but it can still be checked as a picture.
            // Joystick and RunField count by their presence alone.
            const bool target = (object.GetComponent<engine::Button>() &&
                                 object.GetComponent<engine::Button>()->IsActiveAndEnabled()) ||
                                object.GetComponent<Joystick>() || object.GetComponent<RunField>();
            auto* image = object.GetComponent<engine::Image>();
            // The order of the branches matters: a button that fills its parent is a target and
            // not a cover. A filling graphic that takes no touches lands in no list, since it
            // neither blocks nor needs to fit.
            if (target)
                targets.push_back(placed);
            else if (Visible(object) && Fills(object) && image && image->RaycastTarget())
                covers.push_back(placed);
            else if (Visible(object) && !Fills(object))
                shown.push_back(placed);
        }
        // A panel drawn over a target takes its touches: what lies under it is out of play.
        auto covered = [&covers](const Placed& p) {
            for (const Placed& c : covers)
                if (c.order > p.order && !IsAncestor(*c.object, *p.object) && Overlap(c.bounds, p.bounds)) return true;
            return false;
        };
        // Both lists are filtered only once they are complete, because a cover may be found after
        // the objects below it. A cover with order 7 removes a button with order 3 that it
        // overlaps, but not one with order 9.
        std::erase_if(targets, covered);
        std::erase_if(shown, covered);
        // With no targets the loops below would pass without checking anything.
        ASSERT_FALSE(targets.empty()) << when;
        for (const Placed& t : targets) {
            // The shorter side counts: 120x100 pixels at a density of 2.5 is 40 dp and fails.
            const float smallestDp = std::min(t.bounds.width, t.bounds.height) / density;
            EXPECT_GE(smallestDp, kMinTargetDp) << when << ": " << t.path << " is " << smallestDp << " dp";
            EXPECT_TRUE(inside(safe, t.bounds))
                << when << ": " << t.path << " leaves the safe area, at x " << t.bounds.x << ".." << t.bounds.xMax()
                << ", y " << t.bounds.y << ".." << t.bounds.yMax();
        }
        // A parent and its child overlap by design, such as a button and its label, so such pairs
        // are skipped.
        auto related = [](const Placed& a, const Placed& b) {
            return IsAncestor(*a.object, *b.object) || IsAncestor(*b.object, *a.object);
        };
        for (std::size_t i = 0; i < targets.size(); ++i)
            for (std::size_t j = i + 1; j < targets.size(); ++j) {
                if (related(targets[i], targets[j])) continue;
                EXPECT_FALSE(Overlap(targets[i].bounds, targets[j].bounds))
                    << when << ": " << targets[i].path << " and " << targets[j].path;
            }
        // Pictures and texts stay whole on screen; texts also keep clear of the targets (a
        // button may sit on a picture, not on words).
        for (const Placed& p : shown) {
            // Measured against the whole screen and not the safe area, so pictures and texts may
            // reach under the notch.
            EXPECT_TRUE(inside(screen, p.bounds)) << when << ": " << p.path << " is cut, at x " << p.bounds.x << ".."
                                                  << p.bounds.xMax() << ", y " << p.bounds.y << ".." << p.bounds.yMax();
            // Pictures are done here; only texts go on to be compared with the targets.
            if (!p.object->GetComponent<engine::Text>()) continue;
            for (const Placed& t : targets) {
                if (related(p, t)) continue;
                EXPECT_FALSE(Overlap(p.bounds, t.bounds)) << when << ": " << p.path << " and " << t.path;
            }
        }
    }
};

TEST_P(ScreenShapesTest, TheMenuHolds) {
    Load("Menu", true);
    ExpectLayoutHolds("menu");
    Click("NewGameButton");
    // Gives the menu time to finish loading, so the second check sees the layout with its start
    // button.
    RunFor(5.2);
    ExpectLayoutHolds("menu, loaded");
}

TEST_P(ScreenShapesTest, ThePrologueHolds) {
    Load("Prologue", true);
    // The slide show ends at about 24.5 s, so this leaves more than a second to spare.
    RunFor(26.0);  // every slide has faded in and the start button is up
    ExpectLayoutHolds("prologue, at its end");
}

TEST_P(ScreenShapesTest, TheLevelHoldsWithTouchControls) {
    Load("Gane", true);
    ExpectLayoutHolds("level, start panel");
    // The steps follow the game's own order, since each click needs a button that the step before
    // has brought up.
    Click("StartButton");
    RunFor(1.0);
    ExpectLayoutHolds("level, playing");
    Click("PauseButton");
    Tick();
    ExpectLayoutHolds("level, paused");
    Click("ResumeButton");
    Tick();
    // Found through its parent because the lookup by name skips inactive objects. The panel is
    // switched on directly, so the level need not be won to check its layout.
    engine::Transform* win = Find("PanelCanvas")->transform().Find("WinPanel");
    ASSERT_NE(win, nullptr);
    win->gameObject().SetActive(true);
    Tick();
    ExpectLayoutHolds("level, won");
}

const engine::ScreenInsets kLeftNotch{100, 0, 0, 0};

// The turned phone ends at the same size as Phone2340x1080, so a failure in it alone points to the
// change of orientation. Shape names become part of the test names and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapesTest,
                         ::testing::Values(Shape{"Phone2340x1080", 2340, 1080, 420.0f, kLeftNotch},
                                           Shape{"Phone2400x1080", 2400, 1080, 400.0f, kLeftNotch},
                                           Shape{"Tablet1920x1080", 1920, 1080, 220.0f, {}},
                                           Shape{"Tablet1280x800", 1280, 800, 150.0f, kLeftNotch},
                                           Shape{"Tablet2048x1536", 2048, 1536, 264.0f, kLeftNotch},
                                           Shape{"PhoneTurnedFromPortrait", 2340, 1080, 420.0f, kLeftNotch, true},
                                           Shape{"Desktop1280x720", 1280, 720, 96.0f, {}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace grell::testing
