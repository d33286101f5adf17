// The event catalogue: fields, constructors, factories and ready-made instances.

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"

#include <memory>
#include <type_traits>

#include "Runtime/Modules/Common/ScoreTable.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AudioMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/CursorMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/LanguageMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/OverlayMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/PauseMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/PrefsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/RootMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/TimeMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/LoginPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/PrefsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/ScorePlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/ScoreTablePlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/SocialsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/ScopeEvents/OverlayScopeEvent.h"
#include "Runtime/Modules/Core/EventAggregator/ScopeEvents/PrefsScopeEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "tests/Runtime/Support/EventRecorder.h"

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;
namespace IF = dorvane::VantorGames::Interfaces;
using CI::EventSource;
using CI::EventType;

namespace dorvane::VantorGames::HostModules {
// The class sits three namespaces deep on purpose: the logger tests expect "HostAudio" alone as
// the source name, so the qualifiers dorvane::VantorGames::HostModules must not show up in it.
class HostAudio {
public:
    // The virtual destructor makes the type polymorphic, so type information taken through a
    // pointer to it comes from the object itself and needs a real object behind the pointer.
    virtual ~HostAudio() = default;
};
}  // namespace dorvane::VantorGames::HostModules

// The small records are plain values: trivially copyable, and their instances constant.
static_assert(std::is_trivially_copyable_v<CM::AdsMasterEvent> && std::is_trivially_copyable_v<CM::AudioMasterEvent> &&
              std::is_trivially_copyable_v<CM::TimeMasterEvent> && std::is_trivially_copyable_v<CM::PauseSharedEvent> &&
              std::is_trivially_copyable_v<CM::RootMasterEvent> && std::is_trivially_copyable_v<CM::PauseMasterEvent>);
// Checked while compiling, so countdownBegin has to stay a compile-time constant; turning it into
// an ordinary static object stops this file from building.
static_assert(CM::AdsMasterEvent::countdownBegin.warningSeconds == 0);
// This needs the factory, the four-argument constructor and the comparison all to be usable in
// constant expressions. The argument order is warning first, then pause.
static_assert(CM::AdsMasterEvent::InvokeCountdown(3, 2) ==
              CM::AdsMasterEvent(EventSource::Countdown, EventType::Invoke, 3, 2));

// The two durations differ, 3 and 2, so a factory that swapped them would fail here; equal numbers
// would hide the mistake.
TEST(AdsMasterEvent, InvokeCountdownCarriesTheTwoDurations) {
    const auto e = CM::AdsMasterEvent::InvokeCountdown(3, 2);
    EXPECT_EQ(e.eventSource, EventSource::Countdown);
    EXPECT_EQ(e.eventType, EventType::Invoke);
    EXPECT_EQ(e.warningSeconds, 3);
    EXPECT_EQ(e.pauseSeconds, 2);
    // countdownBegin has the same source as the invoke event but no durations. A receiver that
    // needs the seconds has to take them from the Invoke event, because Begin reports 0 for both.
    EXPECT_EQ(CM::AdsMasterEvent::countdownBegin.warningSeconds, 0);
    EXPECT_EQ(CM::AdsMasterEvent::countdownBegin.pauseSeconds, 0);
    // The constructor with only a source and a type leaves both durations at 0, whatever the
    // source is.
    const CM::AdsMasterEvent pair(EventSource::Rewarded, EventType::Close);
    EXPECT_EQ(pair.warningSeconds, 0);
    EXPECT_EQ(pair.pauseSeconds, 0);
}

// Each constant is rebuilt from its source and type and compared by value, so a constant defined
// with its neighbour's type or source is caught.
TEST(AdsMasterEvent, ReadyMadeInstancesEqualTheirPairs) {
    using E = CM::AdsMasterEvent;
    // Invoke and Begin must not be mixed up: the pause control stays idle on invokeInterstitial
    // and pauses on interstitialBegin, so a wrong type here would move the moment the game stops.
    EXPECT_EQ(E::invokeInterstitial, E(EventSource::Interstitial, EventType::Invoke));
    EXPECT_EQ(E::interstitialBegin, E(EventSource::Interstitial, EventType::Begin));
    EXPECT_EQ(E::interstitialClose, E(EventSource::Interstitial, EventType::Close));
    EXPECT_EQ(E::interstitialError, E(EventSource::Interstitial, EventType::Error));
    EXPECT_EQ(E::interruptCountdown, E(EventSource::Countdown, EventType::Interrupt));
    EXPECT_EQ(E::countdownBegin, E(EventSource::Countdown, EventType::Begin));
    EXPECT_EQ(E::countdownClose, E(EventSource::Countdown, EventType::Close));
    EXPECT_EQ(E::invokeRewarded, E(EventSource::Rewarded, EventType::Invoke));
    EXPECT_EQ(E::rewardedBegin, E(EventSource::Rewarded, EventType::Begin));
    EXPECT_EQ(E::rewardedClose, E(EventSource::Rewarded, EventType::Close));
    EXPECT_EQ(E::rewardedError, E(EventSource::Rewarded, EventType::Error));
}

