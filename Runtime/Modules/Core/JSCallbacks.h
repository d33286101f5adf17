#pragma once
// The web-page receiver: a component on the object "JSCallbacks" that a hosting web page sends
// text messages to (by operation name, through the engine's TypeRegistry). Each known text
// becomes an event on the aggregator; an unknown text throws engine::ArgumentException
// "<handler> received unknown eventValue: <text>.". No web page exists on Android, so the
// object is kept inactive there.
//
//   OnWebDocumentPause  "True" / "False"                      PauseSharedEvent (WebDocumentPause)
//   OnInterstitialEvent "Begin" / "Close" / "Error"           AdsPlatformEvent (Interstitial)
//   OnRewardedEvent     "Begin" / "Close" / "Success" / "Error" AdsPlatformEvent (Rewarded)
//   OnResolveSaves      "Success" / "Error"                   PrefsPlatformEvent (ResolvePrefs)
//   OnWriteSaves        "Success" / "Error"                   PrefsPlatformEvent (WritePrefs)

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"

namespace dorvane::VantorGames::CoreModules {

class JSCallbacks final : public engine::Component {
public:
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;  // set by the composition root

    void OnWebDocumentPause(const std::string& eventValue);
    void OnInterstitialEvent(const std::string& eventValue);
    void OnRewardedEvent(const std::string& eventValue);
    void OnResolveSaves(const std::string& eventValue);
    void OnWriteSaves(const std::string& eventValue);

    // Registers the component type "JSCallbacks" and its five operations.
    static void RegisterType();
};

}  // namespace dorvane::VantorGames::CoreModules
