/*
 * Downloads asset bundles and keeps them by tag until they are released. ResolveBundle enters a
 * record in the map and starts the LoadBundle routine, which waits for the request, builds the
 * bundle from the received bytes and either fills the record or removes it. A record without an
 * assetBundle therefore means a load in progress, and the other methods rely on that. Progress and
 * failures are published as log events.
 */
#include "Runtime/Modules/Host/HostRemoteBundles.h"

#include <utility>

#include "Engine/Net/AssetBundle.h"
#include "Engine/Net/WebRequest.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace dorvane::VantorGames::HostModules {

using CoreModules::LoggerSharedEvent;

HostRemoteBundles::HostRemoteBundles(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator,
                                     std::shared_ptr<CoreInterfaces::IEventDispatcher> dispatcher)
    : eventAggregator(std::move(aggregator)), eventDispatcher(std::move(dispatcher)) {}

// Routines still loading use this object when they resume, so they are stopped before it goes.
// Records with a bundle have nothing left to wait for.
HostRemoteBundles::~HostRemoteBundles() {
    for (auto& [tag, bundle] : bundles)
        if (!bundle->assetBundle) eventDispatcher->StopRoutine(bundle->routine);
}

void HostRemoteBundles::Message(const std::string& text) {
    eventAggregator->Publish(LoggerSharedEvent::CreateMessage(this, text));
}
void HostRemoteBundles::Error(const std::string& text) {
    eventAggregator->Publish(LoggerSharedEvent::CreateError(this, text));
}

// Gives null for an unknown tag. A record that is found may still be loading, and the pointer is
// good only while the record stays in the map.
const HostRemoteBundles::Bundle* HostRemoteBundles::Find(std::string_view bundleTag) const {
    const auto found = bundles.find(bundleTag);
    return found == bundles.end() ? nullptr : found->second.get();
}

void HostRemoteBundles::ResolveBundle(std::string_view bundleTag, std::string_view bundleURL,
                                      std::function<void(CoreInterfaces::AssetBundleRef)> onSuccess,
                                      std::function<void()> onError) {
    const std::string tag(bundleTag);
    // One load per tag at a time: a buffered bundle is handed over at once, while a tag still
    // loading only logs an error and neither callback of this call is used. The URL is not
    // compared, so a known tag with a different URL still gives the buffered bundle.
    if (const auto found = bundles.find(tag); found != bundles.end()) {
        if (found->second->assetBundle) {
            Message("Return existing bundle " + tag + " from buffer.");
            if (onSuccess) onSuccess(found->second->assetBundle);
        } else {
            Error("Bundle " + tag + " is in progress of loading.");
        }
        return;
    }
    Message("Start resolving bundle " + tag + ".");
    auto bundle = std::make_shared<Bundle>();
    bundle->bundleTag = tag;
    // Entered before the routine starts, so that a further request for the tag finds it and the
    // routine's own removal on failure has a record to remove.
    bundles.emplace(tag, bundle);
    bundle->routine = eventDispatcher->StartRoutine(
        LoadBundle(bundle, std::string(bundleURL), std::move(onSuccess), std::move(onError)));
}

// The parameters are taken by value because the coroutine outlives the call that starts it; a
// reference or view into the caller's data could dangle after the first wait.
engine::Routine HostRemoteBundles::LoadBundle(std::shared_ptr<Bundle> bundle, std::string bundleURL,
                                              std::function<void(CoreInterfaces::AssetBundleRef)> onSuccess,
                                              std::function<void()> onError) {
    const std::string tag = bundle->bundleTag;
    Message("Loading bundle " + tag + ".");
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(bundleURL, requestLimits);
    bundle->request = request;
    request->Send();
    // A named wait, not a temporary in the co_await: GCC 12 destroys such temporaries twice.
    engine::WebRequest* pending = request.get();
    engine::WaitUntil downloaded([pending] { return pending->IsDone(); });
    co_await std::move(downloaded);

    CoreInterfaces::AssetBundleRef loaded;
    if (request->Result() == engine::WebRequestResult::Success) {
        std::string reason;
        loaded = engine::AssetBundle::FromMemory(tag, request->Data(), reason);
        // Bytes that arrive but do not form a bundle turn the request's success into a data
        // processing error, so the result is read only after this step.
        if (!loaded) request->MarkDataProcessingError(reason);
    }
    const engine::WebRequestResult result = request->Result();
    bundle->request.reset();  // disposed whatever the outcome

    if (loaded) {
        Message("Bundle " + tag + " loaded successfully.");
        // Stored before the callback, so that resolving the same tag inside onSuccess returns the
        // buffered bundle.
        bundle->assetBundle = loaded;
        if (onSuccess) onSuccess(loaded);
        co_return;
    }
    switch (result) {
    case engine::WebRequestResult::ProtocolError: Error("Bundle " + tag + " returned protocol error."); break;
    case engine::WebRequestResult::DataProcessingError:
        Error("Bundle " + tag + " returned data processing error.");
        break;
    default: Error("Bundle " + tag + " returned connection error."); break;
    }
    // Dropped, so that a later request can try again instead of waiting on this one for ever.
    if (const auto found = bundles.find(tag); found != bundles.end() && found->second == bundle) bundles.erase(found);
    if (onError) onError();
}

// Only a finished bundle can be released; an unknown tag or a load in progress is logged as an
// error and changes nothing. The unload message comes before these checks, so it alone does not
// show that something was unloaded.
void HostRemoteBundles::ReleaseBundle(std::string_view bundleTag, bool unloadAllObjects) {
    const std::string tag(bundleTag);
    Message("Unload bundle " + tag + ".");
    const auto found = bundles.find(tag);
    if (found == bundles.end()) {
        Error("There is no bundle " + tag + " in buffer.");
        return;
    }
    if (!found->second->assetBundle) {
        Error("Bundle " + tag + " is in progress of loading.");
        return;
    }
    found->second->assetBundle->Unload(unloadAllObjects);
    // With the record gone, the next ResolveBundle for this tag downloads it again instead of
    // returning the unloaded bundle.
    bundles.erase(found);
}

}  // namespace dorvane::VantorGames::HostModules