// A separate type with the same four values in the same order. The pairs checked here use Loading,
// BeforePause and AfterPause, which the AdsMasterEvent tests above do not touch.
TEST(OverlayMasterEvent, HasTheShapeOfAdsMasterEvent) {
    using E = CM::OverlayMasterEvent;
    EXPECT_EQ(E::InvokeCountdown(5, 1), E(EventSource::Countdown, EventType::Invoke, 5, 1));
    EXPECT_EQ(E::interstitialLoading, E(EventSource::Interstitial, EventType::Loading));
    EXPECT_EQ(E::countdownBeforePause, E(EventSource::Countdown, EventType::BeforePause));
    EXPECT_EQ(E::countdownAfterPause, E(EventSource::Countdown, EventType::AfterPause));
    EXPECT_EQ(E::rewardedLoading, E(EventSource::Rewarded, EventType::Loading));
    // A ready-made instance is given no durations, so the pause length reads 0 rather than an
    // undefined value.
    EXPECT_EQ(E::rewardedLoading.pauseSeconds, 0);
}

// Every record is built with values unlike the usual defaults where it matters, such as a hidden
// cursor and a paused listener, so a field that the constructor forgot to set would show.
TEST(MasterEvents, CarryTheirFields) {
    const CM::AudioMasterEvent audio(0.3f, true);
    EXPECT_FLOAT_EQ(audio.volume, 0.3f);
    EXPECT_TRUE(audio.pause);
    const CM::CursorMasterEvent cursor(false, CI::CursorLockMode::Locked);
    EXPECT_FALSE(cursor.cursorVisible);
    EXPECT_EQ(cursor.cursorLockMode, CI::CursorLockMode::Locked);
    EXPECT_EQ(CM::LanguageMasterEvent(IF::LanguageType::Polish).languageType, IF::LanguageType::Polish);
    EXPECT_FLOAT_EQ(CM::TimeMasterEvent(0.5f).scale, 0.5f);
    // PrefsPlatformEvent has a constant of the same name with the same pair. They are still
    // different types, and subscriptions are kept per event type, so a receiver of one does not
    // hear the other.
    EXPECT_EQ(CM::PrefsMasterEvent::writePrefsSuccess,
              CM::PrefsMasterEvent(EventSource::WritePrefs, EventType::Success));
    EXPECT_EQ(CM::RootMasterEvent::constructorSuccess,
              CM::RootMasterEvent(EventSource::Constructor, EventType::Success));
}

// The event stores a reference to the set, not a copy. The set therefore has to outlive every
// event and every copy of it, and a receiver that wants to keep the sources of this moment must
// copy them itself.
TEST(PauseMasterEvent, RefersToTheLiveSetOfSources) {
    CI::PauseSources sources{EventSource::ApplicationFocus};
    const CM::PauseMasterEvent e(true, sources);
    // Copying the event copies the reference, so the copy looks at the same set as the original.
    const CM::PauseMasterEvent copy = e;
    // The insert comes after both events exist. That order is the point: the set had 1 entry when
    // they were built, and the copy now reports 2.
    sources.insert(EventSource::ApplicationPause);
    // Comparing addresses proves that it is the same set; comparing contents would also pass for a
    // separate set that happened to be equal.
    EXPECT_EQ(&copy.pauseSources, &sources);
    EXPECT_EQ(copy.pauseSources.size(), 2u);  // the receiver sees the set as it is now
    // The flag, unlike the set, is held by value and keeps what the constructor was given.
    EXPECT_TRUE(copy.pauseValue);
}

