#include "Assets/Scripts/LoadLevel.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Runtime/Master/VantorSDK.h"
#include "tests/Assets/MenuAndPlayer/MenuAndPlayerFixture.h"
#include "tests/Assets/MenuAndPlayer/SceneFlow.h"

namespace {

using dorvane::VantorGames::VantorSDK;

class LoadLevelTest : public grell::testing::MenuAndPlayerFixture {
protected:
    // The saved "sound" key and the volume of 0.25 differ from what a fresh start would hold, so
    // the tests can tell whether an operation erased the one or reset the other.
    void SetUp() override {
        StartSdk();
        grell::testing::InstallStandInScenes(*engine_, data.Path() / "scenes");
        engine_->LoadSceneNow("Other");
        engine_->CreateGameObject("Buttons")->AddComponent<LoadLevel>();
        Tick();
        VantorSDK::Prefs()->SetBool("sound", false, true);
        VantorSDK::Audio()->SetVolume(0.25f);
    }
    LoadLevel& loader() { return *Find("Buttons")->GetComponent<LoadLevel>(); }
};

struct SwitchCase {
    const char* name;
    std::function<void(LoadLevel&)> operation;
    const char* scene;  // loaded after the wait
    bool waits;         // false: loads at the end of the frame
    int interstitials;  // in all
    bool erasesPrefs;
    bool setsTimeScaleToOne;  // before the wait
};

class LoadLevelSwitchTest : public LoadLevelTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(LoadLevelSwitchTest, RequestsLoadsAndLeavesPreferencesAndTimeAsItShould) {
    const SwitchCase& c = GetParam();
    // Paused, so the waits must be in real time to finish at all.
    VantorSDK::Time()->SetScale(0.0f);
    // This tick lets the SDK hand the zero scale to the engine before the operation starts its
    // wait.
    Tick();
    c.operation(loader());
    // Read before any further tick, so the request has to be made inside the call itself.
    EXPECT_EQ(InterstitialRequests(), 1) << "the first request comes with the call";
    EXPECT_FLOAT_EQ(VantorSDK::Time()->Scale(), c.setsTimeScaleToOne ? 1.0f : 0.0f);
    if (c.waits) {
        RunFor(0.4);
        EXPECT_EQ(engine_->ActiveSceneName(), "Other") << "nothing happens before 0.5 s of real time";
        EXPECT_FLOAT_EQ(VantorSDK::Audio()->Volume(), 0.25f);
        // 0.4 + 0.2 = 0.6 s, so the two checks bracket the half-second wait.
        RunFor(0.2);
        EXPECT_FLOAT_EQ(VantorSDK::Audio()->Volume(), 1.0f);
    } else {
        Tick();
    }
    EXPECT_EQ(engine_->ActiveSceneName(), c.scene);
    // The restarts begin and end in "Other", so for them name and marker are the same before and
    // after; the volume going from 0.25 to 1 is what shows that the wait ran out.
    EXPECT_NE(Find(std::string(c.scene) + "Marker"), nullptr);
    EXPECT_EQ(InterstitialRequests(), c.interstitials);
    EXPECT_EQ(VantorSDK::Prefs()->HasKey("sound"), !c.erasesPrefs);
    EXPECT_FLOAT_EQ(VantorSDK::Time()->Scale(), c.setsTimeScaleToOne ? 1.0f : 0.0f);
}

// Each operation but ExitGame differs from the rest in one respect: StartLevel does not wait,
// Restart sets the time scale, RestartDelet erases preferences and LoadLevelNext asks for a second
// interstitial.
INSTANTIATE_TEST_SUITE_P(
    Operations, LoadLevelSwitchTest,
    ::testing::Values(SwitchCase{"StartLevel", [](LoadLevel& l) { l.StartLevel(); }, "Gane", false, 1, false, false},
                      SwitchCase{"Restart", [](LoadLevel& l) { l.Restart(); }, "Other", true, 1, false, true},
                      SwitchCase{"RestartDelet", [](LoadLevel& l) { l.RestartDelet(); }, "Other", true, 1, true, false},
                      SwitchCase{"LoadLevelNext", [](LoadLevel& l) { l.LoadLevelNext("Gane"); }, "Gane", true, 2, false,
                                 false},
                      SwitchCase{"ExitGame", [](LoadLevel& l) { l.ExitGame(); }, "Menu", true, 1, false, false}),
    [](const ::testing::TestParamInfo<SwitchCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(LoadLevelTest, LoadLevelNextRemembersTheLevelAndAsksAgainAfterHalfASecond) {
    Tick();
    loader().LoadLevelNext("Gane");
    EXPECT_EQ(loader().nextLevel, "Gane");
    RunFor(0.45);
    EXPECT_EQ(InterstitialRequests(), 1);
    RunFor(0.1);
    EXPECT_EQ(InterstitialRequests(), 2);
}

TEST_F(LoadLevelTest, AnUnknownNextLevelKeepsTheCurrentScene) {
    Tick();
    loader().LoadLevelNext("NoSuchScene");
    RunFor(0.6);
    EXPECT_EQ(engine_->ActiveSceneName(), "Other");
    EXPECT_NE(Find("Buttons"), nullptr);
}

TEST_F(LoadLevelTest, RestartWorksFromAPausedGame) {
    VantorSDK::Time()->SetScale(0.0f);
    Tick();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    loader().Restart();
    Tick();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << "the SDK applies the scale to the engine";
}

}  // namespace
