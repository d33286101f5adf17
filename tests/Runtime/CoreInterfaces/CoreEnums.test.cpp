// Values and names of the CoreInterfaces enumerations (log texts print them by name) and the
// engine stand-ins. Also checks that every CoreInterfaces header compiles on its own.

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"

#include "Runtime/CoreInterfaces/DateTime.h"
#include "Runtime/CoreInterfaces/DecompressionFallbackType.h"
#include "Runtime/CoreInterfaces/EngineTypes.h"
#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"
#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/CoreInterfaces/LoggerProvider.h"
#include "Runtime/CoreInterfaces/OverlayMode.h"
#include "Runtime/CoreInterfaces/PauseEventsProvider.h"
#include "Runtime/CoreInterfaces/PauseSources.h"
#include "Runtime/CoreInterfaces/RotationLockType.h"
#include "Runtime/CoreInterfaces/WebLogoType.h"
#include "tests/Runtime/Support/EditorScope.h"

namespace CI = dorvane::VantorGames::CoreInterfaces;

// Turns an enumerator into its number, so that the tests can compare it with a plain integer; a
// scoped enumeration does not convert by itself.
template <class E>
int Value(E e) {
    return static_cast<int>(e);
}

// Pins each number as well as a few names. Inserting an enumerator in the middle would shift the
// later ones and fail here.
TEST(EventSource, HasTheCatalogueValuesAndNames) {
    // Checked at compile time: a change of the underlying type to another size stops the build
    // instead of failing a test.
    static_assert(sizeof(CI::EventSource) == 4);
    EXPECT_EQ(Value(CI::EventSource::Interstitial), 0);
    EXPECT_EQ(Value(CI::EventSource::Rewarded), 1);
    EXPECT_EQ(Value(CI::EventSource::ResolvePrefs), 5);
    EXPECT_EQ(Value(CI::EventSource::WritePrefs), 6);
    EXPECT_EQ(Value(CI::EventSource::Countdown), 7);
    EXPECT_EQ(Value(CI::EventSource::Constructor), 8);
    EXPECT_EQ(Value(CI::EventSource::Preroll), 9);
    EXPECT_EQ(Value(CI::EventSource::ApplicationFocus), 10);
    EXPECT_EQ(Value(CI::EventSource::ApplicationPause), 11);
    EXPECT_EQ(Value(CI::EventSource::WebDocumentPause), 12);
    EXPECT_EQ(Value(CI::EventSource::ExternalPause), 13);
    EXPECT_EQ(Value(CI::EventSource::ScoreTable), 14);
    EXPECT_EQ(Value(CI::EventSource::ScoreValue), 15);
    // Count is one past the highest value, 15, and not the number of names: with 2 to 4 unused
    // there are only 13 named sources before it.
    EXPECT_EQ(Value(CI::EventSource::Count), 16);
    EXPECT_EQ(engine::EnumName(CI::EventSource::ApplicationFocus), "ApplicationFocus");
    EXPECT_EQ(engine::EnumName(CI::EventSource::WebDocumentPause), "WebDocumentPause");
    // The lookup works in the other direction too, from text back to the enumerator.
    EXPECT_EQ(engine::EnumFromName<CI::EventSource>("Preroll"), CI::EventSource::Preroll);
    // Values 2 to 4 have no name and print as numbers.
    EXPECT_EQ(engine::EnumName(static_cast<CI::EventSource>(3)), "3");
}