// Here a rewarded ad has Success besides Begin, Close and Error, so the two last steps can arrive
// as separate events. The web-page receiver publishes these same constants, which makes a wrong
// pair here a wrong event there.
TEST(PlatformEvents, ReadyMadeInstancesEqualTheirPairs) {
    using A = CM::AdsPlatformEvent;
    EXPECT_EQ(A::interstitialBegin, A(EventSource::Interstitial, EventType::Begin));
    EXPECT_EQ(A::interstitialClose, A(EventSource::Interstitial, EventType::Close));
    EXPECT_EQ(A::interstitialError, A(EventSource::Interstitial, EventType::Error));
    EXPECT_EQ(A::rewardedBegin, A(EventSource::Rewarded, EventType::Begin));
    EXPECT_EQ(A::rewardedSuccess, A(EventSource::Rewarded, EventType::Success));
    EXPECT_EQ(A::rewardedClose, A(EventSource::Rewarded, EventType::Close));
    EXPECT_EQ(A::rewardedError, A(EventSource::Rewarded, EventType::Error));
    using P = CM::PrefsPlatformEvent;
    EXPECT_EQ(P::resolvePrefsSuccess, P(EventSource::ResolvePrefs, EventType::Success));
    EXPECT_EQ(P::resolvePrefsError, P(EventSource::ResolvePrefs, EventType::Error));
    EXPECT_EQ(P::writePrefsSuccess, P(EventSource::WritePrefs, EventType::Success));
    EXPECT_EQ(P::writePrefsError, P(EventSource::WritePrefs, EventType::Error));
}

// These records give their values through calls instead of public fields. The call EventType() can
// share its name with the enum because a name in front of :: is looked up among types and
// namespaces, not functions.
TEST(PlatformEvents, ReadOnlyPropertyRecordsCarryTheirValues) {
    EXPECT_EQ(CM::LoginPlatformEvent(EventType::Success).EventType(), EventType::Success);
    const CM::ScorePlatformEvent score(EventType::Success, "best", 120);
    EXPECT_EQ(score.EventType(), EventType::Success);
    EXPECT_EQ(score.ScoreTag(), "best");
    EXPECT_EQ(score.ScoreValue(), 120);
    // The text is kept even when the type is Error, so receivers must look at the type before they
    // rely on the text.
    const CM::ScoreTablePlatformEvent table(EventType::Error, "[]");
    EXPECT_EQ(table.EventType(), EventType::Error);
    EXPECT_EQ(table.EventValue(), "[]");
}

// The fields that a score does not use get neutral values: empty text and a null table. A receiver
// has to check the table pointer before following it.
TEST(SocialsPlatformEvent, CreateScoreEventHasOnlyTheScore) {
    const auto e = CM::SocialsPlatformEvent::CreateScoreEvent(EventSource::ScoreValue, EventType::Success, 42);
    EXPECT_EQ(e.eventSource, EventSource::ScoreValue);
    EXPECT_EQ(e.eventType, EventType::Success);
    EXPECT_EQ(e.eventValue, "");
    EXPECT_EQ(e.scoreTable, nullptr);
    EXPECT_EQ(e.scoreValue, 42);
}

// The factories differ only in how many fields they take; whatever is left out becomes "", null or
// 0. The base event is compared with the full constructor to pin down all three at once.
TEST(SocialsPlatformEvent, FactoriesFillOnlyTheFieldsNamed) {
    using S = CM::SocialsPlatformEvent;
    const auto base = S::CreateBaseEvent(EventSource::ScoreTable, EventType::Success);
    EXPECT_EQ(base, S(EventSource::ScoreTable, EventType::Success, "", nullptr, 0));
    const auto text = S::CreateStringEvent(EventSource::ScoreTable, EventType::Success, "x");
    EXPECT_EQ(text.eventValue, "x");
    EXPECT_EQ(text.scoreValue, 0);
    EXPECT_EQ(text.scoreTable, nullptr);
    // A table with no players is still a real object, so an empty result and a missing table
    // (null) can be told apart.
    auto table = std::make_shared<dorvane::VantorGames::CommonModules::ScoreTable>(std::vector<IF::PlayerScore>{});
    const auto full = S::CreateScoreTableEvent(EventSource::ScoreTable, EventType::Success, "v", table, 7);
    EXPECT_EQ(full.eventValue, "v");
    // Shared pointers compare by address, so this holds only if the event shares the caller's
    // table instead of making a copy.
    EXPECT_EQ(full.scoreTable, table);
    EXPECT_EQ(full.scoreValue, 7);
    EXPECT_EQ(S::scoreTableError, S(EventSource::ScoreTable, EventType::Error, "", nullptr, 0));
}

