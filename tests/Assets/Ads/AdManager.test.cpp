/*
 * Runs the interstitial scheduler in the engine loop against a simulated ad SDK, and judges it by
 * the ad on screen, the recorded dismissals and the rotator's log lines. The usual order is SDK,
 * controller, then scheduler from scene text; the next Tick starts the scheduler, which picks a
 * unit, hands it to the controller and asks for an ad. Further requests follow at five seconds
 * and, with timed ads on, at a fixed interval. A shown ad closes after one second, so a dismissal
 * time is the request time plus one.
 */
#include "Assets/AdManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Engine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/Time.h"
#include "tests/Assets/Ads/AdsFixture.h"

namespace grell::testing {
namespace {

// Timing checks allow three of these, 0.05 s, around the expected second.
constexpr double kFrame = 1.0 / 60.0;
const std::string kUnit0 = "0000000000000000";
const std::string kUnit1 = "1111111111111111";

// The scheduler fields a test may vary, written into scene text by BuildScheduler. Starting from
// Wait lets a test see the scheduler itself move to Playing.
struct SchedulerScene {
    bool useTimedAds = true;
    float interval = 10.0f;
    std::string state = "Wait";
};

class AdManagerTest : public AdsFixture {
protected:
    // The controller starts on unit 1, the first pick of a two-entry rotation, so what it
    // loads before the scheduler starts is what the start request asks for.
    AdController* MakePreloadedController() {
        return MakeController([](AdController& c) { c._adUnitId = kUnit1; });
    }

    // Writes interval at both ends of adsClamp, so 10 becomes [10.000000, 10.000000] and due times
    // are predictable. The rotator sits on a child object with no link to it, so the scheduler has
    // to find it. Returns null when no object has the given name.
    AdManager* BuildScheduler(const SchedulerScene& scene, const std::string& name = "Scheduler") {
        const std::string text = R"({"objects": [{"name": ")" + name + R"(", "components": [
            {"type": "AdManager", "adController": "/AdController", "useTimedAds": )" +
                                 (scene.useTimedAds ? "true" : "false") + R"(,
             "adsClamp": [)" + std::to_string(scene.interval) +
                                 ", " + std::to_string(scene.interval) + R"(], "currentGameState": ")" + scene.state +
                                 R"("}],
          "children": [{"name": "Placements", "components": [{"type": "AdDataRotator",
             "interRotatedData": [")" +
                                 kUnit0 + R"(", ")" + kUnit1 + R"("],
             "levelStartInter": "5555555555555555", "levelWinInter": "6666666666666666",
             "levelLooseInter": "7777777777777777"}]}]}]})";
        engine::SceneFile::BuildFromText(*engine_, text);
        // By the object list: a second scheduler has already asked for its object's destruction.
        for (const auto& object : engine_->Objects())
            if (object->Name() == name) return object->GetComponent<AdManager>();
        return nullptr;
    }

    // Gives the unit and closing time of the interstitials shown so far, in arrival order. An ad
    // still on screen is not in the list yet.
    std::vector<std::pair<std::string, float>> Dismissals() const {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& e : EventsOf("Interstitial", "hidden")) out.emplace_back(e.adUnitId, e.gameTime);
        return out;
    }
};

TEST_F(AdManagerTest, StartsPlayingAndAsksAtStartAndFiveSecondsLater) {
    InstallLumen("AlwaysFills");
    AdController* controller = MakePreloadedController();
    // Lets the controller's first load finish; without this wait the start request would find
    // nothing to show.
    RunFor(1.5);
    const float start = engine::Time::GameTime();
    AdManager* scheduler = BuildScheduler({.useTimedAds = false});
    EXPECT_EQ(scheduler->currentGameState, GameState::Wait);
    Tick();
    EXPECT_EQ(scheduler->currentGameState, GameState::Playing);
    EXPECT_EQ(controller->_adUnitId, kUnit1);
    ASSERT_TRUE(headless()->Fullscreen().has_value());  // the start request
    EXPECT_EQ(headless()->Fullscreen()->AdUnitIdentifier, kUnit1);

    // Covers six of the default 10 s intervals, so a scheduler that ignored useTimedAds would
    // produce more than two dismissals.
    RunFor(60.0);
    const auto dismissed = Dismissals();
    ASSERT_EQ(dismissed.size(), 2u);  // start and 5 s; no timed ads
    EXPECT_NEAR(dismissed[0].second - start, 1.0, 3 * kFrame);
    EXPECT_NEAR(dismissed[1].second - start, 6.0, 3 * kFrame);
}

