#include "Assets/AdController.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Assets/AdSettings.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/Time.h"
#include "tests/Assets/Ads/AdsFixture.h"

namespace grell::testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;

bool IsLowerHex16(const std::string& id) {
    return id.size() == 16 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class AdControllerTest : public AdsFixture {};

TEST_F(AdControllerTest, SettingsAssetHoldsAValidKeyAndDistinctUnits) {
    auto settings = engine::Resources::Load<AdSettings>("Ads/AdSettings");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(lumen::Sdk::IsValidSdkKey(settings->LumenSdkKey));
    const std::vector<std::string> ids{settings->InterstitialAdUnitId, settings->RewardedAdUnitId,
                                       settings->BannerAdUnitId, settings->MRecAdUnitId, settings->_adUnitId};
    for (const std::string& id : ids) EXPECT_TRUE(IsLowerHex16(id)) << id;
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j) EXPECT_NE(ids[i], ids[j]);
}

TEST_F(AdControllerTest, StartsTheSdkOnceAndSetsUpEveryKind) {
    InstallLumen("AlwaysFills");
    AdController* controller = MakeController([](AdController& c) { c.RewardedAdUnitId = "0123456789abcdef"; });
    EXPECT_EQ(controller->gameObject().Name(), "AdController");
    EXPECT_TRUE(controller->gameObject().KeptAcrossLoads());
    RunFor(2.0);

    EXPECT_EQ(LogCount("Lumen SDK Initialized"), 1u);
    for (const char* line : {"Interstitial loaded", "Rewarded ad loaded", "Banner ad loaded", "MRec ad loaded"})
        EXPECT_EQ(LogCount(line), 1u) << line;
    // The scene's value wins over the settings asset; the rest come from the asset.
    auto settings = engine::Resources::Load<AdSettings>("Ads/AdSettings");
    ASSERT_EQ(EventsOf("Rewarded", "loaded").size(), 1u);
    EXPECT_EQ(EventsOf("Rewarded", "loaded")[0].adUnitId, "0123456789abcdef");
    ASSERT_EQ(EventsOf("Interstitial", "loaded").size(), 1u);
    EXPECT_EQ(EventsOf("Interstitial", "loaded")[0].adUnitId, settings->_adUnitId);

    controller->showbanner();
    controller->showmrec();
    Tick();
    const auto& views = headless()->AdViews();
    ASSERT_TRUE(views.count(settings->BannerAdUnitId));
    EXPECT_EQ(views.at(settings->BannerAdUnitId).position, lumen::AdViewPosition::TopCenter);
    EXPECT_EQ(views.at(settings->BannerAdUnitId).background, (lumen::Rgba{0, 0, 0, 1}));
    ASSERT_TRUE(views.count(settings->MRecAdUnitId));
    EXPECT_EQ(views.at(settings->MRecAdUnitId).position, lumen::AdViewPosition::BottomCenter);
    controller->hidebanner();
    EXPECT_FALSE(headless()->AdViews().count(settings->BannerAdUnitId));
}

TEST_F(AdControllerTest, InstanceFindsTheLiveControllerAndForgetsADestroyedOne) {
    InstallLumen("AlwaysFills");
    EXPECT_EQ(AdController::Instance(), nullptr);
    AdController* first = MakeController();
    EXPECT_EQ(AdController::Instance(), first);
    engine::GameObject::Destroy(&first->gameObject());
    Tick();
    EXPECT_EQ(AdController::Instance(), nullptr);
    AdController* second = MakeController();
    EXPECT_EQ(AdController::Instance(), second);
}

// Returning to the menu loads its AdController again while the kept one lives on: the new one
// removes its own object before it starts the SDK, so nothing is subscribed or loaded twice.
TEST_F(AdControllerTest, AMenuLoadedAgainKeepsTheOneController) {
    InstallLumen("AlwaysFills");
    const std::filesystem::path scenes = data.Path() / "Scenes";
    std::filesystem::create_directories(scenes);
    std::ofstream(scenes / "Menu.json")
        << R"({"objects": [{"name": "Ads", "components": [{"type": "AdController"}]}]})";
    engine::SceneFile::Install(*engine_, scenes);
    // The pump is kept as the application keeps it; scenes load at the end of a frame.
    engine::GameObject::DontDestroyOnLoad(engine_->FindGameObject("MediationPump"));
    engine_->LoadScene("Menu");
    Tick();
    AdController* kept = AdController::Instance();
    ASSERT_NE(kept, nullptr);
    RunFor(1.5);  // initialised and loaded

    engine_->LoadScene("Menu");
    Tick(2);
    EXPECT_EQ(AdController::Instance(), kept);
    std::vector<AdController*> controllers;
    for (const auto& object : engine_->Objects())
        if (auto* controller = object->GetComponent<AdController>()) controllers.push_back(controller);
    EXPECT_EQ(controllers, std::vector<AdController*>{kept});
    EXPECT_EQ(engine_->FindGameObject("Ads"), nullptr);  // the newcomer, never renamed, is gone

    RunFor(1.5);
    EXPECT_EQ(LogCount("Lumen SDK Initialized"), 1u);
    kept->ShowInterstitial();
    RunFor(1.5);  // shown, dismissed, reloaded
    EXPECT_EQ(LogCount("Interstitial dismissed"), 1u);
    EXPECT_EQ(EventsOf("Interstitial", "loaded").size(), 2u);
    EXPECT_EQ(LogCount("Interstitial loaded"), 2u);
}

