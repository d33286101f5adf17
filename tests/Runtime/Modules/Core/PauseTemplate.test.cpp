// The pause control with several sources: one Pause() and one Resume() per pause, the log text,
// the buffered time scale and listener state, and the UI event systems given back their flags.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/EventSystem.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/PauseMasterEvent.h"
#include "Runtime/Modules/Core/Templates/DefaultPauseTemplate.h"
#include "tests/Runtime/Support/EventRecorder.h"
#include "tests/Support/EngineFixture.h"

namespace {

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;
using CI::EventSource;
using CI::EventType;

// Counts the template's Pause() and Resume() calls on top of the default behaviour.
class CountingPauseTemplate final : public CM::BasePauseTemplate {
public:
    // Only counts and does not call the base version, so tests with this class check when a pause
    // starts and ends, not what it does to time or audio.
    void Pause() override { ++pauses; }
    void Resume() override { ++resumes; }
    int pauses = 0;
    int resumes = 0;
};

// Joins one aggregator, a log recorder and a reset of the audio listener, so each control under
// test hears requests the way it would from other modules.
class PauseTemplateTest : public grell::testing::EngineFixture {
protected:
    PauseTemplateTest() {
        // The listener state is static and shared by all tests in the process, so each test starts
        // from full volume and not paused.
        engine::AudioListener::SetVolume(1.0f);
        engine::AudioListener::SetPause(false);
    }
    // The same reset on the way out, since a test may end with other values: one of them leaves
    // volume 0.25 and the pause flag set.
    ~PauseTemplateTest() override {
        engine::AudioListener::SetVolume(1.0f);
        engine::AudioListener::SetPause(false);
    }

    // Requests travel through the aggregator, not by a direct call, so they reach the control only
    // after Initialize has subscribed it.
    void Request(EventSource source, bool pause) { aggregator->Publish(CM::PauseSharedEvent(source, pause)); }

    std::shared_ptr<CI::IEventAggregator> aggregator = std::make_shared<CM::EventAggregator>();
    // Built from the aggregator, so it must stay declared after it; members are initialized in the
    // order of declaration.
    grell::test::LogRecorder records{aggregator};
};

// Sources form a set: the pause starts when the first one enters and ends when the last one
// leaves. The count goes 1, 2, 1, 1, 0 over the five requests, giving one Pause() and one
// Resume().
TEST_F(PauseTemplateTest, TwoSourcesPauseOnceAndResumeOnlyWhenBothWithdraw) {
    CountingPauseTemplate control;
    control.Initialize(aggregator);
    grell::test::EventRecorder<CM::PauseMasterEvent> states(aggregator);

    Request(EventSource::ApplicationFocus, true);
    Request(EventSource::ApplicationPause, true);
    EXPECT_EQ(control.pauses, 1);
    Request(EventSource::ApplicationFocus, false);
    EXPECT_TRUE(control.IsPauseActive());
    EXPECT_EQ(control.resumes, 0);
    Request(EventSource::ApplicationFocus, false);  // withdrawing again changes nothing
    Request(EventSource::ApplicationPause, false);
    EXPECT_FALSE(control.IsPauseActive());
    EXPECT_EQ(control.pauses, 1);
    EXPECT_EQ(control.resumes, 1);

    // The number in each line is the count after the request was applied, and a repeated
    // withdrawal is logged as well. The source name is that of the derived class, although the
    // class itself logs nothing.
    EXPECT_EQ(records.Lines(),
              (std::vector<std::string>{
                  "CountingPauseTemplate|Message|Pause True by ApplicationFocus, there are 1 sources.",
                  "CountingPauseTemplate|Message|Pause True by ApplicationPause, there are 2 sources.",
                  "CountingPauseTemplate|Message|Pause False by ApplicationFocus, there are 1 sources.",
                  "CountingPauseTemplate|Message|Pause False by ApplicationFocus, there are 1 sources.",
                  "CountingPauseTemplate|Message|Pause False by ApplicationPause, there are 0 sources.",
              }));
    ASSERT_EQ(states.events.size(), 5u);  // every request, changed or not
    // The flag says whether the pause is active after the request, not what was asked: the third
    // request was a withdrawal and still gives true.
    const std::vector<bool> active = {true, true, true, true, false};
    for (std::size_t i = 0; i < active.size(); ++i) EXPECT_EQ(states.events[i].pauseValue, active[i]) << i;
    // The events refer to the control's own set, which is empty by now. Only pauseValue keeps the
    // history, so the loop above reads that and not the sources.
    EXPECT_EQ(&states.events[0].pauseSources, &control.PauseSources());
}

// Begin of either ad adds its source, and both Close and Error take it out again, so a failed ad
// cannot leave the game paused. The two ads overlap here, which is why there is a single Resume().
TEST_F(PauseTemplateTest, OnlyInterstitialAndRewardedAdsPause) {
    CountingPauseTemplate control;
    control.Initialize(aggregator);
    aggregator->Publish(CM::AdsMasterEvent::countdownBegin);
    aggregator->Publish(CM::AdsMasterEvent::invokeInterstitial);
    EXPECT_FALSE(control.IsPauseActive());
    aggregator->Publish(CM::AdsMasterEvent::interstitialBegin);
    aggregator->Publish(CM::AdsMasterEvent::rewardedBegin);
    EXPECT_EQ(control.PauseSources(), (CI::PauseSources{EventSource::Interstitial, EventSource::Rewarded}));
    aggregator->Publish(CM::AdsMasterEvent::interstitialClose);
    aggregator->Publish(CM::AdsMasterEvent::rewardedError);
    EXPECT_FALSE(control.IsPauseActive());
    EXPECT_EQ(control.resumes, 1);
}

// Requests from the game during a pause go to buffers and leave the engine frozen and silent. Here
// 0.5 and 0.3 arrive while paused, the engine stays at 0 for both, and the values take effect on
// resume.
TEST_F(PauseTemplateTest, WhilePausedTheGamesTimeScaleAndAudioAreBufferedThenRestored) {
    CM::DefaultPauseTemplate control;
    control.Initialize(aggregator);
    // Sent before the pause, so it is applied to the listener at once. It also makes the volume
    // 0.8, a value the later 0.3 must replace in the buffer.
    aggregator->Publish(CM::AudioMasterEvent(0.8f, false));
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.8f);