// The unit shown at a due time was picked at the previous one; the pick made right after the
// request is what the controller reloads on dismissal.
TEST_F(AdManagerTest, TimedAdsComeDueAtTheFixedIntervalAndRotate) {
    InstallLumen("AlwaysFills");
    MakePreloadedController();
    BuildScheduler({.useTimedAds = true, .interval = 10.0f});
    RunFor(32.0);
    const auto dismissed = Dismissals();
    // Nothing has loaded at second 0, so the start request shows no ad and the first closing
    // belongs to the 5-second one. The start pick, unit 1, is still loaded at 10 s. The picks at
    // 10, 20 and 30 s are units 0, 1 and 0, each shown one due time later, so the last would not
    // appear before 40 s, beyond this run.
    const std::vector<std::pair<std::string, float>> expected{{kUnit1, 6}, {kUnit1, 11}, {kUnit0, 21}, {kUnit1, 31}};
    ASSERT_EQ(dismissed.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(dismissed[i].first, expected[i].first) << i;
        EXPECT_NEAR(dismissed[i].second, expected[i].second, 3 * kFrame) << i;
    }
}

TEST_F(AdManagerTest, WithNothingReadyTheDueTimeAndUnitStillMoveOn) {
    InstallLumen("NeverFills");
    AdController* controller = MakePreloadedController();
    BuildScheduler({.useTimedAds = true, .interval = 10.0f});
    RunFor(35.0);
    EXPECT_FALSE(headless()->Fullscreen().has_value());
    std::vector<std::string> picks;
    // rfind limited to position 0 matches only at the start of the text, which makes this a prefix
    // test that accepts whatever index follows.
    for (const std::string& text : log.Texts())
        if (text.rfind("current Ad Placement Index", 0) == 0) picks.push_back(text);
    // One pick at start and one each at 10, 20 and 30 s; the run stops before a fifth, so unit 0
    // stays current. A request that shows nothing therefore does not hold back the schedule.
    EXPECT_EQ(picks, (std::vector<std::string>{"current Ad Placement Index1", "current Ad Placement Index0",
                                               "current Ad Placement Index1", "current Ad Placement Index0"}));
    EXPECT_EQ(controller->_adUnitId, kUnit0);
}

// A way to leave the playing state, applied to a running scheduler. The plain function pointer
// takes only lambdas without captures.
struct IdleCase {
    const char* name;
    void (*idle)(AdManager&);
};

class AdManagerIdle : public AdManagerTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(AdManagerIdle, DueTimePassingWhileNotPlayingIsAskedAtOnceOnStartPlay) {
    InstallLumen("AlwaysFills");
    MakePreloadedController();
    AdManager* scheduler = BuildScheduler({.useTimedAds = true, .interval = 10.0f});
    // Start has to run first, because it sets Playing and would undo an idle state set before it.
    Tick();
    GetParam().idle(*scheduler);
    EXPECT_FALSE(scheduler->isPlaying());
    // Runs well past the due time at 10 s. The 5-second request does not depend on the playing
    // state, and its ad has closed by about 6 s.
    RunFor(20.0);
    EXPECT_EQ(Dismissals().size(), 1u);  // only the 5-second request
    ASSERT_FALSE(headless()->Fullscreen().has_value());

    // The missed due time is kept while idle, not skipped, so the first tick after this call asks.
    // No pick was made meanwhile, so the start pick, unit 1, is still current and loaded.
    scheduler->startPlay();
    EXPECT_TRUE(scheduler->isPlaying());
    Tick();
    ASSERT_TRUE(headless()->Fullscreen().has_value());
    EXPECT_EQ(headless()->Fullscreen()->AdUnitIdentifier, kUnit1);
}

