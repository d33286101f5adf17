// The composition root with mappings other than the shipped one, custom templates among the
// resources, and the started SDK working as the game uses it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Time.h"
#include "Runtime/Factory/Bootstrap.h"
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Factory/RegisterStartupHook.h"
#include "Runtime/Master/VantorSDK.h"
#include "Runtime/Modules/Core/BuildPipeline/PlatformMapping.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"
#include "Runtime/Modules/Decoy/DecoyAds.h"
#include "tests/Runtime/Support/SdkTestStart.h"
#include "tests/Support/EngineFixture.h"

namespace {

using dorvane::VantorGames::VantorSDK;
namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;
namespace FM = dorvane::VantorGames::FactoryModules;
namespace IF = dorvane::VantorGames::Interfaces;
namespace fs = std::filesystem;

// The listener's volume and pause flag are static and outlive a test, so they are set to 1 and
// unpaused both before and after it. Otherwise a test that ends with a volume of 0.3 would hand it
// on to the next one.
class CompositionRootTest : public grell::testing::EngineFixture {
protected:
    CompositionRootTest() {
        grell::testing::RegisterEngineTypesForTests();
        FM::RegisterSdkTypes();
        engine::AudioListener::SetVolume(1.0f);
        engine::AudioListener::SetPause(false);
    }
    ~CompositionRootTest() override {
        engine::AudioListener::SetVolume(1.0f);
        engine::AudioListener::SetPause(false);
    }

    // Starts the SDK with a mapping made by the test, while the assets and settings still come
    // from the resources. The same mapping goes to the factory and to Initialize, so both work
    // from one set of providers.
    void StartWith(const std::shared_ptr<CM::PlatformMapping>& mapping) {
        auto assets = engine::Resources::Load<CM::RuntimeAssets>("VantorSDK/RuntimeAssets");
        auto settings = engine::Resources::Load<CM::RuntimeSettings>("VantorSDK/RuntimeSettings");
        VantorSDK::Initialize(std::make_shared<FM::BootstrapFactory>(mapping, assets, settings), mapping);
    }
};

// Both the logger and the pause provider are None here. AdMob is chosen for ads, yet the module
// that starts is still DecoyAds.
TEST_F(CompositionRootTest, ASimulatedLoggerMakesStartupSilentAndOtherProvidersChangeNothing) {
    auto mapping = std::make_shared<CM::PlatformMapping>();
    mapping->loggerProvider = CI::LoggerProvider::None;
    mapping->pauseEventsProvider = CI::PauseEventsProvider::None;
    mapping->adsProvider = IF::AdsProvider::AdMob;
    StartWith(mapping);

    // The streamed message is evaluated only when the check fails, and then the list has at least
    // one line, so front() is valid.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_NE(std::dynamic_pointer_cast<dorvane::VantorGames::DecoyModules::DecoyAds>(VantorSDK::Ads()), nullptr);
    // With the Host logger this call writes a DecoyAds line, so the empty log below shows that
    // modules use the chosen logger after start-up too.
    VantorSDK::Ads()->InvokeInterstitial({});
    EXPECT_TRUE(log.Lines().empty());

    engine_->NotifyFocus(false);  // no relay: focus changes ask for no pause
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(CompositionRootTest, CustomTemplatesAmongTheResourcesAreUsed) {
    // The assets root is replaced as a whole, so the shipped SDK resources are copied into the
    // test's own folder before the two templates are added.
    const fs::path assets = data.Path() / "Assets";
    fs::create_directories(assets / "Resources");
    fs::copy(grell::testing::SourceAssets() / "Resources" / "VantorSDK", assets / "Resources" / "VantorSDK",
             fs::copy_options::recursive);
    std::ofstream(assets / "Resources" / "VantorSDK" / "MyPause.json") << R"({"$type": "DefaultPauseTemplate"})";
    std::ofstream(assets / "Resources" / "VantorSDK" / "MyRewards.json") << R"({"$type": "DefaultRewardsTemplate"})";
    // Clears what was loaded under the former root, so that start-up reads from the new folder.
    engine::Resources::ClearCache();
    engine::Resources::SetAssetsRoot(assets);

    FM::Bootstrap::Initialize();

    const std::vector<std::string> texts = log.Texts();
    // Gives the index of the first matching line, or the size of the list when there is none.
    auto at = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) - texts.begin(); };
    const auto pause = at("BootstrapFactory: Custom pause template load success.");
    const auto rewards = at("BootstrapFactory: Custom rewards template load success.");
    const auto products = at("BootstrapFactory: Custom rewards template contains 0 products.");
    // An absent line has the index size(), so this makes sure the products line was really written
    // before positions are compared. The +1 checks then demand direct neighbours, for example the
    // pause template right after the PauseEvents line.
    ASSERT_LT(products, static_cast<std::ptrdiff_t>(texts.size()));
    EXPECT_EQ(pause, at("VantorSDK: PauseEvents by Host.") + 1);
    EXPECT_EQ(rewards, at("VantorSDK: Ads by None.") + 1);
    EXPECT_EQ(products, rewards + 1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "BootstrapFactory: Custom pause template not found."));
}

// While paused, the engine stays at scale 0 and volume 0. The values the game sets in the
// meantime, 0.5 and 0.3, are kept and reach the engine only when focus returns.
TEST_F(CompositionRootTest, FocusLossPausesTheGameAndTheGamesTimeScaleWaitsForTheResume) {
    grell::testing::StartSdkForTests();
    Tick();
    engine_->NotifyFocus(false);
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f) << ::testing::PrintToString(log.Texts());
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    VantorSDK::Time()->SetScale(0.5f);
    VantorSDK::Audio()->SetVolume(0.3f);
    // The setter was called, but the engine's scale must not move until the resume.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    engine_->NotifyFocus(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.3f);
    EXPECT_TRUE(log.Contains("DefaultPauseTemplate: Pause True by ApplicationFocus, there are 1 sources."));
}

TEST_F(CompositionRootTest, TheGamesCallsReachTheirModules) {
    grell::testing::StartSdkForTests();
    // Drops the start-up lines, so the exact comparison below sees only what the two calls write.
    log.Clear();
    int closed = 0;
    VantorSDK::Ads()->InvokeInterstitial([&] { ++closed; });
    VantorSDK::Analytics()->GameIsReady();
    EXPECT_FALSE(VantorSDK::Device()->IsMobile());
    EXPECT_EQ(VantorSDK::Language()->Current(), IF::LanguageType::English);
    // The close callback has run exactly once by now, with no frame in between, so the decoy calls
    // it without waiting for a tick.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"DecoyAds: InvokeInterstitial called.",
                                                     "DecoyGameReady: GameIsReady called."}));
    EXPECT_NE(engine_->FindGameObject("JSCallbacks"), nullptr);
}

}  // namespace