// Scope events are types of their own, although their constants repeat names and pairs found in
// the master events. Code that publishes one must pick the type its receiver subscribed to.
TEST(ScopeEvents, ReadyMadeInstancesEqualTheirPairs) {
    EXPECT_EQ(CM::OverlayScopeEvent::invokeInterstitial,
              CM::OverlayScopeEvent(EventSource::Interstitial, EventType::Invoke));
    EXPECT_EQ(CM::OverlayScopeEvent::countdownBeforePause,
              CM::OverlayScopeEvent(EventSource::Countdown, EventType::BeforePause));
    // For the same source, WritePrefs, the scope event uses Request, where the platform and master
    // events above use Success or Error.
    EXPECT_EQ(CM::PrefsScopeEvent::writePrefsRequest, CM::PrefsScopeEvent(EventSource::WritePrefs, EventType::Request));
}

// Given a pointer to an object, the factory derives the source name from its class:
// dorvane::VantorGames::HostModules::HostAudio becomes "HostAudio". The object is const, so the
// factories must accept a pointer to const.
TEST(LoggerSharedEvent, TheObjectFormTakesTheShortClassName) {
    const dorvane::VantorGames::HostModules::HostAudio audio;
    EXPECT_EQ(CM::LoggerSharedEvent::CreateWarning(&audio, "x"),
              CM::LoggerSharedEvent("HostAudio", EventType::Warning, "x"));
    EXPECT_EQ(CM::LoggerSharedEvent::CreateMessage(&audio, "m").eventType, EventType::Message);
    EXPECT_EQ(CM::LoggerSharedEvent::CreateError(&audio, "e").eventType, EventType::Error);
}

// A string literal turns into a pointer when passed, so it must not be taken for the object form.
// The dots in "a.b" also show that given text is not shortened the way a class name is.
TEST(LoggerSharedEvent, TheTextFormTakesTheTextUnchanged) {
    EXPECT_EQ(CM::LoggerSharedEvent::CreateMessage("VantorSDK", "Version is 3.19.12+merge4."),
              CM::LoggerSharedEvent("VantorSDK", EventType::Message, "Version is 3.19.12+merge4."));
    EXPECT_EQ(CM::LoggerSharedEvent::CreateWarning(std::string("a.b"), "w").sourceName, "a.b");
    EXPECT_EQ(CM::LoggerSharedEvent::CreateError("src", "e").eventType, EventType::Error);
}

// The source name needs an object, so a null pointer is an error in all three factories, even
// though the pointer's static type would already tell the class name.
TEST(LoggerSharedEvent, TheObjectFormWithoutAnObjectFailsBeforePublishing) {
    auto aggregator = std::make_shared<CM::EventAggregator>();
    // The recorder subscribes before the calls, so a record that slipped through would be counted.
    grell::test::LogRecorder log(aggregator);
    const dorvane::VantorGames::HostModules::HostAudio* none = nullptr;
    // The event is an argument of Publish, so it is built first; the exception leaves before
    // Publish starts and no receiver sees half a record.
    EXPECT_THROW(aggregator->Publish(CM::LoggerSharedEvent::CreateMessage(none, "x")), engine::NullReferenceException);
    EXPECT_THROW((void)CM::LoggerSharedEvent::CreateWarning(none, "x"), engine::NullReferenceException);
    EXPECT_THROW((void)CM::LoggerSharedEvent::CreateError(none, "x"), engine::NullReferenceException);
    EXPECT_EQ(log.Count(), 0u);
}

// The factory adds nothing to the constructor, so callers may use either and compare the results.
TEST(PauseSharedEvent, CreatePauseValueIsTheConstructor) {
    EXPECT_EQ(CM::PauseSharedEvent::CreatePauseValue(EventSource::Preroll, true),
              CM::PauseSharedEvent(EventSource::Preroll, true));
    EXPECT_FALSE(CM::PauseSharedEvent(EventSource::ExternalPause, false).pauseValue);
}

// Publishing a type without subscribers must return quietly: no exception and no log record about
// the missing receiver.
TEST(EventCatalogue, RecordsNobodyReceivesHaveNoEffectWhenPublished) {
    auto aggregator = std::make_shared<CM::EventAggregator>();
    grell::test::LogRecorder log(aggregator);  // other lists exist
    aggregator->Publish(CM::CursorMasterEvent(true, CI::CursorLockMode::None));
    aggregator->Publish(CM::LoginPlatformEvent(EventType::Success));
    aggregator->Publish(CM::SocialsPlatformEvent::CreateBaseEvent(EventSource::ScoreValue, EventType::Success));
    aggregator->Publish(CM::PrefsMasterEvent::writePrefsSuccess);
    EXPECT_EQ(log.Count(), 0u);
    // Asking for the count of a type nobody subscribed to gives 0, also after such an event was
    // published.
    EXPECT_EQ(aggregator->SubscriberCount<CM::CursorMasterEvent>(), 0u);
}