INSTANTIATE_TEST_SUITE_P(States, AdManagerIdle,
                         ::testing::Values(IdleCase{"End", [](AdManager& m) { m.endPlaying(); }},
                                           IdleCase{"Wait",
                                                    [](AdManager& m) { m.currentGameState = GameState::Wait; }}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(AdManagerTest, NothingComesDueWhileTheGameClockStands) {
    InstallLumen("AlwaysFills");
    MakePreloadedController();
    BuildScheduler({.useTimedAds = true, .interval = 10.0f});
    Tick();
    engine::Time::SetTimeScale(0.0f);
    RunFor(30.0);
    EXPECT_FALSE(headless()->Fullscreen().has_value());
    // The headless presenter closes ads on real seconds, so an ad opened early in the standstill
    // would have left a hidden event even with the game clock at zero.
    EXPECT_TRUE(Dismissals().empty());
    engine::Time::SetTimeScale(1.0f);
    // Long enough in game time to pass the request at 5 s, short enough to end before that ad's
    // one second on screen is over.
    RunFor(5.1);
    EXPECT_TRUE(headless()->Fullscreen().has_value());  // the 5-second request, on the game clock
}

TEST_F(AdManagerTest, ASecondSchedulerDestroysItsOwnObject) {
    InstallLumen("AlwaysFills");
    MakePreloadedController();
    AdManager* first = BuildScheduler({}, "First");
    Tick();
    EXPECT_EQ(AdManager::Instance(), first);
    AdManager* second = BuildScheduler({}, "Second");
    // Taken before the tick, because the raw pointer second is no longer usable once its object is
    // destroyed, while the Ref then tests false.
    engine::Ref<engine::GameObject> secondObject(&second->gameObject());
    Tick();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(AdManager::Instance(), first);
    EXPECT_EQ(LogCount("current Ad Placement Index1"), 1u);  // the second one never started

    engine::GameObject::Destroy(&first->gameObject());
    Tick();
    // With the first one gone, the third claims Instance while it is being built, before a tick
    // has started it.
    AdManager* third = BuildScheduler({}, "Third");
    EXPECT_EQ(AdManager::Instance(), third);
}

// The scene text holds no links: the controller shares the scheduler's object and the rotator is
// on a child. Unit 1 on the controller is the rotator's first pick, so it shows that both were
// found and joined.
TEST_F(AdManagerTest, FindsControllerAndRotatorOnItsObjectAndChildren) {
    InstallLumen("AlwaysFills");
    engine::SceneFile::BuildFromText(*engine_, R"({"objects": [{"name": "Scheduler", "components": [
        {"type": "AdManager"}, {"type": "AdController"}],
        "children": [{"name": "Placements", "components": [
            {"type": "AdDataRotator", "interRotatedData": ["0000000000000000", "1111111111111111"]}]}]}]})");
    Tick();
    auto* scheduler = engine_->FindObjectOfType<AdManager>();
    ASSERT_NE(scheduler, nullptr);
    ASSERT_TRUE(scheduler->adController);
    ASSERT_TRUE(scheduler->adRotator);
    EXPECT_EQ(scheduler->adController->_adUnitId, kUnit1);
}

// In the game the controller sits in the menu and is kept across the load of the level, so
// the level's scheduler can neither link it nor find it under its own object.
TEST_F(AdManagerTest, UsesTheLiveControllerKeptFromAnotherScene) {
    InstallLumen("AlwaysFills");
    AdController* controller = MakePreloadedController();
    RunFor(1.5);
    // The adController field is left out, while adRotator names the scheduler's own object by
    // path, so only the controller has to be searched for elsewhere.
    engine::SceneFile::BuildFromText(*engine_, R"({"objects": [{"name": "Scheduler", "components": [
        {"type": "AdManager", "adRotator": "/Scheduler"},
        {"type": "AdDataRotator", "interRotatedData": ["0000000000000000", "1111111111111111"]}]}]})");
    Tick();
    auto* scheduler = engine_->FindObjectOfType<AdManager>();
    ASSERT_NE(scheduler, nullptr);
    EXPECT_EQ(scheduler->adController.Get(), controller);
    ASSERT_TRUE(headless()->Fullscreen().has_value());  // the start request reached it
    EXPECT_EQ(headless()->Fullscreen()->AdUnitIdentifier, kUnit1);
}

// withController and scene together leave out one of the two parts; missing is the type name the
// warning must contain.
struct MissingLinkCase {
    const char* name;
    bool withController;
    const char* scene;
    const char* missing;
};

