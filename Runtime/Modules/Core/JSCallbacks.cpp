/*
 * Translates text messages into typed events and publishes them on the shared aggregator. Each
 * handler compares its text with a fixed set of words and publishes at most one event per call.
 * The handlers keep no state and do not check order, so a Close without a Begin is passed on as it
 * comes. The aggregator must be set before the first known text arrives, since publishing
 * dereferences it.
 */
#include "Runtime/Modules/Core/JSCallbacks.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/TypeRegistry.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/PrefsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"

namespace dorvane::VantorGames::CoreModules {
namespace {

// Being noreturn, it can end each if-chain as the last branch. The text "Done" sent to
// OnWriteSaves gives "OnWriteSaves received unknown eventValue: Done."
[[noreturn]] void Unknown(const char* handler, const std::string& eventValue) {
    throw engine::ArgumentException(std::string(handler) + " received unknown eventValue: " + eventValue + ".");
}

}  // namespace

// The match is exact and case-sensitive: "True" publishes a pause, while "true" or an empty text
// throws and publishes nothing.
void JSCallbacks::OnWebDocumentPause(const std::string& eventValue) {
    if (eventValue == "True")
        eventAggregator->Publish(PauseSharedEvent(CoreInterfaces::EventSource::WebDocumentPause, true));
    else if (eventValue == "False")
        eventAggregator->Publish(PauseSharedEvent(CoreInterfaces::EventSource::WebDocumentPause, false));
    else
        Unknown("OnWebDocumentPause", eventValue);
}

void JSCallbacks::OnInterstitialEvent(const std::string& eventValue) {
    if (eventValue == "Begin")
        eventAggregator->Publish(AdsPlatformEvent::interstitialBegin);
    else if (eventValue == "Close")
        eventAggregator->Publish(AdsPlatformEvent::interstitialClose);
    else if (eventValue == "Error")
        eventAggregator->Publish(AdsPlatformEvent::interstitialError);
    else
        Unknown("OnInterstitialEvent", eventValue);
}

// Success is an event of its own and does not imply Close; the two arrive as separate messages.
void JSCallbacks::OnRewardedEvent(const std::string& eventValue) {
    if (eventValue == "Begin")
        eventAggregator->Publish(AdsPlatformEvent::rewardedBegin);
    else if (eventValue == "Close")
        eventAggregator->Publish(AdsPlatformEvent::rewardedClose);
    else if (eventValue == "Success")
        eventAggregator->Publish(AdsPlatformEvent::rewardedSuccess);
    else if (eventValue == "Error")
        eventAggregator->Publish(AdsPlatformEvent::rewardedError);
    else
        Unknown("OnRewardedEvent", eventValue);
}

void JSCallbacks::OnResolveSaves(const std::string& eventValue) {
    if (eventValue == "Success")
        eventAggregator->Publish(PrefsPlatformEvent::resolvePrefsSuccess);
    else if (eventValue == "Error")
        eventAggregator->Publish(PrefsPlatformEvent::resolvePrefsError);
    else
        Unknown("OnResolveSaves", eventValue);
}

void JSCallbacks::OnWriteSaves(const std::string& eventValue) {
    if (eventValue == "Success")
        eventAggregator->Publish(PrefsPlatformEvent::writePrefsSuccess);
    else if (eventValue == "Error")
        eventAggregator->Publish(PrefsPlatformEvent::writePrefsError);
    else
        Unknown("OnWriteSaves", eventValue);
}

// The strings are the names that senders use, so renaming a method here leaves them working only
// if its string stays the same.
void JSCallbacks::RegisterType() {
    engine::TypeRegistry::Instance()
        .AddComponent<JSCallbacks>("JSCallbacks")
        .Operation("OnWebDocumentPause", &JSCallbacks::OnWebDocumentPause)
        .Operation("OnInterstitialEvent", &JSCallbacks::OnInterstitialEvent)
        .Operation("OnRewardedEvent", &JSCallbacks::OnRewardedEvent)
        .Operation("OnResolveSaves", &JSCallbacks::OnResolveSaves)
        .Operation("OnWriteSaves", &JSCallbacks::OnWriteSaves);
}

}  // namespace dorvane::VantorGames::CoreModules
