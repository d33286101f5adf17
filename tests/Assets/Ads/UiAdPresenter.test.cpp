#include "Packages/Mediation/UiAdPresenter.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Assets/AdController.h"
#include "Assets/AdSettings.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Resources.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/NullUIBackend.h"
#include "Engine/UI/UISubsystem.h"
#include "tests/Assets/Ads/AdsFixture.h"

namespace grell::testing {
namespace {

struct LayoutCase {
    lumen::AdFormat format;
    lumen::AdViewPosition position;
    float width, height;
    engine::Rect expected;
};

class UiAdPresenterLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(UiAdPresenterLayout, PlacesAdViews) {
    const LayoutCase& c = GetParam();
    EXPECT_EQ(lumen::UiAdPresenter::AdViewRect(c.format, c.position, c.width, c.height), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Views, UiAdPresenterLayout,
    ::testing::Values(
        // 720 pixels high: twice the 360-pixel reference.
        LayoutCase{lumen::AdFormat::Banner, lumen::AdViewPosition::TopCenter, 1280, 720, {320, 0, 640, 100}},
        LayoutCase{lumen::AdFormat::MRec, lumen::AdViewPosition::BottomCenter, 1280, 720, {340, 220, 600, 500}},
        // A screen narrower than the banner: it fills the width and keeps to the screen.
        LayoutCase{lumen::AdFormat::Banner, lumen::AdViewPosition::TopCenter, 300, 200, {0, 0, 300, 50}},
        LayoutCase{lumen::AdFormat::MRec, lumen::AdViewPosition::BottomCenter, 300, 200, {0, 0, 300, 200}}));

class UiAdPresenterTest : public AdsFixture {
protected:
    UiAdPresenterTest() {
        engine::Screen::SetSize(1280, 720);
        auto backend = std::make_unique<engine::NullUIBackend>();
        backend_ = backend.get();
        ui_ = std::make_unique<engine::UISubsystem>(std::move(backend));
        engine_->AddSubsystem(ui_.get());
        auto presenter = std::make_unique<lumen::UiAdPresenter>([this](bool focus) { engine_->NotifyFocus(focus); });
        presenter_ = presenter.get();
        InstallLumen("AlwaysFills", std::move(presenter));
    }
    ~UiAdPresenterTest() override {
        if (engine_) engine_->RemoveSubsystem(ui_.get());
    }

    bool Drawn(const engine::Rect& rect) const {
        const auto& frame = backend_->LastFrame();
        return std::any_of(frame.begin(), frame.end(), [&](const engine::UIDrawCommand& c) { return c.rect == rect; });
    }

    // A tap with the first touch; the GUI pointer is y-down, input is y-up.
    void Tap(const engine::Rect& rect) {
        const glm::vec2 at{rect.center().x, 720.0f - rect.center().y};
        TouchTap(1, at, 2);
    }

    engine::NullUIBackend* backend_ = nullptr;
    std::unique_ptr<engine::UISubsystem> ui_;
    lumen::UiAdPresenter* presenter_ = nullptr;
};

TEST_F(UiAdPresenterTest, FullscreenAdHoldsTheFocusUntilItsCloseButtonIsTapped) {
    AdController* controller = MakeController();
    RunFor(1.5);
    controller->ShowInterstitial();
    EXPECT_FALSE(engine_->HasFocus());
    Tick();
    EXPECT_TRUE(Drawn({0, 0, 1280, 720}));
    const engine::Rect close = lumen::UiAdPresenter::CloseButtonRect(1280, 720);
    EXPECT_TRUE(Drawn(close));

    Tap(close);
    EXPECT_TRUE(engine_->HasFocus());
    EXPECT_FALSE(presenter_->Fullscreen().has_value());
    RunFor(0.1);
    EXPECT_EQ(LogCount("Interstitial dismissed"), 1u);
}

// The screens phones, tablets and desktops have, as ScreenShapesTest knows them.
struct AdScreen {
    const char* name;
    int width, height;
    float dpi;
    engine::ScreenInsets insets;
};

class UiAdPresenterScreens : public UiAdPresenterTest, public ::testing::WithParamInterface<AdScreen> {
protected:
    ~UiAdPresenterScreens() override {
        engine::Screen::SetDpi(0.0f);
        engine::Screen::SetSafeInsets({});
        engine::Screen::SetSize(1280, 720);
    }