TEST_F(AdControllerTest, ShowInterstitialBeforeInitialisationShowsNothing) {
    InstallLumen("AlwaysFills");
    AdController* controller = MakeController();
    controller->ShowInterstitial();
    Tick(3);
    EXPECT_FALSE(headless()->Fullscreen().has_value());
    EXPECT_TRUE(EventsOf("Interstitial", "displayFailed").empty());

    RunFor(1.5);  // initialised and loaded
    controller->ShowInterstitial();
    ASSERT_TRUE(headless()->Fullscreen().has_value());
    EXPECT_EQ(headless()->Fullscreen()->AdUnitIdentifier, controller->_adUnitId);
}

// Load failures retry by name on the game clock after 2^min(6, failures) seconds.
struct BackoffCase {
    const char* format;
    const char* failureText;
};

class AdControllerBackoff : public AdsFixture, public ::testing::WithParamInterface<BackoffCase> {};

TEST_P(AdControllerBackoff, DoublesUpTo64Seconds) {
    InstallLumen("NeverFills");
    MakeController();
    RunFor(2 + 4 + 8 + 16 + 32 + 64 + 64 + 64 + 1.0);
    const auto failures = EventsOf(GetParam().format, "loadFailed");
    const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64, 64};
    ASSERT_GE(failures.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const double gap = failures[i + 1].gameTime - failures[i].gameTime;
        // The retry runs in the frame it falls due; its failure arrives at the next pump.
        EXPECT_NEAR(gap, expected[i], 2.5 * kFrame) << "after failure " << i + 1;
    }
    EXPECT_EQ(LogCount(GetParam().failureText), failures.size());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AdControllerBackoff,
    ::testing::Values(BackoffCase{"Interstitial", "Interstitial failed to load with error code: NoFill"},
                      BackoffCase{"Rewarded", "Rewarded ad failed to load with error code: NoFill"}),
    [](const auto& testInfo) { return std::string(testInfo.param.format); });

TEST_F(AdControllerTest, BackoffWaitsOnTheScaledClock) {
    InstallLumen("NeverFills");
    MakeController();
    RunFor(1.0);
    ASSERT_EQ(EventsOf("Interstitial", "loadFailed").size(), 1u);
    const double due = EventsOf("Interstitial", "loadFailed")[0].gameTime + 2.0;
    engine::Time::SetTimeScale(0.0f);
    RunFor(30.0);
    EXPECT_EQ(EventsOf("Interstitial", "loadFailed").size(), 1u);
    engine::Time::SetTimeScale(0.5f);
    const double gameLeft = due - engine::Time::GameTime();
    RunFor(2.0 * gameLeft - 0.2);  // real seconds at half speed, just short of the due time
    EXPECT_EQ(EventsOf("Interstitial", "loadFailed").size(), 1u);
    RunFor(0.3);
    EXPECT_EQ(EventsOf("Interstitial", "loadFailed").size(), 2u);
}

// Unit a never fills, unit b always does: the retry and the reload after a dismissal load
// whatever `_adUnitId` holds when they run, and one success starts the back-off again at 2 s.
TEST_F(AdControllerTest, RetryAndReloadUseTheCurrentUnitAndSuccessResetsTheBackoff) {
    const std::string never = "aaaaaaaaaaaaaaaa";
    const std::string always = "bbbbbbbbbbbbbbbb";
    InstallLumen("FillsByUnit", nullptr, 0.5);
    AdController* controller = MakeController([&](AdController& c) { c._adUnitId = never; });
    RunFor(0.6 + 2 + 1);  // failures after 0, then 2 s
    auto failures = EventsOf("Interstitial", "loadFailed");
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(LogCount("Interstitial failed to load with error code: NetworkTimeout"), 2u);

    controller->setMidInterAdUnitId(always);  // the 4-second retry now loads b
    RunFor(4.0);
    auto loads = EventsOf("Interstitial", "loaded");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].adUnitId, always);
    EXPECT_NEAR(loads[0].gameTime - failures[1].gameTime, 4.0, 2.5 * kFrame);

    controller->ShowInterstitial();
    ASSERT_TRUE(headless()->Fullscreen().has_value());
    controller->setMidInterAdUnitId(never);  // changed while b is on screen
    RunFor(1.0);
    auto hidden = EventsOf("Interstitial", "hidden");
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0].adUnitId, always);
    failures = EventsOf("Interstitial", "loadFailed");
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[2].adUnitId, never);
    RunFor(2.5);
    failures = EventsOf("Interstitial", "loadFailed");
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_NEAR(failures[3].gameTime - failures[2].gameTime, 2.0, 2.5 * kFrame);
}

