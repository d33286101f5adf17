#include "Packages/Mediation/UiAdPresenter.h"

#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Assets/AdController.h"
#include "Assets/AdSettings.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Resources.h"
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
        scripted.TouchDown(1, at);
        Tick();
        scripted.TouchUp(1, at);
        Tick(2);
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

TEST_F(UiAdPresenterTest, BannerAtTopCentreAndMRecAtBottomCentre) {
    AdController* controller = MakeController();
    RunFor(1.5);
    controller->showbanner();
    controller->showmrec();
    Tick();
    EXPECT_TRUE(Drawn(lumen::UiAdPresenter::AdViewRect(lumen::AdFormat::Banner, lumen::AdViewPosition::TopCenter, 1280, 720)));
    EXPECT_TRUE(Drawn(lumen::UiAdPresenter::AdViewRect(lumen::AdFormat::MRec, lumen::AdViewPosition::BottomCenter, 1280, 720)));
    EXPECT_TRUE(engine_->HasFocus());

    Tap(lumen::UiAdPresenter::AdViewRect(lumen::AdFormat::Banner, lumen::AdViewPosition::TopCenter, 1280, 720));
    RunFor(0.1);
    EXPECT_EQ(LogCount("Banner ad clicked"), 1u);
}

}  // namespace
}  // namespace grell::testing
