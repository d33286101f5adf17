/*
 * Simulates an ad SDK: the game's calls change per-unit state at once, while the events they cause
 * wait in a time-ordered queue that Update empties. Load and Create draw their outcome from a
 * seeded generator and queue it with a latency, so the same seed, settings and calls give the same
 * outcomes. The two full-screen formats share one path and the two ad-view formats another, each
 * format described by a kind struct with its events and units. The presenter reports closes and
 * clicks through the listener methods, which also only queue events.
 */
#include "Packages/Mediation/Sdk.h"

#include "Engine/Core/Log.h"
#include "Packages/Mediation/HeadlessPresenter.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <utility>

namespace lumen {
namespace {

bool IsUrlSafe(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

// Contents: state | queue and pump | initialisation | full-screen ads | banners and MRecs

struct Sdk::Impl final : IAdPresenterListener {
    // ---- state

    enum class InitState { NotStarted, Initializing, Initialized };
    // Load takes a unit from Idle to Loading, the queued result takes it to Ready or back to Idle,
    // and Show takes it from Ready to Idle. Idle must stay the first value, because a unit first
    // seen by Load starts as the zero value.
    enum class UnitPhase { Idle, Loading, Ready };

    // What differs between interstitials and rewarded ads; null events do not exist there.
    struct FullscreenKind {
        AdFormat format;
        std::string_view name;
        AdEvent& loaded;
        AdLoadFailedEvent& loadFailed;
        AdDisplayFailedEvent& displayFailed;
        AdEvent& hidden;
        AdEvent& revenuePaid;
        AdEvent* displayed;
        AdEvent* clicked;
        AdRewardEvent* rewardReceived;
        std::map<std::string, UnitPhase> units;
    };

    // A view is drawn only while both flags are true. Showing it before its load has finished just
    // sets shown, and the end of the load then presents it.
    struct AdView {
        AdViewPosition position;
        Rgba background{0, 0, 0, 0};
        bool loaded = false;
        bool shown = false;
    };

    struct AdViewKind {
        AdFormat format;
        std::string_view name;
        AdViewEvents& events;
        std::map<std::string, AdView> views;
    };

    struct Showing {
        AdInfo ad;
        FullscreenKind* kind;
        // The pump time at which Show was called; the close compares it with the current one to
        // decide on the reward.
        double shownAt;
    };

    Impl(Sdk& givenOwner, SimulationSettings settingsIn, std::uint64_t seed, std::unique_ptr<IAdPresenter> presenterIn)
        : owner(givenOwner),
          settings(std::move(settingsIn)),
          random(seed),
          presenter(presenterIn ? std::move(presenterIn) : std::make_unique<HeadlessPresenter>()),
          interstitial{AdFormat::Interstitial,
                       "interstitial",
                       givenOwner.Interstitial.OnAdLoadedEvent,
                       givenOwner.Interstitial.OnAdLoadFailedEvent,
                       givenOwner.Interstitial.OnAdDisplayFailedEvent,
                       givenOwner.Interstitial.OnAdHiddenEvent,
                       givenOwner.Interstitial.OnAdRevenuePaidEvent,
                       nullptr,
                       nullptr,
                       nullptr,
                       {}},
          rewarded{AdFormat::Rewarded,
                   "rewarded ad",
                   givenOwner.Rewarded.OnAdLoadedEvent,
                   givenOwner.Rewarded.OnAdLoadFailedEvent,
                   givenOwner.Rewarded.OnAdDisplayFailedEvent,
                   givenOwner.Rewarded.OnAdHiddenEvent,
                   givenOwner.Rewarded.OnAdRevenuePaidEvent,
                   &givenOwner.Rewarded.OnAdDisplayedEvent,
                   &givenOwner.Rewarded.OnAdClickedEvent,
                   &givenOwner.Rewarded.OnAdReceivedRewardEvent,
                   {}},
          banner{AdFormat::Banner, "banner", givenOwner.Banner, {}},
          mrec{AdFormat::MRec, "MRec", givenOwner.MRec, {}} {
        // Done in the body, so that every member, the queue included, exists before the presenter
        // gets hold of this object.
        presenter->Attach(*this);
    }

    Sdk& owner;
    SimulationSettings settings;
    std::mt19937_64 random;  // its output sequence is fixed by the standard, on every platform
    std::unique_ptr<IAdPresenter> presenter;
    std::string sdkKey;
    InitState init = InitState::NotStarted;
    // Queued actions refer to these four kinds by reference or pointer. That holds because the
    // queue lives in the same object and the object stays in one place on the heap.
    FullscreenKind interstitial;
    FullscreenKind rewarded;
    AdViewKind banner;
    AdViewKind mrec;
    std::optional<Showing> showing;

    // ---- queue and pump

    double now = 0.0;
    // Goes up by one for each queued action, which keeps every key unique; two actions due at the
    // same time therefore never replace each other.
    std::uint64_t nextSequence = 0;
    // Ordered by due time, then by queuing order.
    std::map<std::pair<double, std::uint64_t>, std::function<void()>> queue;

    void Queue(double delaySeconds, std::function<void()> action) {
        // The delay counts from the time of the last pump, not from a clock read here. With now at
        // 10.0, a latency of 0.5 is due at 10.5 and runs in the first pump whose time is 10.5 or
        // later.
        queue.emplace(std::make_pair(now + delaySeconds, nextSequence++), std::move(action));
    }

    // A value in [0, 1) built from the top 53 bits, so it is the same with any standard
    // library (the distributions of <random> are not).
    double Draw() { return static_cast<double>(random() >> 11) * 0x1.0p-53; }

    void Pump(double nowSeconds, double realDeltaSeconds) {
        // An earlier time is ignored, so now never runs backwards.
        if (nowSeconds > now) now = nowSeconds;
        // The presenter goes first, before the limit below is taken, so the events of an ad that
        // closes in this call are delivered by this same pump.
        presenter->Update(realDeltaSeconds);
        // Actions queued by handlers get this number or a higher one and wait for the next pump.
        // Without the limit, a handler that loads again after each failure could keep this loop
        // running forever when the latency is 0.
        const std::uint64_t queuedBeforePump = nextSequence;
        while (!queue.empty()) {
            auto first = queue.begin();
            // Anything queued during this pump is due no earlier than now and sorts after
            // every older entry that is due, so the first such entry ends this pump.
            if (first->first.first > now || first->first.second >= queuedBeforePump) break;
            // Taken out of the map before it runs, so the action can queue others freely and is
            // not run a second time if it throws.
            auto node = queue.extract(first);
            node.mapped()();
        }
    }

    AdInfo MakeAdInfo(const std::string& adUnitId, AdFormat format, const std::string& placement = "") const {
        const AdUnitSimulation& simulation = settings.ForAdUnit(adUnitId);
        return AdInfo{adUnitId, format, simulation.networkName, placement, simulation.revenue};
    }

    // ---- initialisation

    void Initialize() {
        // The key is checked on each call, even once initialised. A refusal changes no state and
        // queues no event; the log is the only sign of it.
        if (!IsValidSdkKey(sdkKey)) {
            std::string problem;
            if (sdkKey.size() != 86) {
                problem = "this one has " + std::to_string(sdkKey.size()) + " characters";
            } else {
                for (std::size_t i = 0; i < sdkKey.size(); ++i) {
                    // Positions are reported from 1, so a bad first character is "character 1",
                    // and only the first bad one is named.
                    if (!IsUrlSafe(sdkKey[i])) {
                        problem = "character " + std::to_string(i + 1) + " is not one of them";
                        break;
                    }
                }
            }
            engine::Log::Error(
                "Lumen: InitializeSdk refused: the SDK key must be exactly 86 URL-safe characters "
                "(A-Z, a-z, 0-9, '_', '-'); " +
                problem + ".");
            return;
        }
        switch (init) {
        case InitState::Initializing: return;  // the pending event will tell
        // A call after initialisation delivers the event once more, at the next pump, so a late
        // caller still hears it.
        case InitState::Initialized: Queue(0.0, [this] { DeliverInitialized(); }); return;
        case InitState::NotStarted: break;
        }
        // Set before the delay starts, so that a second call meanwhile does not queue a second
        // initialisation.
        init = InitState::Initializing;
        Queue(settings.initializationSeconds, [this] {
            // Changed before the event goes out, so a handler can load ads or create banners at
            // once.
            init = InitState::Initialized;
            engine::Log::Info("Lumen: SDK initialised (simulated).");
            DeliverInitialized();
        });
    }

    void DeliverInitialized() { Emit(owner.OnSdkInitializedEvent, SdkConfiguration{"", true}); }

    // ---- full-screen ads

    void Load(FullscreenKind& kind, const std::string& adUnitId) {
        // An early load is answered by a failure event and leaves no unit behind, so a later load
        // starts afresh.
        if (init != InitState::Initialized) {
            Queue(0.0, [&kind, adUnitId] {
                Emit(kind.loadFailed, adUnitId,
                     ErrorInfo{ErrorCode::SdkNotInitialized, "The SDK is not initialised yet."});
            });
            return;
        }
        UnitPhase& phase = kind.units[adUnitId];
        if (phase != UnitPhase::Idle) {
            engine::Log::Info("Lumen: " + std::string(kind.name) + " " + adUnitId + " is already " +
                              (phase == UnitPhase::Loading ? "loading" : "loaded") + "; load ignored.");
            return;
        }
        phase = UnitPhase::Loading;
        const AdUnitSimulation& simulation = settings.ForAdUnit(adUnitId);
        // Drawn now and not when the latency ends, so the random sequence follows the order of
        // calls. Draw is at least 0 and below 1, so a rate of 1 always fills and a rate of 0 never
        // does.
        const bool fills = Draw() < simulation.fillRate;
        const ErrorInfo error{simulation.loadErrorCode, "Simulated load failure."};
        Queue(simulation.loadLatencySeconds, [this, &kind, adUnitId, fills, error] {
            UnitPhase& unit = kind.units[adUnitId];
            if (fills) {
                // The phase changes before the event, so a handler may show the ad at once or, in
                // the failure branch, load again without being told it is still loading.
                unit = UnitPhase::Ready;
                Emit(kind.loaded, adUnitId, MakeAdInfo(adUnitId, kind.format));
            } else {
                unit = UnitPhase::Idle;
                Emit(kind.loadFailed, adUnitId, error);
            }
        });
    }

    bool IsReady(const FullscreenKind& kind, const std::string& adUnitId) const {
        // Uses find and not operator[], so asking about an unknown unit adds no entry.
        auto found = kind.units.find(adUnitId);
        return found != kind.units.end() && found->second == UnitPhase::Ready;
    }

    void Show(FullscreenKind& kind, const std::string& adUnitId, const std::string& placement) {
        // Built before the checks, so a failed display also reports the placement it was asked
        // for.
        const AdInfo ad = MakeAdInfo(adUnitId, kind.format, placement);
        auto fail = [&](ErrorCode code, std::string message) {
            Queue(0.0, [&kind, adUnitId, ad, error = ErrorInfo{code, std::move(message)}] {
                Emit(kind.displayFailed, adUnitId, error, ad);
            });
        };
        // This refusal and the next return before the phase is touched, so an ad already loaded
        // stays ready for a later Show. They also draw no random number.
        if (showing) return fail(ErrorCode::FullscreenAdAlreadyShowing, "Another full-screen ad is on screen.");
        auto found = kind.units.find(adUnitId);
        if (found == kind.units.end() || found->second != UnitPhase::Ready)
            return fail(ErrorCode::FullscreenAdNotReady, "No ad is loaded for this ad unit.");
        found->second = UnitPhase::Idle;  // a shown ad, or a broken one, is used up
        if (Draw() < settings.ForAdUnit(adUnitId).displayFailureRate)
            return fail(ErrorCode::AdDisplayFailed, "Simulated display failure.");

        // Must be set before the presenter is called: if that closes the ad at once,
        // OnFullscreenClosed would find nothing showing and queue neither reward nor hidden.
        showing = Showing{ad, &kind, now};
        // Queued before the presenter runs, so a presenter that closes at once still
        // yields displayed before hidden.
        if (kind.displayed) Queue(0.0, [&kind, ad] { Emit(*kind.displayed, ad.AdUnitIdentifier, ad); });
        Queue(0.0, [&kind, ad] { Emit(kind.revenuePaid, ad.AdUnitIdentifier, ad); });
        presenter->PresentFullscreen(ad);
    }

    void OnFullscreenClosed() override {
        // A close reported twice ends here the second time, so each shown ad is hidden and
        // rewarded at most once.
        if (!showing) return;
        // A copy, because the reset on the next line destroys the original while its ad and kind
        // are still needed.
        const Showing closed = *showing;
        showing.reset();
        const AdInfo& ad = closed.ad;
        FullscreenKind& kind = *closed.kind;
        const AdUnitSimulation& simulation = settings.ForAdUnit(ad.AdUnitIdentifier);
        // Time is measured on the pump's clock. With a minimum of 5, an ad shown at 20.0 and
        // closed at 24.0 earns nothing, while a close at 25.0 earns the reward.
        if (kind.rewardReceived && now - closed.shownAt >= simulation.rewardMinimumViewSeconds) {
            Queue(0.0, [&kind, ad, reward = Reward{simulation.rewardLabel, simulation.rewardAmount}] {
                Emit(*kind.rewardReceived, ad.AdUnitIdentifier, reward, ad);
            });
        }
        // Queued after the reward with the same due time, so the reward event reaches the game
        // before the hidden one.
        Queue(0.0, [&kind, ad] { Emit(kind.hidden, ad.AdUnitIdentifier, ad); });
    }

    void OnAdClicked(const std::string& adUnitId) override {
        // The full-screen ad comes first and ends the search, so a banner with the same id gets no
        // click while that ad is up.
        if (showing && showing->ad.AdUnitIdentifier == adUnitId) {
            // Interstitials have no click event in this SDK.
            if (AdEvent* clicked = showing->kind->clicked)
                Queue(0.0, [clicked, ad = showing->ad] { Emit(*clicked, ad.AdUnitIdentifier, ad); });
            return;
        }
        // The search does not stop at the first match: an id in use both as a banner and as an
        // MRec gives a click event for each one on screen.
        for (AdViewKind* kind : {&banner, &mrec}) {
            auto found = kind->views.find(adUnitId);
            if (found != kind->views.end() && found->second.shown && found->second.loaded) {
                Queue(0.0, [kind, ad = MakeAdInfo(adUnitId, kind->format)] {
                    Emit(kind->events.OnAdClickedEvent, ad.AdUnitIdentifier, ad);
                });
            }
        }
    }

    // ---- banners and MRecs

    AdView* FindView(AdViewKind& kind, const std::string& adUnitId, std::string_view call) {
        auto found = kind.views.find(adUnitId);
        // The pointer stays good because map entries do not move and no code here erases a view.
        // Callers can simply return on null, as the warning is already logged.
        if (found != kind.views.end()) return &found->second;
        engine::Log::Warning("Lumen: " + std::string(call) + ": no " + std::string(kind.name) + " " + adUnitId +
                             " was created; ignored.");
        return nullptr;
    }

    void Create(AdViewKind& kind, const std::string& adUnitId, AdViewPosition position) {
        if (init != InitState::Initialized) {
            engine::Log::Error("Lumen: cannot create " + std::string(kind.name) + " " + adUnitId +
                               " before the SDK is initialised; ignored.");
            return;
        }
        // For a known id emplace keeps the existing view with its position, and the return below
        // skips a second load.
        if (!kind.views.emplace(adUnitId, AdView{position}).second) {
            engine::Log::Warning("Lumen: " + std::string(kind.name) + " " + adUnitId + " already exists; ignored.");
            return;
        }
        const AdUnitSimulation& simulation = settings.ForAdUnit(adUnitId);
        const bool fills = Draw() < simulation.fillRate;
        const ErrorInfo error{simulation.loadErrorCode, "Simulated load failure."};
        Queue(simulation.loadLatencySeconds, [this, &kind, adUnitId, fills, error] {
            // The entry was made before this action was queued and is never erased, so at() finds
            // it.
            AdView& view = kind.views.at(adUnitId);
            if (!fills) {
                Emit(kind.events.OnAdLoadFailedEvent, adUnitId, error);
                return;
            }
            view.loaded = true;
            Emit(kind.events.OnAdLoadedEvent, adUnitId, MakeAdInfo(adUnitId, kind.format));
            if (view.shown) Present(kind, adUnitId, view);
        });
    }

    void Present(AdViewKind& kind, const std::string& adUnitId, const AdView& view) {
        const AdInfo ad = MakeAdInfo(adUnitId, kind.format);
        presenter->ShowAdView(ad, view.position, view.background);
        // Each call counts as one impression, so hiding a loaded view and showing it again pays
        // revenue again.
        Queue(0.0, [&kind, ad] { Emit(kind.events.OnAdRevenuePaidEvent, ad.AdUnitIdentifier, ad); });
    }

    void ShowView(AdViewKind& kind, const std::string& adUnitId) {
        AdView* view = FindView(kind, adUnitId, "Show");
        // Showing a view that is already shown stops here, so it is not paid for twice.
        if (!view || view->shown) return;
        view->shown = true;
        if (view->loaded) Present(kind, adUnitId, *view);
    }

    void HideView(AdViewKind& kind, const std::string& adUnitId) {
        AdView* view = FindView(kind, adUnitId, "Hide");
        if (!view || !view->shown) return;
        view->shown = false;
        // Before the load has finished nothing was drawn, so there is nothing to take down;
        // clearing shown is enough to keep the view off the screen when the load ends.
        if (view->loaded) presenter->HideAdView(adUnitId);
    }

    void SetBackground(AdViewKind& kind, const std::string& adUnitId, Rgba color) {
        AdView* view = FindView(kind, adUnitId, "SetBackgroundColor");
        if (!view) return;
        // Kept even while the view is hidden or loading, so a colour set before the first Show is
        // used when the view is drawn.
        view->background = color;
        // Redraws through the presenter directly and not through Present, so a change of colour
        // queues no revenue event.
        if (view->shown && view->loaded)
            presenter->ShowAdView(MakeAdInfo(adUnitId, kind.format), view->position, color);
    }
};

// Impl keeps references to this Sdk and its event lists, which hold only while the Sdk stays at
// its address.
Sdk::Sdk(SimulationSettings settings, std::uint64_t seed, std::unique_ptr<IAdPresenter> presenter)
    : impl_(std::make_unique<Impl>(*this, std::move(settings), seed, std::move(presenter))) {}

// Defined here because destroying the unique_ptr needs the complete Impl type.
Sdk::~Sdk() = default;

bool Sdk::IsValidSdkKey(std::string_view key) {
    return key.size() == 86 && std::all_of(key.begin(), key.end(), IsUrlSafe);
}

// Only stores the key. InitializeSdk is what checks it, so the key has to be set first.
void Sdk::SetSdkKey(std::string key) { impl_->sdkKey = std::move(key); }
void Sdk::InitializeSdk() { impl_->Initialize(); }
bool Sdk::IsInitialized() const { return impl_->init == Impl::InitState::Initialized; }

void Sdk::LoadInterstitial(const std::string& adUnitId) { impl_->Load(impl_->interstitial, adUnitId); }
bool Sdk::IsInterstitialReady(const std::string& adUnitId) const {
    return impl_->IsReady(impl_->interstitial, adUnitId);
}
// customData goes to the ad network's servers on a device; the simulation has none.
void Sdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement, const std::string&) {
    impl_->Show(impl_->interstitial, adUnitId, placement);
}

void Sdk::LoadRewardedAd(const std::string& adUnitId) { impl_->Load(impl_->rewarded, adUnitId); }
bool Sdk::IsRewardedAdReady(const std::string& adUnitId) const { return impl_->IsReady(impl_->rewarded, adUnitId); }
void Sdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement, const std::string&) {
    impl_->Show(impl_->rewarded, adUnitId, placement);
}

// A new banner starts hidden; ShowBanner may be called right after this, before the load has
// finished.
void Sdk::CreateBanner(const std::string& adUnitId, AdViewPosition position) {
    impl_->Create(impl_->banner, adUnitId, position);
}
void Sdk::SetBannerBackgroundColor(const std::string& adUnitId, Rgba color) {
    impl_->SetBackground(impl_->banner, adUnitId, color);
}
void Sdk::ShowBanner(const std::string& adUnitId) { impl_->ShowView(impl_->banner, adUnitId); }
void Sdk::HideBanner(const std::string& adUnitId) { impl_->HideView(impl_->banner, adUnitId); }
void Sdk::CreateMRec(const std::string& adUnitId, AdViewPosition position) {
    impl_->Create(impl_->mrec, adUnitId, position);
}
void Sdk::ShowMRec(const std::string& adUnitId) { impl_->ShowView(impl_->mrec, adUnitId); }
void Sdk::HideMRec(const std::string& adUnitId) { impl_->HideView(impl_->mrec, adUnitId); }

// Turns false as soon as the presenter reports the close, which is before the hidden event is
// delivered.
bool Sdk::IsFullscreenAdShowing() const { return impl_->showing.has_value(); }

// Queued events are delivered nowhere else, so without regular calls no load finishes and no
// handler runs.
void Sdk::Update(double nowSeconds, double realDeltaSeconds) { impl_->Pump(nowSeconds, realDeltaSeconds); }

IAdPresenter& Sdk::Presenter() { return *impl_->presenter; }
const SimulationSettings& Sdk::Settings() const { return impl_->settings; }

}  // namespace lumen