// The scheduler's rotation can make `_adUnitId` a unit that no load was started for; the show
// then starts that unit's load (once, however often it is asked), and shows it the next time.
TEST_F(AdControllerTest, ShowInterstitialLoadsARotatedUnitThatNothingLoaded) {
    const std::string rotated = "cccccccccccccccc";
    InstallLumen("AlwaysFills");
    AdController* controller = MakeController();
    RunFor(1.5);  // initialised, the first unit loaded
    ASSERT_EQ(EventsOf("Interstitial", "loaded").size(), 1u);

    controller->setMidInterAdUnitId(rotated);
    controller->ShowInterstitial();
    controller->ShowInterstitial();  // the load is under way: no second one
    EXPECT_FALSE(headless()->Fullscreen().has_value());
    RunFor(1.5);
    const auto loads = EventsOf("Interstitial", "loaded");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1].adUnitId, rotated);

    controller->ShowInterstitial();
    ASSERT_TRUE(headless()->Fullscreen().has_value());
    EXPECT_EQ(headless()->Fullscreen()->AdUnitIdentifier, rotated);
}

// A unit that fails keeps the back-off: shows asked while its retry waits start nothing more.
TEST_F(AdControllerTest, ShowInterstitialKeepsTheRetryRuleForAFailingUnit) {
    const std::string never = "aaaaaaaaaaaaaaaa";
    InstallLumen("FillsByUnit", nullptr, 0.5);
    AdController* controller = MakeController([](AdController& c) { c._adUnitId = "bbbbbbbbbbbbbbbb"; });
    RunFor(1.0);
    ASSERT_EQ(EventsOf("Interstitial", "loaded").size(), 1u);

    controller->setMidInterAdUnitId(never);
    controller->ShowInterstitial();  // starts the load of a, which fails
    RunFor(0.5);
    ASSERT_EQ(EventsOf("Interstitial", "loadFailed").size(), 1u);
    for (int i = 0; i < 10; ++i) {
        controller->ShowInterstitial();
        RunFor(0.1);
    }
    EXPECT_EQ(EventsOf("Interstitial", "loadFailed").size(), 1u) << "the 2 s retry is still waiting";
    RunFor(1.5);
    const auto failures = EventsOf("Interstitial", "loadFailed");
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NEAR(failures[1].gameTime - failures[0].gameTime, 2.0, 2.5 * kFrame);
}

struct DisplayFailureCase {
    const char* format;
    const char* failureText;
    void (AdController::*show)();
};

class AdControllerDisplayFailure : public AdsFixture, public ::testing::WithParamInterface<DisplayFailureCase> {};

TEST_P(AdControllerDisplayFailure, ReloadsAtOnce) {
    InstallLumen("DisplayFails");
    AdController* controller = MakeController();
    RunFor(1.5);
    ASSERT_EQ(EventsOf(GetParam().format, "loaded").size(), 1u);
    (controller->*GetParam().show)();
    RunFor(0.6);  // one load latency, no back-off
    ASSERT_EQ(EventsOf(GetParam().format, "displayFailed").size(), 1u);
    EXPECT_EQ(LogCount(GetParam().failureText), 1u);
    const auto loads = EventsOf(GetParam().format, "loaded");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_NEAR(loads[1].gameTime - EventsOf(GetParam().format, "displayFailed")[0].gameTime, 0.5, 2.5 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AdControllerDisplayFailure,
    ::testing::Values(DisplayFailureCase{"Interstitial",
                                         "Interstitial failed to display with error code: AdDisplayFailed",
                                         &AdController::ShowInterstitial},
                      DisplayFailureCase{"Rewarded", "Rewarded ad failed to display with error code: AdDisplayFailed",
                                         &AdController::showrewared}),
    [](const auto& testInfo) { return std::string(testInfo.param.format); });

TEST_F(AdControllerTest, RewardedAdIsLoggedThroughItsLifeAndReloaded) {
    InstallLumen("AlwaysFills");
    AdController* controller = MakeController();
    RunFor(1.5);
    log.Clear();
    controller->showrewared();
    RunFor(2.0);  // up for 1 s (past the minimum view time), closed, reloaded
    std::vector<std::string> rewarded;
    for (const std::string& text : log.Texts())
        if (text.rfind("Rewarded ad", 0) == 0) rewarded.push_back(text);
    EXPECT_EQ(rewarded,
              (std::vector<std::string>{"Rewarded ad displayed", "Rewarded ad revenue paid",
                                        "Rewarded ad received reward", "Rewarded ad dismissed", "Rewarded ad loaded"}));
}

TEST_F(AdControllerTest, ShowintersShowsItsFixedUnitWithoutAskingReadiness) {
    InstallLumen("AlwaysFills");
    AdController* controller = MakeController();
    RunFor(1.5);
    controller->showinters();  // nothing is ever loaded for this unit
    RunFor(0.1);
    EXPECT_EQ(LogCount("Interstitial failed to display with error code: FullscreenAdNotReady"), 1u);
    EXPECT_FALSE(headless()->Fullscreen().has_value());
}

}  // namespace
}  // namespace grell::testing
