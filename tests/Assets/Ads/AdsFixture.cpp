/*
 * Wires a simulated ad SDK into the engine fixture and gathers what the tests assert on.
 * InstallLumen has to run before sdk() is used: it installs the SDK, creates the pump, then
 * subscribes recorders that append to the two event lists. Controllers are built on an inactive
 * object, so their fields can be set before they wake. EventsOf and LogCount only read what has
 * been gathered.
 */
#include "tests/Assets/Ads/AdsFixture.h"

#include <algorithm>

#include "Assets/AdController.h"
#include "Assets/MediationPump.h"
#include "Assets/Scripts/GameRegistration.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace grell::testing {

AdsFixture::AdsFixture() { RegisterAdTypes(); }

// Members are destroyed after this body, so the event lists the recorders refer to still exist
// while the SDK is taken down.
AdsFixture::~AdsFixture() { lumen::Lumen::Uninstall(); }

void AdsFixture::InstallLumen(const std::string& simulation, std::unique_ptr<lumen::IAdPresenter> presenter,
                              double fullscreenSeconds) {
    lumen::SimulationSettings settings = lumen::LoadSimulationSettings(
        std::string(GRELL_SOURCE_DIR) + "/tests/Assets/Ads/Simulation/" + simulation + ".json");
    if (!presenter) {
        auto own = std::make_unique<lumen::HeadlessPresenter>(fullscreenSeconds);
        // Ownership moves to the SDK below, so this raw pointer is the tests' only view of the
        // presenter and is valid only while that SDK lives. A caller's own presenter leaves it
        // null.
        headless_ = own.get();
        presenter = std::move(own);
    } else {
        headless_ = nullptr;
    }
    lumen::Lumen::Install(std::make_unique<lumen::Sdk>(std::move(settings), 7, std::move(presenter)));
    engine::GameObject::Create("MediationPump")->AddComponent<MediationPump>();
    RecordEvents();
}

void AdsFixture::RecordEvents() {
    auto record = [](std::vector<AdEventRecord>& into, std::string kind) {
        // The trailing parameter pack accepts whatever else an event passes, so one recorder fits
        // events with different arguments. into refers to a member list, while kind is owned by
        // the handler.
        return [&into, kind = std::move(kind)](const std::string& unit, const auto&...) {
            into.push_back({kind, unit, engine::Time::GameTime()});
        };
    };
    for (auto [events, into] : {std::pair{&sdk().Interstitial.OnAdLoadedEvent, &interstitialEvents},
                                std::pair{&sdk().Rewarded.OnAdLoadedEvent, &rewardedEvents}})
        connections_.push_back(events->Connect(record(*into, "loaded")));
    connections_.push_back(sdk().Interstitial.OnAdLoadFailedEvent.Connect(record(interstitialEvents, "loadFailed")));
    connections_.push_back(sdk().Rewarded.OnAdLoadFailedEvent.Connect(record(rewardedEvents, "loadFailed")));
    connections_.push_back(
        sdk().Interstitial.OnAdDisplayFailedEvent.Connect(record(interstitialEvents, "displayFailed")));
    connections_.push_back(sdk().Rewarded.OnAdDisplayFailedEvent.Connect(record(rewardedEvents, "displayFailed")));
    connections_.push_back(sdk().Interstitial.OnAdHiddenEvent.Connect(record(interstitialEvents, "hidden")));
    connections_.push_back(sdk().Rewarded.OnAdHiddenEvent.Connect(record(rewardedEvents, "hidden")));
}

engine::GameObject* AdsFixture::PrepareControllerObject() {
    engine::GameObject* object = engine::GameObject::Create("Ads");
    object->SetActive(false);
    return object;
}

// Only adds the component. The object is still inactive, so waking waits for SetActive(true) in
// MakeController, after configure has run.
AdController* AdsFixture::WakeController(engine::GameObject* object) { return object->AddComponent<AdController>(); }

AdController* AdsFixture::MakeController() {
    return MakeController([](AdController&) {});
}

std::vector<AdEventRecord> AdsFixture::EventsOf(const std::string& format, const std::string& kind) const {
    const auto& all = format == "Rewarded" ? rewardedEvents : interstitialEvents;
    std::vector<AdEventRecord> found;
    std::copy_if(all.begin(), all.end(), std::back_inserter(found),
                 [&](const AdEventRecord& e) { return e.kind == kind; });
    return found;
}

// Counts lines equal to the whole text, so a search for "current Ad Placement Index1" would not
// count one ending in Index10.
std::size_t AdsFixture::LogCount(const std::string& text) const {
    const auto& lines = log.Lines();
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const engine::LogCapture::Line& line) { return line.text == text; }));
}

}  // namespace grell::testing