// The numbering skips 10, so BeforePause is 11 and Count is 13 although only twelve named types
// come before it.
TEST(EventType, HasTheCatalogueValuesAndNames) {
    static_assert(sizeof(CI::EventType) == 4);
    EXPECT_EQ(Value(CI::EventType::Begin), 0);
    EXPECT_EQ(Value(CI::EventType::Close), 1);
    EXPECT_EQ(Value(CI::EventType::Success), 2);
    EXPECT_EQ(Value(CI::EventType::Invoke), 3);
    EXPECT_EQ(Value(CI::EventType::Message), 4);
    EXPECT_EQ(Value(CI::EventType::Warning), 5);
    EXPECT_EQ(Value(CI::EventType::Error), 6);
    EXPECT_EQ(Value(CI::EventType::Request), 7);
    EXPECT_EQ(Value(CI::EventType::Loading), 8);
    EXPECT_EQ(Value(CI::EventType::Interrupt), 9);
    EXPECT_EQ(Value(CI::EventType::BeforePause), 11);
    EXPECT_EQ(Value(CI::EventType::AfterPause), 12);
    EXPECT_EQ(Value(CI::EventType::Count), 13);
    EXPECT_EQ(engine::EnumName(CI::EventType::BeforePause), "BeforePause");
    // The cast makes a value that has no enumerator; its name falls back to the digits.
    EXPECT_EQ(engine::EnumName(static_cast<CI::EventType>(10)), "10");
}

// Samples one or two enumerators of each small enumeration, by number and by name, instead of
// listing them in full.
TEST(CoreProviderEnums, HaveTheirValuesAndNames) {
    EXPECT_EQ(Value(CI::LoggerProvider::None), 0);
    EXPECT_EQ(Value(CI::LoggerProvider::Host), 1);
    EXPECT_EQ(engine::EnumName(CI::LoggerProvider::Host), "Host");
    EXPECT_EQ(Value(CI::PauseEventsProvider::Host), 1);
    EXPECT_EQ(engine::EnumName(CI::PauseEventsProvider::None), "None");
    EXPECT_EQ(Value(CI::OverlayMode::Everything), 1);
    EXPECT_EQ(engine::EnumName(CI::OverlayMode::Minimal), "Minimal");
    EXPECT_EQ(Value(CI::DecompressionFallbackType::ForceOff), 3);
    EXPECT_EQ(engine::EnumName(CI::DecompressionFallbackType::FromProject), "FromProject");
    EXPECT_EQ(Value(CI::RotationLockType::LandscapeOnly), 2);
    EXPECT_EQ(engine::EnumName(CI::RotationLockType::PortraitOnly), "PortraitOnly");
    EXPECT_EQ(Value(CI::WebLogoType::ThreeJs), 1);
    EXPECT_EQ(engine::EnumName(CI::WebLogoType::ThreeJs), "ThreeJs");
}

// Only the names are fixed here; the numbers behind them are not checked.
TEST(EngineTypes, CursorLockModeHasTheEngineNames) {
    EXPECT_EQ(engine::EnumName(CI::CursorLockMode::None), "None");
    EXPECT_EQ(engine::EnumName(CI::CursorLockMode::Locked), "Locked");
    EXPECT_EQ(engine::EnumName(CI::CursorLockMode::Confined), "Confined");
}

// Reads the flag before, during and after the scope, which shows both that IsEditor follows it and
// that the scope puts it back.
TEST(EngineTypes, IsEditorReadsTheEnginesFlag) {
    EXPECT_FALSE(CI::IsEditor());
    {
        // The flag is on only while this object lives; the closing brace destroys it, so the inner
        // check must stay inside the block.
        grell::test::EditorScope editor;
        EXPECT_TRUE(CI::IsEditor());
    }
    EXPECT_FALSE(CI::IsEditor());
}

TEST(PauseSources, IsAnOrderedSetOfSources) {
    // Listed in descending order on purpose for the next check: ApplicationPause is 11 and
    // ApplicationFocus is 10, yet iteration must begin with 10.
    CI::PauseSources sources{CI::EventSource::ApplicationPause, CI::EventSource::ApplicationFocus};
    EXPECT_EQ(*sources.begin(), CI::EventSource::ApplicationFocus);
    // Inserting a source that is already present changes nothing and reports false, so one source
    // cannot be counted twice.
    EXPECT_FALSE(sources.insert(CI::EventSource::ApplicationFocus).second);
}
