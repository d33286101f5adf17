// The overlay drawn by the ImGui backend into an offscreen GL window, inside the editor: the
// interstitial pop-up in the middle and the countdown notification in the lower right, drawn
// last. The picture is saved as grell-overlay-tests/Overlay.png under the temp folder.
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/ImageData.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/UI/ImGuiBackend.h"
#include "Engine/UI/RegisterUITypes.h"
#include "Engine/UI/UISubsystem.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"
#include "Runtime/Modules/Core/CoreModulesTypes.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"
#include "Runtime/OverlayService/OverlayModules/CountdownInterstitial.h"
#include "Runtime/OverlayService/OverlayModules/PopupInterstitial.h"
#include "Runtime/OverlayService/OverlayVariants/OverlayMinimal.h"
#include "tests/Runtime/OverlayService/OverlayFixture.h"
#include "tests/Runtime/Support/EditorScope.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/ImGuiCapture.h"

namespace grell::test {
namespace {

using namespace dorvane::VantorGames;
using grell::testing::ClearScreen;
using grell::testing::DistinctColours;
using grell::testing::OffscreenGl;

constexpr int kWidth = 540, kHeight = 960;  // half the reference screen: scale 0.5

// Plain average of the three channels, from 0 to 255, with no weighting by colour. The bytes are
// widened to int before they are added, so the sum cannot overflow.
float Luminance(const engine::ImageData& image, int x, int y) {
    const glm::u8vec4 p = image.At(x, y);
    return static_cast<float>(p.r + p.g + p.b) / 3.0f;
}

class OverlayScreenshot : public grell::testing::EngineFixture {
protected:
    void SetUp() override {
        engine::WindowSettings window;
        window.width = kWidth;
        window.height = kHeight;
        window.resizable = false;
        window.title = "overlay tests";
        gl = &OffscreenGl::Shared(window);
        // Skipping here also skips the test body, but TearDown still runs, which is why it checks
        // ui before using it.
        if (!gl->Ready()) GTEST_SKIP() << "no offscreen GL context: " << gl->error;
        RegisterOverlayTypes();
    }
    // The overlay goes first, while the services and the UI it works with are still there. The
    // engine has only plain pointers to the subsystems, so they are taken out of it before it is
    // destroyed, and ui follows last.
    void TearDown() override {
        overlay.reset();
        if (ui) engine_->RemoveSubsystem(ui.get());
        engine_->RemoveSubsystem(&clear);
        engine_.reset();
        ui.reset();  // ImGui's GL objects go while the context is still there
    }

    OffscreenGl* gl = nullptr;
    // Stands for the game's 3D image under the overlay.
    ClearScreen clear{kWidth, kHeight, {0.35f, 0.45f, 0.55f, 1.0f}};
    std::unique_ptr<engine::UISubsystem> ui;
    std::unique_ptr<OverlayService::OverlayMinimal> overlay;
};

TEST_F(OverlayScreenshot, CountdownInTheLowerRightAboveTheInterstitialPopup) {
    EditorScope editor;
    // Layout is computed from this size, so it must match the window; otherwise the rects would
    // not point at the right pixels of the picture.
    engine::Screen::SetSize(kWidth, kHeight);
    std::string error;
    auto backend = grell::testing::MakeImGuiBackend(*gl, error);
    ASSERT_TRUE(backend) << error;
    ui = std::make_unique<engine::UISubsystem>(std::move(backend));
    // Added before the UI, so the background colour is laid down first and the overlay is drawn
    // over it.
    engine_->AddSubsystem(&clear);
    engine_->AddSubsystem(ui.get());

    const auto aggregator = std::make_shared<CoreModules::EventAggregator>();
    const auto assets = engine::Resources::Load<CoreModules::RuntimeAssets>("VantorSDK/RuntimeAssets");
    // Stops the test here if the asset is not found, before the overlay is built with a null
    // pointer.
    ASSERT_NE(assets, nullptr);
    overlay =
        std::make_unique<OverlayService::OverlayMinimal>(aggregator, std::make_shared<CoreModules::EventDispatcher>(),
                                                         assets, std::make_shared<CoreModules::RuntimeSettings>());
    // Comes before the ad events so that the modules have their texts when they are first shown.
    aggregator->Publish(CoreModules::LanguageMasterEvent(Interfaces::LanguageType::English));
    aggregator->Publish(CoreModules::AdsMasterEvent::invokeInterstitial);
    aggregator->Publish(CoreModules::AdsMasterEvent::InvokeCountdown(3, 2));
    Tick(3);  // the first frame asks for the font sizes, the next one rasterises them

    const engine::ImageData image = grell::testing::ReadBackWindow(kWidth, kHeight);
    const auto dir = std::filesystem::temp_directory_path() / "grell-overlay-tests";
    std::filesystem::create_directories(dir);
    // Written before the checks on the pixels, so the picture is there to look at when one of them
    // fails.
    EXPECT_TRUE(engine::WritePng(image, (dir / "Overlay.png").string()));

    const auto countdown = overlay->Container().Resolve<OverlayService::CountdownInterstitial>();
    const auto popup = overlay->Container().Resolve<OverlayService::PopupInterstitial>();
    const engine::Rect notification = countdown->notificationRect;
    // At scale 0.5 the size is 400 x 100, so x = 540 - 400 = 140 and y = 960 - 100 - 100 = 760.
    EXPECT_EQ(notification, engine::Rect(140, 760, 400, 100)) << "flush right, one base height above the bottom";

    // The scene shows where nothing is drawn; the dark panels stand out from it.
    const float scene = Luminance(image, 10, 10);
    // The clear colour is about 89, 115 and 140 in 8-bit values, an average near 115. The bounds
    // of 90 and 50 leave a wide gap between scene and panels, so small differences in blending do
    // not matter.
    EXPECT_GT(scene, 90.0f);
    // Three pixels in from the corner is past the panel's edge but still in its margin, so the
    // sample takes the panel's own colour.
    EXPECT_LT(Luminance(image, static_cast<int>(notification.x) + 3, static_cast<int>(notification.y) + 3), 50.0f);
    EXPECT_LT(Luminance(image, static_cast<int>(popup->messageRect.x) + 3, static_cast<int>(popup->messageRect.y) + 3),
              50.0f);
    // A plain panel has hardly more than one colour, while the smoothed edges of letters add many
    // shades. Counting them shows that text was drawn without comparing exact glyphs, which may
    // differ between machines.
    EXPECT_GT(DistinctColours(image, notification), 8u) << "the countdown text is drawn";
    EXPECT_GT(DistinctColours(image, popup->messageRect), 8u) << "the message is drawn";
    EXPECT_GT(DistinctColours(image, popup->buttonRect), 8u) << "the button label is drawn";
    // Taken near the corner to hit the button's fill rather than its label.
    const glm::u8vec4 button =
        image.At(static_cast<int>(popup->buttonRect.x) + 3, static_cast<int>(popup->buttonRect.y) + 3);
    // Compares the channels with each other, not with a fixed colour: a green of 60 needs a red
    // above 120. The product is computed as int, so it cannot wrap.
    EXPECT_GT(button.r, 2 * button.g) << "the close button is red";
}

}  // namespace
}  // namespace grell::test