class AdManagerMissingLink : public AdManagerTest, public ::testing::WithParamInterface<MissingLinkCase> {};

// A level started on its own (--scene Gane) has no controller: the scheduler says so and stays
// out of the way instead of dereferencing an empty link at start and in every frame.
TEST_P(AdManagerMissingLink, WarnsAndSchedulesNothing) {
    InstallLumen("AlwaysFills");
    if (GetParam().withController) MakePreloadedController();
    engine::SceneFile::BuildFromText(*engine_, GetParam().scene);
    // With adsClamp at [1, 1], a running scheduler would make its start request, the 5-second one
    // and several timed ones in this span.
    RunFor(10.0);
    engine::GameObject* object = engine_->FindGameObject("Scheduler");
    ASSERT_NE(object, nullptr);
    auto* scheduler = object->GetComponent<AdManager>();
    ASSERT_NE(scheduler, nullptr);
    EXPECT_FALSE(scheduler->Enabled());
    EXPECT_NE(scheduler->currentGameState, GameState::Playing);
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Warning,
        std::string("AdManager on /Scheduler: no ") + GetParam().missing + " found; no interstitials are scheduled."));
    // The NoController case does have a rotator, so a count of zero there shows that the scheduler
    // gives up before its first pick.
    EXPECT_EQ(LogCount("current Ad Placement Index1"), 0u);
    EXPECT_FALSE(headless()->Fullscreen().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Links, AdManagerMissingLink,
    ::testing::Values(MissingLinkCase{"NoController", false, R"({"objects": [{"name": "Scheduler", "components": [
            {"type": "AdManager", "useTimedAds": true, "adsClamp": [1, 1]},
            {"type": "AdDataRotator", "interRotatedData": ["0000000000000000", "1111111111111111"]}]}]})",
                                      "AdController"},
                      MissingLinkCase{"NoRotator", true, R"({"objects": [{"name": "Scheduler", "components": [
            {"type": "AdManager", "useTimedAds": true, "adsClamp": [1, 1]}]}]})",
                                      "AdDataRotator"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Member pointers let one test body drive the three pairs of show and get methods. unit must equal
// the literal BuildScheduler writes for that placement, or the getter check fails.
struct LevelPlacementCase {
    const char* name;
    void (AdManager::*show)();
    std::string (AdManager::*get)();
    const char* unit;
};

class AdManagerLevelPlacements : public AdManagerTest, public ::testing::WithParamInterface<LevelPlacementCase> {};

TEST_P(AdManagerLevelPlacements, SetTheUnitThenAsk) {
    InstallLumen("AlwaysFills");
    // Starting the controller on the level unit is what gets that unit loaded. The scheduler later
    // switches to unit 1, which has no ad loaded, so its start request leaves the screen free for
    // the level ad.
    AdController* controller = MakeController([&](AdController& c) { c._adUnitId = GetParam().unit; });
    RunFor(1.5);  // the level unit is loaded
    AdManager* scheduler = BuildScheduler({.useTimedAds = false});
    Tick();  // the start pick moves the current unit away from it
    EXPECT_EQ(controller->_adUnitId, kUnit1);
    EXPECT_EQ((scheduler->*GetParam().get)(), GetParam().unit);
    (scheduler->*GetParam().show)();
    // No tick lies between the show call and these checks, so the method must set the unit and
    // open the ad before it returns. Asking before setting the unit would request unit 1 and show
    // nothing.
    EXPECT_EQ(controller->_adUnitId, GetParam().unit);
    ASSERT_TRUE(headless()->Fullscreen().has_value());
    EXPECT_EQ(headless()->Fullscreen()->AdUnitIdentifier, GetParam().unit);
}

INSTANTIATE_TEST_SUITE_P(Levels, AdManagerLevelPlacements,
                         ::testing::Values(LevelPlacementCase{"Start", &AdManager::showLevelStartInter,
                                                              &AdManager::getLevelStartInterData, "5555555555555555"},
                                           LevelPlacementCase{"Win", &AdManager::showLevelWinInter,
                                                              &AdManager::getLevelWinInterData, "6666666666666666"},
                                           LevelPlacementCase{"Loose", &AdManager::showLevelLooseInter,
                                                              &AdManager::getLevelLooseInterData, "7777777777777777"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace grell::testing