    // The close mark as the presenter drew it in the last pass: its button rectangle is what
    // takes the press.
    std::optional<engine::Rect> DrawnCloseMark() const {
        std::optional<engine::Rect> found;
        for (const engine::UIDrawCommand& c : backend_->LastFrame())
            if (c.kind == engine::UIDrawKind::Button && c.text == "X") found = c.rect;
        return found;
    }
};

// A finger has to hit the close mark: it is at least 48 dp on each side (1 dp = 1/160 inch)
// and lies where no notch or rounded corner hides it; a tap near its corner closes the ad.
TEST_P(UiAdPresenterScreens, TheCloseMarkIsAFingerSizedTargetInsideTheSafeArea) {
    const AdScreen& s = GetParam();
    engine::Screen::SetSize(s.width, s.height);
    engine::Screen::SetDpi(s.dpi);
    engine::Screen::SetSafeInsets(s.insets);
    AdController* controller = MakeController();
    RunFor(1.5);
    controller->ShowInterstitial();
    Tick();
    ASSERT_TRUE(presenter_->Fullscreen().has_value());
    const std::optional<engine::Rect> close = DrawnCloseMark();
    ASSERT_TRUE(close.has_value());

    const float pixelsPerDp = s.dpi / 160.0f;
    EXPECT_GE(close->width / pixelsPerDp, 48.0f) << "at x " << close->x << ", " << close->width << " px wide";
    EXPECT_GE(close->height / pixelsPerDp, 48.0f) << close->height << " px high";
    // GUI pixels: origin top left, y down.
    const float safeLeft = static_cast<float>(s.insets.left), safeTop = static_cast<float>(s.insets.top);
    const float safeRight = static_cast<float>(s.width - s.insets.right);
    const float safeBottom = static_cast<float>(s.height - s.insets.bottom);
    EXPECT_GE(close->x, safeLeft);
    EXPECT_GE(close->y, safeTop);
    EXPECT_LE(close->xMax(), safeRight) << "the close mark reaches x " << close->xMax();
    EXPECT_LE(close->yMax(), safeBottom);

    // Two pixels in from its lower left corner (input is y up).
    const glm::vec2 at{close->x + 2.0f, static_cast<float>(s.height) - (close->yMax() - 2.0f)};
    TouchTap(1, at, 2);
    EXPECT_FALSE(presenter_->Fullscreen().has_value());
    EXPECT_TRUE(engine_->HasFocus());
    RunFor(0.1);
    EXPECT_EQ(LogCount("Interstitial dismissed"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, UiAdPresenterScreens,
    ::testing::Values(AdScreen{"Phone2340x1080NotchLeft", 2340, 1080, 420.0f, {100, 0, 0, 0}},
                      // The same phone turned the other way round: its notch is on the close mark's side.
                      AdScreen{"Phone2340x1080NotchRight", 2340, 1080, 420.0f, {0, 0, 100, 0}},
                      AdScreen{"Tablet2048x1536", 2048, 1536, 264.0f, {}},
                      AdScreen{"Desktop1280x720", 1280, 720, 96.0f, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct CursorCase {
    const char* name;
    bool visible;
    engine::CursorLockMode lock;
    // What the game asks for while the ad shows (a win panel frees the cursor), if anything.
    std::optional<std::pair<bool, engine::CursorLockMode>> meanwhile;
    bool visibleAfter;
    engine::CursorLockMode lockAfter;
};

class UiAdPresenterCursor : public UiAdPresenterTest, public ::testing::WithParamInterface<CursorCase> {};

// The close mark is clicked with the mouse, so the cursor must be free and shown over the
// ad; afterwards the window applies what the game asked for, before or during the ad.
TEST_P(UiAdPresenterCursor, FreesAndShowsTheCursorWhileAFullscreenAdShowsAndGivesTheGamesStateBack) {
    const CursorCase& c = GetParam();
    using engine::CursorLockMode;
    AdController* controller = MakeController();
    RunFor(1.5);
    engine::Cursor::SetVisible(c.visible);
    engine::Cursor::SetLockState(c.lock);
    Tick();
    EXPECT_EQ(input.AppliedCursorVisible(), c.visible);
    EXPECT_EQ(input.AppliedCursorLock(), c.lock);

    controller->ShowInterstitial();
    Tick();
    ASSERT_TRUE(presenter_->Fullscreen().has_value());
    EXPECT_TRUE(input.AppliedCursorVisible());
    EXPECT_EQ(input.AppliedCursorLock(), CursorLockMode::None);
    if (c.meanwhile) {
        engine::Cursor::SetVisible(c.meanwhile->first);
        engine::Cursor::SetLockState(c.meanwhile->second);
        Tick();
        EXPECT_TRUE(input.AppliedCursorVisible()) << "the ad still holds the cursor";
        EXPECT_EQ(input.AppliedCursorLock(), CursorLockMode::None);
    }

    Tap(lumen::UiAdPresenter::CloseButtonRect(1280, 720));
    EXPECT_FALSE(presenter_->Fullscreen().has_value());
    EXPECT_EQ(input.AppliedCursorVisible(), c.visibleAfter);
    EXPECT_EQ(input.AppliedCursorLock(), c.lockAfter);
}

INSTANTIATE_TEST_SUITE_P(States, UiAdPresenterCursor,
                         ::testing::Values(CursorCase{"LockedInTheLevel", false, engine::CursorLockMode::Locked,
                                                      std::nullopt, false, engine::CursorLockMode::Locked},
                                           CursorCase{"FreeInAMenu", true, engine::CursorLockMode::None, std::nullopt,
                                                      true, engine::CursorLockMode::None},
                                           CursorCase{"FreedByTheWinPanelDuringTheAd", false,
                                                      engine::CursorLockMode::Locked,
                                                      std::make_pair(true, engine::CursorLockMode::None), true,
                                                      engine::CursorLockMode::None}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(UiAdPresenterTest, BannerAtTopCentreAndMRecAtBottomCentre) {
    AdController* controller = MakeController();
    RunFor(1.5);
    controller->showbanner();
    controller->showmrec();
    Tick();
    EXPECT_TRUE(
        Drawn(lumen::UiAdPresenter::AdViewRect(lumen::AdFormat::Banner, lumen::AdViewPosition::TopCenter, 1280, 720)));
    EXPECT_TRUE(
        Drawn(lumen::UiAdPresenter::AdViewRect(lumen::AdFormat::MRec, lumen::AdViewPosition::BottomCenter, 1280, 720)));
    EXPECT_TRUE(engine_->HasFocus());

    Tap(lumen::UiAdPresenter::AdViewRect(lumen::AdFormat::Banner, lumen::AdViewPosition::TopCenter, 1280, 720));
    RunFor(0.1);
    EXPECT_EQ(LogCount("Banner ad clicked"), 1u);
}

}  // namespace
}  // namespace grell::testing
