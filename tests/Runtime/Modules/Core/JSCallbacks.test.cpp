// The web-page receiver: each known text becomes its event; an unknown one is an argument
// error naming the handler and the text.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/PrefsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "Runtime/Modules/Core/JSCallbacks.h"
#include "tests/Runtime/Support/EventRecorder.h"
#include "tests/Support/EngineFixture.h"

namespace {

namespace CI = dorvane::VantorGames::CoreInterfaces;
namespace CM = dorvane::VantorGames::CoreModules;

// Puts the receiver on a game object and gives it a real aggregator, so the tests follow a text
// from the callback to the published event.
class JSCallbacksTest : public grell::testing::EngineFixture {
protected:
    JSCallbacksTest() {
        receiver = engine_->CreateGameObject("JSCallbacks")->AddComponent<CM::JSCallbacks>();
        // The aggregator is ready here although it is declared further down: member initializers
        // run before the constructor body. The receiver has to get it before the first callback,
        // since it publishes through it.
        receiver->eventAggregator = aggregator;
    }
    std::shared_ptr<CI::IEventAggregator> aggregator = std::make_shared<CM::EventAggregator>();
    CM::JSCallbacks* receiver = nullptr;
};

// One recorder per event type keeps the events in the order of the calls. Each callback adds its
// own source, so "Success" becomes rewardedSuccess in one handler and writePrefsSuccess in
// another.
TEST_F(JSCallbacksTest, KnownTextsBecomeEvents) {
    grell::test::EventRecorder<CM::PauseSharedEvent> pauses(aggregator);
    grell::test::EventRecorder<CM::AdsPlatformEvent> ads(aggregator);
    grell::test::EventRecorder<CM::PrefsPlatformEvent> prefs(aggregator);
    receiver->OnWebDocumentPause("True");
    receiver->OnWebDocumentPause("False");
    receiver->OnInterstitialEvent("Begin");
    receiver->OnRewardedEvent("Success");
    receiver->OnResolveSaves("Error");
    receiver->OnWriteSaves("Success");
    EXPECT_EQ(pauses.events, (std::vector<CM::PauseSharedEvent>{{CI::EventSource::WebDocumentPause, true},
                                                                {CI::EventSource::WebDocumentPause, false}}));
    EXPECT_EQ(ads.events, (std::vector<CM::AdsPlatformEvent>{CM::AdsPlatformEvent::interstitialBegin,
                                                             CM::AdsPlatformEvent::rewardedSuccess}));
    EXPECT_EQ(prefs.events, (std::vector<CM::PrefsPlatformEvent>{CM::PrefsPlatformEvent::resolvePrefsError,
                                                                 CM::PrefsPlatformEvent::writePrefsSuccess}));
}

// Texts are matched exactly, including case: "True" is accepted above, while "true" is an error.
TEST_F(JSCallbacksTest, UnknownTextIsAnArgumentErrorNamingTheHandler) {
    try {
        receiver->OnWebDocumentPause("true");
        // Reached only if the callback returned normally; without it, a missing exception would
        // let the test pass.
        FAIL() << "no error";
    } catch (const engine::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "OnWebDocumentPause received unknown eventValue: true.");
    }
    // Each handler has its own set of texts. "Success" is valid for a rewarded ad but unknown to
    // the interstitial handler.
    EXPECT_THROW(receiver->OnInterstitialEvent("Success"), engine::ArgumentException);
    // An empty text counts as unknown too and is not quietly skipped.
    EXPECT_THROW(receiver->OnWriteSaves(""), engine::ArgumentException);
}

}  // namespace