    Request(EventSource::ApplicationFocus, true);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    EXPECT_TRUE(engine::AudioListener::Pause());

    aggregator->Publish(CM::TimeMasterEvent(0.5f));
    aggregator->Publish(CM::AudioMasterEvent(0.3f, true));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    // The engine shows 0 while the buffer already holds 0.5; code that wants the game's own time
    // scale during a pause has to read the buffer.
    EXPECT_EQ(control.TimeScaleBuffer(), 0.5f);

    Request(EventSource::ApplicationFocus, false);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.3f);
    EXPECT_TRUE(engine::AudioListener::Pause());  // the last state the game asked for

    aggregator->Publish(CM::TimeMasterEvent(1.0f));  // while running: applied at once
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The listener is changed before Initialize, so the buffers must come from the engine's state and
// not from fixed defaults. Otherwise the first resume would overwrite a volume set earlier.
TEST_F(PauseTemplateTest, InitializeCapturesTheListenerState) {
    engine::AudioListener::SetVolume(0.25f);
    engine::AudioListener::SetPause(true);
    CM::DefaultPauseTemplate control;
    control.Initialize(aggregator);
    EXPECT_FLOAT_EQ(control.AudioVolumeBuffer(), 0.25f);
    EXPECT_TRUE(control.AudioPauseBuffer());
    EXPECT_EQ(control.TimeScaleBuffer(), 1.0f);
}

// Pausing switches off all UI event systems and remembers each one's flag. Resuming restores that
// flag instead of enabling everything, so a system that was off before stays off.
TEST_F(PauseTemplateTest, EventSystemsGetTheirOwnFlagsBack) {
    CM::DefaultPauseTemplate control;
    control.Initialize(aggregator);
    auto* enabled = engine_->CreateGameObject("On")->AddComponent<engine::EventSystem>();
    auto* disabled = engine_->CreateGameObject("Off")->AddComponent<engine::EventSystem>();
    disabled->SetEnabled(false);
    engine::GameObject* hiddenObject = engine_->CreateGameObject("Hidden");
    auto* inactive = hiddenObject->AddComponent<engine::EventSystem>();
    // Deactivates the object but leaves the component's own flag set, so that flag is what has to
    // come back on resume.
    hiddenObject->SetActive(false);
    auto* doomed = engine_->CreateGameObject("Doomed")->AddComponent<engine::EventSystem>();
    Tick();

    Request(EventSource::ApplicationPause, true);
    EXPECT_FALSE(enabled->Enabled());
    EXPECT_FALSE(disabled->Enabled());
    EXPECT_FALSE(inactive->Enabled());  // inactive ones are found too
    // Destroyed between pause and resume, so the control has a remembered entry whose component is
    // gone and must skip it.
    engine_->Destroy(&doomed->gameObject());
    auto* late = engine_->CreateGameObject("Late")->AddComponent<engine::EventSystem>();
    Tick();

    Request(EventSource::ApplicationPause, false);
    EXPECT_TRUE(enabled->Enabled());
    EXPECT_FALSE(disabled->Enabled());
    EXPECT_TRUE(inactive->Enabled());
    EXPECT_TRUE(late->Enabled());  // appeared during the pause: keeps its own state
    // The buffer is emptied on resume, so the next pause records fresh flags and no entry for a
    // destroyed component lingers.
    EXPECT_TRUE(control.EventSystemsBuffer().empty());
}

}  // namespace
